// SPDX-License-Identifier: GPL-3.0-or-later
// Every command can be reached from the keyboard, and Tab reaches every
// control of the day view and of every dialog.
#include <QAction>
#include <QMenu>
#include <QtTest>

#include "app/dialog_launcher.h"
#include "app/document_manager.h"
#include "controls/dialog.h"
#include "res/dialogs/dialog_templates.h"
#include "res/menus/commands.h"
#include "tests/app/shell_fixture.h"
#include "view/kes_view.h"

namespace {

// The widgets that Tab visits from first, in order, until it comes back.
QList<QWidget*> TabChain(QWidget& first)
{
    QList<QWidget*> chain;
    QWidget* widget = &first;
    do {
        if (widget->isVisibleTo(first.window()) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            chain << widget;
        widget = widget->nextInFocusChain();
    } while (widget && widget != &first);
    return chain;
}

}  // namespace

class KeyboardAccessTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_folder = std::make_unique<ShellFolder>(); }
    void cleanup() { m_folder.reset(); }

    void everyMenuItemHasAMnemonicOrAShortcut();
    void tabReachesEveryControlOfTheDayView();
    void tabReachesEveryControlOfEachDialog_data();
    void tabReachesEveryControlOfEachDialog();

private:
    std::unique_ptr<ShellFolder> m_folder;
};

void KeyboardAccessTest::everyMenuItemHasAMnemonicOrAShortcut()
{
    const std::unique_ptr<CKesApp> app = StartProgram(QString());
    for (const unsigned menuId : {2u, 3u}) {
        for (QMenu* popup : app->MainFrame()->Menus(menuId)) {
            QVERIFY2(popup->title().contains('&'), qPrintable(popup->title()));
            for (QAction* action : popup->actions()) {
                // The greyed stand-in of an empty recent-file list does nothing.
                if (action->isSeparator() || action->menu() || !action->isVisible() ||
                    (action->data().toInt() == figurel::res::ID_FILE_MRU_FILE1 &&
                     action->text() == QLatin1String("Recent File")))
                    continue;
                const bool reachable = action->text().contains('&') || !action->shortcut().isEmpty();
                QVERIFY2(reachable, qPrintable(popup->title() + " > " + action->text()));
            }
        }
    }
}

void KeyboardAccessTest::tabReachesEveryControlOfTheDayView()
{
    const std::unique_ptr<CKesApp> app = StartProgram(QString());
    CKesView* view = app->MainFrame()->Documents().ActiveView();
    QVERIFY(view);
    QList<QWidget*> controls;
    for (QWidget* widget : view->findChildren<QWidget*>())
        if (widget->isVisibleTo(view) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->inherits("QScrollBar"))
            controls << widget;
    QVERIFY(controls.size() >= 6);  // lists, combos, buttons, amount
    const QList<QWidget*> chain = TabChain(*controls.first());
    for (QWidget* control : controls)
        QVERIFY2(chain.contains(control), qPrintable(control->objectName()));
}

void KeyboardAccessTest::tabReachesEveryControlOfEachDialog_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : DialogNames())
        QTest::newRow(qPrintable(name)) << name;
}

void KeyboardAccessTest::tabReachesEveryControlOfEachDialog()
{
    QFETCH(QString, name);
    const std::unique_ptr<CDialog> dialog = MakeDialogByName(name);
    QVERIFY(dialog);
    dialog->InitDialog();
    QList<QWidget*> controls;
    for (QWidget* widget : dialog->findChildren<QWidget*>())
        if (widget->isVisibleTo(dialog.get()) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->inherits("QScrollBar"))
            controls << widget;
    if (controls.isEmpty())
        QSKIP("the dialog has nothing to tab to");
    const QList<QWidget*> chain = TabChain(*controls.first());
    for (QWidget* control : controls)
        QVERIFY2(chain.contains(control), qPrintable(control->metaObject()->className()));
}

QTEST_MAIN(KeyboardAccessTest)
#include "keyboard_access_test.moc"
