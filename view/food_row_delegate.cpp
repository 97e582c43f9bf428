#include "view/food_row_delegate.h"

#include <QAbstractItemView>
#include <QPainter>

namespace {
constexpr int kIndent = 2;         // the text's distance from the row's left edge
constexpr int kSelectedShift = 2;  // the red print of a selected row, further right
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

const QColor kRowText(0, 0, 255);
const QColor kSelectedText(255, 0, 0);

// Both prints of a row wrap in this width, so that the red one lies exactly
// over the blue one and neither needs more lines than were measured.
int TextWidth(int rowWidth)
{
    return qMax(1, rowWidth - kIndent - kSelectedShift);
}

QString RowText(const QModelIndex& index)
{
    return RowDisplayText(index.data(Qt::DisplayRole).toString());
}
}  // namespace

QString RowDisplayText(const QString& rowText)
{
    const qsizetype separator = rowText.indexOf(QLatin1Char(';'));
    if (separator < 0)
        return rowText;
    // The digit before the ';' becomes the dash and the ';' the blank; the
    // number's other digits are not shown. A row that starts with its ';'
    // has no digit to give up and still shows the dash.
    return QStringLiteral("- ") + rowText.mid(separator + 1);
}

CFoodRowDelegate::CFoodRowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QSize CFoodRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* list = qobject_cast<const QAbstractItemView*>(option.widget);
    const int rowWidth = list != nullptr ? list->viewport()->width() : option.rect.width();
    const QRect bounds = option.fontMetrics.boundingRect(QRect(0, 0, TextWidth(rowWidth), 1 << 20), kTextFlags,
                                                         RowText(index));
    // At least one line, so that a row is never too thin to be seen and picked.
    return QSize(rowWidth, qMax(bounds.height(), option.fontMetrics.height()));
}

void CFoodRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString text = RowText(index);
    painter->save();
    painter->setFont(option.font);
    QRect textRect = option.rect.adjusted(kIndent, 0, 0, 0);
    textRect.setWidth(TextWidth(option.rect.width()));
    painter->setPen(kRowText);
    painter->drawText(textRect, kTextFlags, text);
    if (option.state.testFlag(QStyle::State_Selected)) {
        painter->setPen(kSelectedText);
        painter->drawText(textRect.translated(kSelectedShift, 0), kTextFlags, text);
    }
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        QPen dots(Qt::black, 1, Qt::CustomDashLine);
        dots.setDashPattern({1, 1});
        painter->setPen(dots);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}
