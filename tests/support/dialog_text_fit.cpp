// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/dialog_text_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include <optional>

#include "controls/dialog.h"

namespace {

// What a text needs, as the font measures it: its advance, without the
// '&' that marks its mnemonic, and the font's line height.
QSize Needs(const QFontMetrics& metrics, const QString& text, bool mnemonic)
{
    QString shown = text;
    // Drops each '&' but keeps the character after it: "&File" becomes "File", and "A && B"
    // becomes "A & B".
    if (mnemonic)
        shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return QSize(metrics.horizontalAdvance(shown), metrics.height());
}

// The common form of a label's, button's or group box's text, so that the fit checks need not know
// the kind of control.
struct DrawnText {
    QString text;
    QSize size;   // what the text needs
    QRect room;   // where it may be drawn, in the widget's coordinates
    Qt::Alignment alignment;
};

std::optional<DrawnText> LabelText(const QLabel& label)
{
    if (label.text().isEmpty())
        return std::nullopt;
    // A label treats '&' as a mnemonic mark only when it has a buddy; without one the sign is
    // drawn and takes up width.
    const QSize size = Needs(label.fontMetrics(), label.text(), label.buddy() != nullptr);
    const int margin = label.margin();
    // The label's margin lies inside its contents rectangle, so it is taken off on all four sides.
    return DrawnText{label.text(), size, label.contentsRect().adjusted(margin, margin, -margin, -margin),
                     label.alignment()};
}

std::optional<DrawnText> ButtonText(const QAbstractButton& button)
{
    if (button.text().isEmpty())
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // The start values serve buttons that are neither push nor radio buttons: centred in the whole
    // contents rectangle.
    QRect room = button.contentsRect();
    Qt::Alignment alignment = Qt::AlignCenter;
    if (qobject_cast<const QPushButton*>(&button)) {
        // The style knows how much its border and padding take, so the room follows the style the
        // test runs under.
        room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    } else if (qobject_cast<const QRadioButton*>(&button)) {
        // The room here leaves out the round indicator, and the text starts at its left edge.
        room = button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
    return DrawnText{button.text(), Needs(button.fontMetrics(), button.text(), true), room, alignment};
}

std::optional<DrawnText> GroupTitle(const QGroupBox& box)
{
    if (box.title().isEmpty())
        return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    // The style lays out the title according to the parts named here, so the option has to be
    // complete before the query.
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect title = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    // Cutting the title's rectangle to the box makes a title wider than its box show up as too
    // wide for its room.
    return DrawnText{box.title(), Needs(box.fontMetrics(), box.title(), true), title.intersected(box.rect()),
                     Qt::AlignCenter};
}

// Controls of other kinds, such as entry fields, give nothing and are not checked for their own
// text, though another control's text can still run into them.
std::optional<DrawnText> TextOf(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return LabelText(*label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return ButtonText(*button);
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        return GroupTitle(*box);
    return std::nullopt;
}

// Where the text's letters lie, in the dialog's coordinates.
QRect Letters(const QWidget& widget, const DrawnText& text)
{
    // A text larger than its room is not clipped: 100 pixels centred in 80 begin 10 to the left of
    // it. That overhang is what the checks for neighbours and the dialog's edge can find.
    const QRect at = QStyle::alignedRect(Qt::LeftToRight, text.alignment, text.size, text.room);
    // pos() is relative to the parent, so this gives dialog coordinates only for the dialog's
    // direct children.
    return at.translated(widget.pos());
}

QString Where(const QWidget& widget, const DrawnText& text)
{
    return QStringLiteral("\"%1\" (%2 at %3,%4, %5 pt)")
        .arg(text.text)
        .arg(QString::fromLatin1(widget.metaObject()->className()))
        .arg(widget.x())
        .arg(widget.y())
        .arg(widget.font().pointSizeF());
}

}  // namespace

// Each visible control with a text goes through four checks: width, height, the dialog's edge and
// its neighbours. They are independent, so one text can add several faults. An empty list means
// that everything fits.
QStringList TextsThatDoNotFit(const QWidget& dialog)
{
    const QList<QWidget*> controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QStringList faults;
    for (const QWidget* control : controls) {
        // Asks whether the control would show along with the dialog, so the answer does not depend
        // on the dialog being on screen.
        if (!control->isVisibleTo(&dialog))
            continue;
        const std::optional<DrawnText> text = TextOf(*control);
        if (!text)
            continue;
        const QString where = Where(*control, *text);
        const QSize needs = text->size, room = text->room.size();
        if (needs.width() > room.width())
            faults << QStringLiteral("%1 is %2 pixels wide in %3").arg(where).arg(needs.width()).arg(room.width());
        if (needs.height() > room.height())
            faults << QStringLiteral("%1 is %2 pixels high in %3").arg(where).arg(needs.height()).arg(room.height());
        const QRect letters = Letters(*control, *text);
        if (!dialog.rect().contains(letters))
            faults << where + QStringLiteral(" reaches past the dialog");
        // The letters are compared with the other control's whole rectangle. Two controls may
        // therefore overlap where the first has no letters.
        for (const QWidget* other : controls) {
            if (other == control || !other->isVisibleTo(&dialog) || !other->geometry().intersects(letters))
                continue;
            // A group box's frame lies around what stands in it.
            if (qobject_cast<const QGroupBox*>(other) && other->geometry().contains(control->geometry()))
                continue;
            faults << QStringLiteral("%1 runs into the %2 at %3,%4")
                          .arg(where, QString::fromLatin1(other->metaObject()->className()))
                          .arg(other->x())
                          .arg(other->y());
        }
    }
    return faults;
}

DesktopFontSize::DesktopFontSize(int points) : m_before(QApplication::font())
{
    // Starting from a copy changes the size alone and keeps the family and style.
    QFont font = m_before;
    font.setPointSize(points);
    QApplication::setFont(font);
}

// Being a destructor, this restores the font even when a failed check leaves the test function
// early.
DesktopFontSize::~DesktopFontSize()
{
    QApplication::setFont(m_before);
}

void AddFontSizeRows(std::span<const NamedDialog> dialogs)
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("points");
    // Sizes 8 to 16 make nine rows per dialog. A row holds only the dialog's index, so
    // VerifyTextsFitAtRowFont must be given the same dialogs in the same order.
    for (int dialog = 0; dialog < int(dialogs.size()); ++dialog)
        for (int points = kSmallestDesktopFont; points <= kLargestDesktopFont; ++points)
            QTest::addRow("%s at %d pt", dialogs[dialog].name, points) << dialog << points;
}

void VerifyTextsFitAtRowFont(std::span<const NamedDialog> dialogs)
{
    QFETCH(int, dialog);
    QFETCH(int, points);
    // The font has to be set before the dialog is opened, so that it is built under it. Being
    // declared first, it also outlives the dialog and is put back only after the dialog is gone.
    const DesktopFontSize desktop(points);
    const std::unique_ptr<CDialog> opened = dialogs[dialog].open();
    const QStringList faults = TextsThatDoNotFit(*opened);
    // All faults are joined into one message, a line for each, so a single run shows every text to
    // mend.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}
