// The caloric need dialog as the user sees and drives it, and the reference
// intake prompt that reopens it until its answers are stored.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "calculator_test_support.h"
#include "tools/caloric_need_dlg.h"
#include "tools/reference_intake_prompt.h"

namespace {

constexpr int kTextAge = 168, kTextWeight = 167, kTextActivity = 146;
constexpr int kSpinAge = 169, kSpinWeight = 154, kSpinActivity = 155;
constexpr int kEnergy = 170, kProtein = 172, kCarbohydrate = 175, kFat = 171;

// The seven numbers the dialog shows, in screen order.
QStringList Shown(const CCaloricNeedDlg& dialog)
{
    QStringList texts;
    for (int id : {kTextAge, kTextWeight, kTextActivity, kEnergy, kProtein, kCarbohydrate, kFat})
        texts << dialog.GetDlgItemText(id);
    return texts;
}

QStringList Numbers(const char* spaced)
{
    return QString::fromLatin1(spaced).split(u' ');
}

// Answers every caloric need dialog that becomes the active modal window,
// as the prompt opens them one after another.
class DialogAnswerer {
public:
    explicit DialogAnswerer(std::function<void(CCaloricNeedDlg&, int showing)> answer) : m_answer(std::move(answer))
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<CCaloricNeedDlg*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            ++m_shown;
            m_answer(*dialog, m_shown);  // closes it, so the next poll sees the next one
        });
        m_poll.start();
    }
    int Shown() const { return m_shown; }

private:
    std::function<void(CCaloricNeedDlg&, int)> m_answer;
    QTimer m_poll;
    int m_shown = 0;
};

void PressOk(CCaloricNeedDlg& dialog)
{
    QTest::mouseClick(dialog.Item<QPushButton>(CDialog::IDOK), Qt::LeftButton);
}

}  // namespace

class CaloricNeedDlgTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_settings.Install(); }
    void init() { m_settings.Remove(); }

    void opensWithTheStoredValuesInRange_data();
    void opensWithTheStoredValuesInRange();
    void spinsStepWithinBounds_data();
    void spinsStepWithinBounds();
    void okWritesTheShownValues();
    void escWritesNothing();

    void promptReopensAfterEscUntilOk();
    void promptAsksNothingWhenStored();
    void promptStopsWhenAnswersCannotBeStored();

private:
    TestSettingsFile m_settings;
};

void CaloricNeedDlgTest::opensWithTheStoredValuesInRange_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("shown");  // age, weight, level, kcal, protein, carbohydrate, fat
    QTest::newRow("no settings: 2649, not 2650") << QByteArray() << Numbers("40 180 5 2649 65 331 88");
    QTest::newRow("level 1") << QByteArray("[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=1\n")
                             << Numbers("40 180 1 2010 65 251 67");
    QTest::newRow("activity 0 opens as level 1")
        << QByteArray("[Caloric Need]\nAge=20\nIdeal Weight=150\nActivity=0\n") << Numbers("20 150 1 1850 54 231 61");
    QTest::newRow("age 90 opens as 65") << QByteArray("[Caloric Need]\nAge=90\n") << Numbers("65 180 5 2399 65 299 79");
    QTest::newRow("age 10 opens as 20") << QByteArray("[Caloric Need]\nAge=10\nIdeal Weight=150\n")
                                        << Numbers("20 150 5 2383 54 297 79");
    QTest::newRow("age -1 is 65535, so 65") << QByteArray("[caloric need]\nage=-1\n")
                                            << Numbers("65 180 5 2399 65 299 79");
    QTest::newRow("weight 50 opens as 100, activity 11 as 10")
        << QByteArray("[Caloric Need]\nAge=20\nIdeal Weight=50\nActivity=11\n") << Numbers("20 100 10 2049 36 256 68");
    QTest::newRow("weight 400 opens as 300") << QByteArray("[Caloric Need]\nIdeal Weight=400\nActivity=1\n")
                                             << Numbers("40 300 1 3450 108 431 115");
    QTest::newRow("not a number reads as 0") << QByteArray("[Caloric Need]\nAge=forty\nActivity=x\n")
                                             << Numbers("20 180 1 2210 65 276 73");
}

void CaloricNeedDlgTest::opensWithTheStoredValuesInRange()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, shown);
    if (!stored.isEmpty())
        m_settings.Store(stored);
    const auto dialog = OpenDialog<CCaloricNeedDlg>();
    QCOMPARE(Shown(*dialog), shown);
    QCOMPARE(m_settings.Text(), stored);  // opening corrects nothing on disk
}

