// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard focus shows on every dialog's buttons, the default one included,
// and on an empty list, however it came there: the control drawn with the
// focus differs from the control drawn without it by a mark at least as large
// as a one-pixel line around it, at 3 : 1 against what it covers, and the
// mark goes when the focus does.
#include <QAbstractItemView>
#include <QImage>
#include <QPushButton>
#include <QtTest>

#include "controls/contrast.h"
#include "controls/dialog.h"

using figurel::res::DialogTemplate;

namespace {

// Pixels that changed by at least the contrast a mark needs.
int MarkedPixels(const QImage& without, const QImage& with)
{
    if (without.size() != with.size())
        return -1;
    int marked = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            marked += ContrastRatio(without.pixelColor(x, y), with.pixelColor(x, y)) >= kMarkContrast;
    return marked;
}

bool ShowsFocus(const QWidget& widget)
{
    if (!widget.isVisible() || !widget.isEnabled())
        return false;
    if (qobject_cast<const QPushButton*>(&widget))
        return true;
    const auto* list = qobject_cast<const QAbstractItemView*>(&widget);
    return list && list->model()->rowCount() == 0;
}

// Another control of the dialog that takes the focus, or none.
QWidget* Elsewhere(QWidget& control)
{
    for (QWidget* next = control.nextInFocusChain(); next && next != &control; next = next->nextInFocusChain())
        if (next->window() == control.window() && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus))
            return next;
    return nullptr;
}

QImage WithoutFocus(QWidget& control)
{
    if (QWidget* other = Elsewhere(control))
        other->setFocus(Qt::OtherFocusReason);
    else
        control.clearFocus();
    return control.grab().toImage();
}

}  // namespace

class DialogFocusTest : public QObject {
    Q_OBJECT
private slots:
    void focusIsMarked_data();
    void focusIsMarked();
};

void DialogFocusTest::focusIsMarked_data()
{
    QTest::addColumn<unsigned>("id");
    QTest::addColumn<int>("reason");
    for (const DialogTemplate& dialog : figurel::res::AllDialogTemplates()) {
        QTest::addRow("%u, focus by Tab", unsigned{dialog.id}) << unsigned{dialog.id} << int(Qt::TabFocusReason);
        // As when the dialog opens on it, before any key is pressed.
        QTest::addRow("%u, focus on opening", unsigned{dialog.id}) << unsigned{dialog.id} << int(Qt::OtherFocusReason);
    }
}

void DialogFocusTest::focusIsMarked()
{
    QFETCH(unsigned, id);
    QFETCH(int, reason);
    CDialog dialog(id);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QStringList faults;
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!ShowsFocus(*control))
            continue;
        const QString name = QStringLiteral("%1 at %2,%3")
                                 .arg(QString::fromLatin1(control->metaObject()->className()))
                                 .arg(control->x())
                                 .arg(control->y());
        const QImage before = WithoutFocus(*control);
        control->setFocus(Qt::FocusReason(reason));
        if (!control->hasFocus()) {
            faults << name + QStringLiteral(": takes no focus");
            continue;
        }
        const QImage focused = control->grab().toImage();
        const QImage after = WithoutFocus(*control);
        const int perimeter = 2 * (control->width() + control->height());
        if (const int marked = MarkedPixels(before, focused); marked < perimeter)
            faults << name + QStringLiteral(": %1 pixels mark the focus, fewer than %2").arg(marked).arg(perimeter);
        if (after != before)
            faults << name + QStringLiteral(": the mark stays once the focus has gone");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(DialogFocusTest)
#include "dialog_focus_test.moc"
