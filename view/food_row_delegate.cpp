// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/food_row_delegate.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QtMath>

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

constexpr char16_t kFirstPrintable = u' ';
constexpr char16_t kLastPrintable = u'~';

const QString kDash = QStringLiteral("- ");
// Widths are summed in whole 64ths of a pixel, each rounded up.
constexpr int kSubpixels = 64;

// What a row shows: whether the dash stands first, and the rest of its text.
struct ShownParts {
    bool dash;
    QStringView rest;
};

ShownParts ShownPartsOf(QStringView rowText)
{
    const qsizetype separator = rowText.indexOf(u';');
    if (separator < 0)
        return {false, rowText};
    // The digit before the ';' becomes the dash and the ';' the blank; the
    // number's other digits are not shown. A row that starts with its ';'
    // has no digit to give up and still shows the dash.
    return {true, rowText.mid(separator + 1)};
}

QString RowText(const QModelIndex& index)
{
    return RowDisplayText(index.data(Qt::DisplayRole).toString());
}

// Measured as the rows are: a font's height of one line of text.
int MeasuredLineHeight(const QFontMetrics& metrics, const QString& text, int width)
{
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 1 << 20), kTextFlags, text);
    // At least one line, so that a row is never too thin to be seen and picked.
    return qMax(bounds.height(), metrics.height());
}
}  // namespace

QString RowDisplayText(const QString& rowText)
{
    const ShownParts shown = ShownPartsOf(rowText);
    return shown.dash ? kDash + shown.rest.toString() : rowText;
}

CFoodRowDelegate::CFoodRowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

const CFoodRowDelegate::CharacterWidths& CFoodRowDelegate::WidthsIn(const QFont& font) const
{
    CharacterWidths& known = m_widths;
    if (known.known && known.font == font)
        return known;
    const QFontMetricsF metrics(font);
    for (char16_t c = kFirstPrintable; c <= kLastPrintable; ++c)
        known.widths[c - kFirstPrintable] = qCeil(metrics.horizontalAdvance(QChar(c)) * kSubpixels);
    // A few pixels and a little more in large fonts: several times what
    // the laid-out line ever needed beyond the sum of its characters.
    known.slack = qCeil((4 + metrics.height() / 4) * kSubpixels);
    known.oneLine = MeasuredLineHeight(QFontMetrics(font), QStringLiteral("x"), 1 << 20);
    known.font = font;
    known.known = true;
    return known;
}

bool CFoodRowDelegate::FitsOnOneLine(const QFont& font, const QString& rowText, int rowWidth) const
{
    const CharacterWidths& known = WidthsIn(font);
    const ShownParts shown = ShownPartsOf(rowText);
    int sum = known.slack;
    if (shown.dash)
        for (const QChar c : kDash)
            sum += known.widths[c.unicode() - kFirstPrintable];
    for (const QChar c : shown.rest) {
        const char16_t code = c.unicode();
        // Other characters may come from another font, of other heights.
        if (code < kFirstPrintable || code > kLastPrintable)
            return false;
        sum += known.widths[code - kFirstPrintable];
    }
    return sum <= TextWidth(rowWidth) * kSubpixels;
}

QSize CFoodRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* list = qobject_cast<const QAbstractItemView*>(option.widget);
    const int rowWidth = list != nullptr ? list->viewport()->width() : option.rect.width();
    const QString rowText = index.data(Qt::DisplayRole).toString();
    if (FitsOnOneLine(option.font, rowText, rowWidth))
        return QSize(rowWidth, WidthsIn(option.font).oneLine);
    return QSize(rowWidth, MeasuredLineHeight(option.fontMetrics, RowDisplayText(rowText), TextWidth(rowWidth)));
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
