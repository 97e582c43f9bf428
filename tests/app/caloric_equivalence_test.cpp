// SPDX-License-Identifier: GPL-3.0-or-later
// The caloric equivalence line of the status bar, from the selected food's
// energy and the stored weight and favourite activity.
#include <QtTest>

#include "app/caloric_equivalence.h"
#include "tests/support/dialog_test_support.h"

class CaloricEquivalenceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_settings.Install(); }
    void text_data();
    void text();

private:
    TestSettingsFile m_settings;
};

void CaloricEquivalenceTest::text_data()
{
    QTest::addColumn<QByteArray>("calExp");
    QTest::addColumn<int>("energy");
    QTest::addColumn<QString>("text");
    const QString pick = "Please select your favorite exercise from Caloric Expenditure Dialog.";
    // 300 × 1100 ÷ (67 × 150) = 32.8: truncated. The line ends with the
    // activity's name, without a full stop.
    QTest::newRow("example") << QByteArray("Current Weight=150\nFavorite Activity=0\n") << 300
                             << "Caloric equivalence: 32 minutes of Aerobic dance, intense";
    QTest::newRow("last activity") << QByteArray("Current Weight=200\nFavorite Activity=129\n") << 100
                                   << "Caloric equivalence: 39 minutes of Writing, sitting";
    QTest::newRow("no favourite") << QByteArray("Current Weight=150\n") << 300 << pick;
    QTest::newRow("favourite beyond the list") << QByteArray("Current Weight=150\nFavorite Activity=130\n") << 300
                                               << pick;
    QTest::newRow("no weight") << QByteArray("Favorite Activity=0\n") << 300 << QString();
    QTest::newRow("neither") << QByteArray() << 300 << QString();
    QTest::newRow("no food selected") << QByteArray("Current Weight=150\nFavorite Activity=0\n") << -1 << QString();
    // Typed into the file by hand: no division by zero.
    QTest::newRow("weight 0") << QByteArray("Current Weight=0\nFavorite Activity=0\n") << 300 << QString();
    QTest::newRow("zero energy") << QByteArray("Current Weight=150\nFavorite Activity=0\n") << 0
                                 << "Caloric equivalence: 0 minutes of Aerobic dance, intense";
    // 2 000 000 × 1100 passes the 32-bit range; the minutes do not.
    QTest::newRow("huge food") << QByteArray("Current Weight=100\nFavorite Activity=93\n") << 2000000
                               << "Caloric equivalence: 2200000 minutes of Sitting still";
}

void CaloricEquivalenceTest::text()
{
    QFETCH(QByteArray, calExp);
    QFETCH(int, energy);
    QFETCH(QString, text);
    m_settings.Store("[CalExp]\n" + calExp);
    QCOMPARE(QString::fromStdString(CaloricEquivalenceText(energy, m_settings.Profile())), text);
}

QTEST_APPLESS_MAIN(CaloricEquivalenceTest)
#include "caloric_equivalence_test.moc"