void CaloricNeedDlgTest::spinsStepWithinBounds_data()
{
    QTest::addColumn<int>("spin");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("age up stops at 65") << kSpinAge << true << 30 << Numbers("65 180 5 2399 65 299 79");
    QTest::newRow("age down stops at 20") << kSpinAge << false << 25 << Numbers("20 180 5 2849 65 356 94");
    QTest::newRow("one age step") << kSpinAge << false << 1 << Numbers("39 180 5 2659 65 332 88");
    QTest::newRow("weight up stops at 300") << kSpinWeight << true << 125 << Numbers("40 300 5 4516 108 564 150");
    QTest::newRow("weight down stops at 100") << kSpinWeight << false << 85 << Numbers("40 100 5 1405 36 175 46");
    QTest::newRow("activity down stops at 1") << kSpinActivity << false << 6 << Numbers("40 180 1 2010 65 251 67");
    QTest::newRow("activity up stops at 10") << kSpinActivity << true << 7 << Numbers("40 180 10 3449 65 431 114");
}

void CaloricNeedDlgTest::spinsStepWithinBounds()
{
    QFETCH(int, spin);
    QFETCH(bool, up);
    QFETCH(int, clicks);
    QFETCH(QStringList, shown);
    const auto dialog = OpenDialog<CCaloricNeedDlg>();
    ClickSpin(dialog->Item<CSpinButton>(spin), up, clicks);
    QCOMPARE(Shown(*dialog), shown);
    QVERIFY(m_settings.Text().isEmpty());  // nothing is written before OK
}

void CaloricNeedDlgTest::okWritesTheShownValues()
{
    m_settings.Store("[Caloric Need]\nAge=90\nIdeal Weight=180\nActivity=0\n");
    const auto dialog = OpenDialog<CCaloricNeedDlg>();
    ClickSpin(dialog->Item<CSpinButton>(kSpinWeight), true, 2);
    PressOk(*dialog);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(CDialog::IDOK));
    QCOMPARE(m_settings.Int("Caloric Need", "Age"), 65);
    QCOMPARE(m_settings.Int("Caloric Need", "Ideal Weight"), 182);
    QCOMPARE(m_settings.Int("Caloric Need", "Activity"), 1);
}

void CaloricNeedDlgTest::escWritesNothing()
{
    const QByteArray stored = "[Caloric Need]\nAge=90\nActivity=0\n";
    m_settings.Store(stored);
    const auto dialog = OpenDialog<CCaloricNeedDlg>();
    ClickSpin(dialog->Item<CSpinButton>(kSpinActivity), true, 3);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(CDialog::IDCANCEL));
    QCOMPARE(m_settings.Text(), stored);
}

void CaloricNeedDlgTest::promptReopensAfterEscUntilOk()
{
    QStringList shownEachTime;
    DialogAnswerer answerer([&](CCaloricNeedDlg& dialog, int showing) {
        shownEachTime << Shown(dialog).join(u' ');
        if (showing == 1) {
            ClickSpin(dialog.Item<CSpinButton>(kSpinAge), true);  // dropped by Esc
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            ClickSpin(dialog.Item<CSpinButton>(kSpinActivity), false, 4);
            PressOk(dialog);
        }
    });
    const CNutrients intake = AskReferenceIntake();
    QCOMPARE(answerer.Shown(), 2);
    QCOMPARE(shownEachTime, QStringList({"40 180 5 2649 65 331 88", "40 180 5 2649 65 331 88"}));
    QCOMPARE(m_settings.Int("Caloric Need", "Age"), 40);
    QCOMPARE(m_settings.Int("Caloric Need", "Ideal Weight"), 180);
    QCOMPARE(m_settings.Int("Caloric Need", "Activity"), 1);
    QCOMPARE(intake, CNutrients(1, 2010, 65, 251, 67));
}

void CaloricNeedDlgTest::promptAsksNothingWhenStored()
{
    m_settings.Store("[Caloric Need]\nAge=20\nIdeal Weight=150\nActivity=5\n");
    DialogAnswerer answerer([](CCaloricNeedDlg& dialog, int) { PressOk(dialog); });
    QCOMPARE(AskReferenceIntake(), CNutrients(1, 2383, 54, 297, 79));
    QCOMPARE(answerer.Shown(), 0);
}

void CaloricNeedDlgTest::promptStopsWhenAnswersCannotBeStored()
{
    qputenv("FIGUREL_INI", QFile::encodeName(m_settings.UnwritablePath()));
    DialogAnswerer answerer([this](CCaloricNeedDlg& dialog, int showing) {
        if (showing > 3)  // it would never end: let the write succeed after all
            QDir().mkpath(m_settings.UnwritableFolder());
        PressOk(dialog);
    });
    const CNutrients intake = AskReferenceIntake();
    m_settings.Install();
    QCOMPARE(answerer.Shown(), 1);
    QCOMPARE(intake, CNutrients(1, 2649, 65, 331, 88));  // what the dialog showed
}

QTEST_MAIN(CaloricNeedDlgTest)
#include "caloric_need_dlg_test.moc"
