// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog's texts are drawn whole at every desktop font from 8 to 16
// points: none is cut at its end, runs into its neighbour or past the dialog,
// and only a text that would be cut takes more room than its template gives.
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "controls/dialog.h"
#include "tests/support/dialog_text_fit.h"

using figurel::res::ControlKind;
using figurel::res::ControlTemplate;
using figurel::res::DialogTemplate;

namespace {

bool IsText(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::RightText || kind == ControlKind::Text ||
           kind == ControlKind::AutoRadioButton;
}

// Wider than the template's rectangle at this font.
bool WiderThan(const QWidget& widget, int width)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->fontMetrics().horizontalAdvance(label->text()) > width;
    return widget.sizeHint().width() > width;
}

}  // namespace

class DialogFontsTest : public QObject {
    Q_OBJECT
private slots:
    void textsFitAtEveryFontSize_data();
    void textsFitAtEveryFontSize();
    void onlyTextsThatNeedItTakeRoom_data();
    void onlyTextsThatNeedItTakeRoom();
};

void DialogFontsTest::textsFitAtEveryFontSize_data()
{
    QTest::addColumn<unsigned>("id");
    QTest::addColumn<int>("points");
    for (const DialogTemplate& dialog : figurel::res::AllDialogTemplates())
        for (int points = kSmallestDesktopFont; points <= kLargestDesktopFont; ++points)
            QTest::addRow("%u at %d pt", unsigned{dialog.id}, points) << unsigned{dialog.id} << points;
}

void DialogFontsTest::textsFitAtEveryFontSize()
{
    QFETCH(unsigned, id);
    QFETCH(int, points);
    const DesktopFontSize desktop(points);
    CDialog dialog(id);
    dialog.show();
    const QStringList faults = TextsThatDoNotFit(dialog);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void DialogFontsTest::onlyTextsThatNeedItTakeRoom_data()
{
    QTest::addColumn<int>("points");
    QTest::newRow("a small desktop font") << 7;
    QTest::newRow("the usual one") << 9;
    QTest::newRow("a larger one") << 12;
    QTest::newRow("a large one") << 15;
    QTest::newRow("the largest") << 16;
}

// Every other control keeps its place in dialog units; a text keeps its line
// and the edge it is aligned to, and is wider only when it needs to be, so
// that at the usual font the dialogs look as their templates draw them.
void DialogFontsTest::onlyTextsThatNeedItTakeRoom()
{
    QFETCH(int, points);
    const DesktopFontSize desktop(points);
    QStringList faults;
    for (const DialogTemplate& shape : figurel::res::AllDialogTemplates()) {
        const CDialog built(shape.id);
        for (const ControlTemplate& control : shape.controls) {
            const QWidget* widget = built.GetDlgItem(control.id);
            if (!widget || control.kind == ControlKind::DropDownList || control.kind == ControlKind::BlackRule ||
                control.kind == ControlKind::OwnerDrawButton)
                continue;
            QRect expected = built.Units().ToPixels(control.x, control.y, control.cx, control.cy);
            if (shape.frame == figurel::res::DialogFrame::ThinBorder)
                expected.translate(1, 1);
            const QRect at = widget->geometry();
            const QString where = QStringLiteral("%1/%2 \"%3\"").arg(shape.id).arg(control.id).arg(control.text);
            if (!IsText(control.kind)) {
                if (at != expected)
                    faults << where + QStringLiteral(" moved");
                continue;
            }
            const bool anchored = control.kind == ControlKind::RightText ? at.right() == expected.right()
                                                                          : at.left() == expected.left();
            if (!anchored || at.top() != expected.top() || at.height() != expected.height())
                faults << where + QStringLiteral(" left its line or its edge");
            const bool grown = at.width() > expected.width();
            if (at.width() < expected.width() || (grown && !WiderThan(*widget, expected.width())))
                faults << where + QStringLiteral(" is %1 pixels wide, not %2").arg(at.width()).arg(expected.width());
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(DialogFontsTest)
#include "dialog_fonts_test.moc"
