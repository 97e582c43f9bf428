// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that offers unsaved days back: what it lists of each day, what
// each way of leaving it answers, and its texts whole at every font size.
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "app/recovery_dlg.h"
#include "data/day.h"
#include "data/day_file.h"
#include "res/dialogs/ids/recovery.h"
#include "tests/support/dialog_test_support.h"
#include "tests/support/dialog_text_fit.h"

using namespace figurel::ids::recovery;

namespace {

// Tests the recovery dialog with journals built in memory. One table checks the line describing a
// day by calling DayText directly, with no dialog open. Another opens the dialog on two days,
// leaves it in each listed way and compares what Ask() returns. The font size tests open the same
// two days through a factory and leave the checking to shared helpers.
FoundJournal Journal(const std::string& path, const std::string& title, std::size_t foods)
{
    FoundJournal found;
    found.name = title + ".journal";
    found.entry.path = path;
    found.entry.title = title;
    // One fixed time for every journal; the expected texts cover what surrounds the shown time,
    // not the time itself.
    found.entry.writtenAt = 1'700'000'000;
    found.foodCount = foods;
    return found;
}

// One day with a long path and several foods, one with no path and a single food, so both the path
// and the untitled wording are on show.
std::vector<FoundJournal> TwoDays()
{
    return {Journal("/home/someone/diet/a day whose file has a long name of its own.fg3", "x.fg3", 12),
            Journal("", "CV3", 1)};
}

// The factory makes a new dialog at each call, and the caller owns it.
const NamedDialog kOffers[] = {
    {"two days", [] { return std::unique_ptr<CDialog>(OpenDialog<CRecoveryDlg>(TwoDays())); }},
};

}  // namespace

// Needed for the answer to be a column of the test table.
Q_DECLARE_METATYPE(CRecoveryDlg::Answer)

class RecoveryDlgTest : public QObject {
    Q_OBJECT
private slots:
    void listsEachDay_data();
    void listsEachDay();
    void eachWayOutAnswers_data();
    void eachWayOutAnswers();
    void textsFitAtEveryFontSize_data() { AddFontSizeRows(kOffers); }
    void textsFitAtEveryFontSize() { VerifyTextsFitAtRowFont(kOffers); }
};

void RecoveryDlgTest::listsEachDay_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("foods");
    QTest::addColumn<QString>("starts");
    QTest::addColumn<QString>("shows");
    // The text has to begin with the first part and contain the second. The time stands between
    // "kept " and ", 3 foods" and is not compared.
    QTest::newRow("a file's day") << "/days/monday.fg3" << "monday.fg3" << 3 << "/days/monday.fg3, kept " << ", 3 foods";
    QTest::newRow("untitled, one food") << "" << "CV2" << 1 << "untitled (CV2), kept " << ", 1 food";
    QTest::newRow("no food") << "" << "CV1" << 0 << "untitled (CV1), kept " << ", 0 foods";
    // A name that is not UTF-8 is shown, not lost.
    QTest::newRow("a name in Latin-1") << QString::fromLatin1("/days/caf\xe9.fg3") << "x" << 2 << "/days/caf"
                                      << ".fg3, kept ";
}

void RecoveryDlgTest::listsEachDay()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QFETCH(int, foods);
    QFETCH(QString, starts);
    QFETCH(QString, shows);
    // Latin-1 turns each character back into one byte, so the é of the last row becomes the lone
    // byte E9, which is not valid UTF-8. The other rows are plain ASCII and come out unchanged.
    const std::string bytes = path.toLatin1().toStdString();
    const QString text = CRecoveryDlg::DayText(Journal(bytes, title.toStdString(), static_cast<std::size_t>(foods)));
    QVERIFY2(text.startsWith(starts) && text.contains(shows), qPrintable(text));
}

void RecoveryDlgTest::eachWayOutAnswers_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<CRecoveryDlg::Answer>("answer");
    QTest::newRow("Enter") << "Return" << CRecoveryDlg::Answer::recover;
    QTest::newRow("Recover") << "recover" << CRecoveryDlg::Answer::recover;
    QTest::newRow("Discard") << "discard" << CRecoveryDlg::Answer::discard;
    QTest::newRow("Later") << "later" << CRecoveryDlg::Answer::later;
    // Esc and the close button have to answer later, so that dismissing the dialog is not taken
    // for a decision to discard.
    QTest::newRow("Esc") << "Escape" << CRecoveryDlg::Answer::later;
    QTest::newRow("the close button") << "close" << CRecoveryDlg::Answer::later;
}

void RecoveryDlgTest::eachWayOutAnswers()
{
    QFETCH(QString, how);
    QFETCH(CRecoveryDlg::Answer, answer);
    QStringList rows;
    ModalAnswerer<CRecoveryDlg> answerer([&rows, how](CRecoveryDlg& dialog, int) {
        // The rows are read first, while the dialog is still open.
        auto* list = dialog.Item<QListWidget>(IDC_DAYS);
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        // Only the button names reach at(), as the other ways out are handled before it. A new row
        // needs an entry here or a branch of its own, because at() throws for a key it does not
        // find.
        const std::map<QString, int> buttons = {{"recover", IDC_RECOVER}, {"discard", IDC_DISCARD}, {"later", IDC_LATER}};
        if (how == "Return")
            QTest::keyClick(&dialog, Qt::Key_Return);
        else if (how == "Escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else if (how == "close")
            dialog.close();
        else
            dialog.Item<QPushButton>(buttons.at(how))->click();
    });
    // A named dialog, unlike a temporary, is still there after Ask() returns, so its title can be
    // checked last.
    CRecoveryDlg dialog(TwoDays());
    QCOMPARE(dialog.Ask(), answer);
    // Two rows also show that the answerer ran once: no run would leave none, a second would add
    // two more.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(dialog.windowTitle(), QString("Recover Unsaved Days"));
}

QTEST_MAIN(RecoveryDlgTest)
#include "recovery_dlg_test.moc"
