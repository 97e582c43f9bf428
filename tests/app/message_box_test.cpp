// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message boxes: a caption and a close button only, wide
// enough for their caption.
#include <QMessageBox>
#include <QStyle>
#include <QtTest>

#include <QAbstractButton>
#include <QLineEdit>

#include <functional>

#include "app/document_manager.h"
#include "res/menus/commands.h"
#include "view/kes_view.h"
#include "shell_fixture.h"

using namespace figurel::res;

// Runs two table-driven tests over message boxes opened inside a program started in-process.
// QtTest calls the function ending in _data first and then runs its namesake once per row, with
// the columns fetched by name. A message box blocks its caller, so each test sets up a
// ModalAnswerer before a box opens; it records what the box shows and closes it, and the checks
// then work on the recorded values. One test opens a box of its own, the other has the program
// bring up its messages.
class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void messageBoxesFitTheirCaption_data();
    void messageBoxesFitTheirCaption();
    void everyMessageIsTitledAsTheProgram_data();
    void everyMessageIsTitledAsTheProgram();
};

void MessageBoxTest::messageBoxesFitTheirCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::addRow("none") << QString() << QStringLiteral("Calvane Figurel");
    QTest::addRow("a long caption") << QStringLiteral("A caption far longer than the short text below it, by far")
                                    << QStringLiteral("A caption far longer than the short text below it, by far");
}

void MessageBoxTest::messageBoxesFitTheirCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    // Made before the program and so destroyed after it: the settings path and current directory
    // it sets up have to hold for as long as the program lives.
    ShellFolder folder;
    const auto app = StartProgram(QStringLiteral("-e"));
    QWidget& owner = *app->MainFrame();

    // The box below is a temporary that is gone once its statement ends, so the answerer copies
    // out what the checks need.
    Qt::WindowFlags flags;
    QString title;
    int width = 0;
    int captionWidth = 0;
    ModalAnswerer<QMessageBox> answerer([&](QMessageBox& box, int) {
        flags = box.windowFlags();
        title = box.windowTitle();
        // frameGeometry() takes in the window's frame, which width() would leave out.
        width = box.frameGeometry().width();
        // With a caption 400 pixels wide in bold and a title bar 24 pixels high, captionWidth
        // becomes 400 + 3 * 24 = 472, and the frame has to be wider than that; 472 itself fails.
        QFont bold = QApplication::font();
        bold.setBold(true);
        // The caption, an icon and a close button beside it.
        captionWidth = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) +
                       3 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        // Ends exec() below, which would otherwise wait for a user.
        box.accept();
    });
    QMessageBox(QMessageBox::NoIcon, caption, QStringLiteral("Meal is empty!"), QMessageBox::Ok, &owner).exec();

    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(title, shown);
    QVERIFY2(width > captionWidth, qPrintable(QStringLiteral("%1 <= %2").arg(width).arg(captionWidth)));
}

using ProgramStep = std::function<void(CKesApp& app)>;
// Lets a std::function be stored in a column of the test table and read back with QFETCH.
Q_DECLARE_METATYPE(ProgramStep)

// Whichever layer says it, the box carries the program's title.
void MessageBoxTest::everyMessageIsTitledAsTheProgram_data()
{
    QTest::addColumn<ProgramStep>("step");
    QTest::addColumn<QString>("text");
    // Looks the view up when a step runs, since no program exists while the table is built. The
    // steps capture this lambda by value because they outlive the function.
    const auto view = [](CKesApp& app) { return app.MainFrame()->Documents().ActiveView(); };
    QTest::addRow("day view: a search finds nothing")
        << ProgramStep([view](CKesApp& app) {
               app.MainFrame()->Router().Dispatch(ID_SEARCH_MODE);
               auto* search = view(app)->findChild<QLineEdit*>(QStringLiteral("IDC_SEARCH_TEXT"));
               search->setText(QStringLiteral("zzzqqq"));
               view(app)->findChild<QAbstractButton*>(QStringLiteral("IDC_GLOBAL_SEARCH"))->click();
           })
        << "No entry found!";
    QTest::addRow("day view: no personal foods")
        << ProgramStep([](CKesApp& app) { app.MainFrame()->Router().Dispatch(ID_PERSONAL_FOODS); })
        << "You don't have a personal food database!";
    QTest::addRow("frame: a day file that is not there")
        << ProgramStep([](CKesApp& app) { app.MainFrame()->Documents().OpenDocumentFile(QStringLiteral("missing.fg3")); })
        << "Cannot find this file.\nPlease verify that the correct path and file name are given.";
    QTest::addRow("frame: closing a changed day")
        << ProgramStep([view](CKesApp& app) {
               view(app)->GetDocument().SetModifiedFlag();
               app.MainFrame()->Router().Dispatch(ID_FILE_CLOSE);
           })
        << "Save changes to CV1?";
}

void MessageBoxTest::everyMessageIsTitledAsTheProgram()
{
    QFETCH(ProgramStep, step);
    QFETCH(QString, text);
    ShellFolder folder;
    // An empty command line brings up the untitled day CV1, which the question on closing names.
    const auto app = StartProgram(QString());
    QStringList titles;
    QStringList texts;
    ModalAnswerer<QMessageBox> answerer([&](QMessageBox& box, int) {
        titles << box.windowTitle();
        texts << box.text();
        // Either branch closes the box, so the step that opened it can go on.
        box.escapeButton() ? box.escapeButton()->click() : box.reject();
    });
    step(*app);
    // Comparing with a list of one also checks that exactly one box came up. Both lists grow
    // together, so texts[0] exists once this has passed.
    QCOMPARE(titles, QStringList("Calvane Figurel"));
    QVERIFY2(texts[0].endsWith(text), qPrintable(texts[0]));  // after the file's path, where it has one
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
