// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: the machine's facts in its three lines, the icon drawn at
// twice its size where the template puts it, centred over its owner, closed
// by OK; and the readings of /proc and the disk behind the facts.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sstream>

#include "app/about_dlg.h"
#include "app/system_facts.h"
#include "controls/pictures/program_icon.h"
#include "res/dialogs/ids/about.h"

// The tests hand the about box made-up machine facts and read back what its controls show, then
// try the parsers and readers behind those facts on their own. Giving wraps a fixed CSystemFacts
// as the provider the dialog takes, so the dialog tests don't depend on the machine they run on.
// InitDialog has to run, directly or through DoModal, before the texts are read. The parser tests
// feed text streams in the layout of the /proc files, and the last test alone asks for the real
// machine's facts. The metatype declarations let such values travel through the data tables.
Q_DECLARE_METATYPE(CSystemFacts)
Q_DECLARE_METATYPE(std::optional<std::uint64_t>)

namespace about = figurel::ids::about;

namespace {

// Returns a provider that answers with the same facts at each call.
SystemFactsProvider Giving(const CSystemFacts& facts)
{
    // Captured by value: callers pass temporaries, and the dialog calls the provider after the
    // statement that made it has ended.
    return [facts] { return facts; };
}

// An empty optional stands for a figure the machine could not give; the coprocessor has no such
// third state.
CSystemFacts Facts(std::optional<std::uint64_t> memory, bool coprocessor, std::optional<std::uint64_t> disk)
{
    // Filled by position, so the order has to follow the members of CSystemFacts: memory,
    // coprocessor, disk.
    return CSystemFacts{memory, coprocessor, disk};
}

}  // namespace

class AboutDlgTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void showsTheFacts_data();
    void showsTheFacts();
    void iconButtonKeepsItsCornerAndShowsTheIconDoubled();
    void centresOverItsOwner();
    void okCloses();

    void memAvailable_data();
    void memAvailable();
    void cpuInfoFpu_data();
    void cpuInfoFpu();
    void diskSpaceOfAMissingDirectoryIsUnknown();
    void readsThisMachine();

private:
    // The folder goes when the test object does, with whatever was written in it.
    QTemporaryDir m_folder;
    QString m_previousFolder;
};

void AboutDlgTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Set before a dialog is built, so that settings looked up through this variable land in the
    // temporary folder.
    qputenv("FIGUREL_INI", QFile::encodeName(m_folder.filePath(QStringLiteral("figurel.INI"))));
    // Kept so that cleanupTestCase can step back out of the folder.
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_folder.path()));
    // As the program sets it at start; the icon button draws this icon.
    QApplication::setWindowIcon(ProgramIcon());
}

void AboutDlgTest::cleanupTestCase()
{
    // Leaves the temporary folder before m_folder's destructor removes it, so the process isn't
    // standing in a directory being deleted.
    QDir::setCurrent(m_previousFolder);
}

void AboutDlgTest::showsTheFacts_data()
{
    QTest::addColumn<CSystemFacts>("facts");
    QTest::addColumn<QString>("memory");
    QTest::addColumn<QString>("coprocessor");
    QTest::addColumn<QString>("disk");

    // 123456789 / 1024 is 120563.27, shown as 120563. The disk's 1023 bytes above 5 MB are dropped
    // as well: 5242880 + 1023 bytes still read 5120 KB.
    QTest::newRow("everything known") << Facts(123456789, true, 5u * 1024 * 1024 + 1023) << "120563 KB Free"
                                      << "Present" << "5120 KB Free";
    QTest::newRow("no disk answer") << Facts(123456789, false, std::nullopt) << "120563 KB Free"
                                    << "Not present" << "Unavailable";
    QTest::newRow("no memory answer") << Facts(std::nullopt, true, 2048) << "Unavailable" << "Present"
                                      << "2 KB Free";
    // Less than a kilobyte is none at all, not one.
    QTest::newRow("under a kilobyte") << Facts(1023, true, 0) << "0 KB Free" << "Present" << "0 KB Free";
    // Counts beyond 32 bits come through whole.
    QTest::newRow("a petabyte disk") << Facts(std::uint64_t{1} << 40, true, std::uint64_t{1} << 50)
                                     << "1073741824 KB Free" << "Present" << "1099511627776 KB Free";
}

void AboutDlgTest::showsTheFacts()
{
    QFETCH(CSystemFacts, facts);
    QFETCH(QString, memory);
    QFETCH(QString, coprocessor);
    QFETCH(QString, disk);

    // No owner and no window shown: InitDialog by itself fills the three lines.
    CAboutDlg about(nullptr, Giving(facts));
    about.InitDialog();
    QCOMPARE(about.GetDlgItemText(about::IDC_FREE_MEMORY), memory);
    QCOMPARE(about.GetDlgItemText(about::IDC_COPROCESSOR), coprocessor);
    QCOMPARE(about.GetDlgItemText(about::IDC_DISK_SPACE), disk);
}

void AboutDlgTest::iconButtonKeepsItsCornerAndShowsTheIconDoubled()
{
    CAboutDlg about(nullptr, Giving(Facts(0, true, 0)));
    QWidget* button = about.GetDlgItem(about::IDC_ICON);
    QVERIFY(button);
    // Taken before InitDialog, which may resize the button but has to leave its top left corner
    // where the template put it.
    const QPoint corner = button->pos();
    about.InitDialog();
    QCOMPARE(button->pos(), corner);
    // The icon's 32 pixels doubled make 64, so a 72 pixel button leaves 8 over in each direction
    // for the frame and margin.
    QCOMPARE(CIconButton::IconSize(*button), QSize(32, 32));
    QCOMPARE(button->size(), QSize(72, 72));

    // Drawn on the dialog: the black frame at the button's corner, the dark
    // shadow at its far corner, the apple's red inside.
    const QImage image = about.grab().toImage();
    QCOMPARE(image.pixelColor(corner), QColor(Qt::black));
    // A 72 pixel button covers offsets 0 to 71, so this is its last pixel.
    QCOMPARE(image.pixelColor(corner + QPoint(71, 71)), QColor(64, 64, 64));
    // A range instead of an exact colour: the point has to be clearly red, whatever its shade.
    const QColor apple = image.pixelColor(corner + QPoint(30, 26));
    QVERIFY2(apple.red() > 150 && apple.green() < 100, qPrintable(apple.name()));
}

void AboutDlgTest::centresOverItsOwner()
{
    QWidget owner;
    owner.setGeometry(120, 80, 900, 700);
    owner.show();
    // The owner's place on the screen is settled only once its window is up, and the centre is
    // measured against it.
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    CAboutDlg about(&owner, Giving(Facts(0, true, 0)));
    about.InitDialog();
    const QPoint ownerCentre = owner.mapToGlobal(owner.rect().center());
    const QPoint offCentre = about.frameGeometry().center() - ownerCentre;
    // Centres are whole pixels, so halving an even size can put them one apart. The allowance is
    // one pixel in total, across and down together.
    QVERIFY2(offCentre.manhattanLength() <= 1,
             qPrintable(QStringLiteral("%1, %2 from the centre").arg(offCentre.x()).arg(offCentre.y())));
}

void AboutDlgTest::okCloses()
{
    CAboutDlg about(nullptr, Giving(Facts(123456789, true, std::nullopt)));
    bool clicked = false;
    // Queued before DoModal, which doesn't return until the box closes; the timer fires inside the
    // box's own event loop.
    QTimer::singleShot(0, this, [&] {
        auto* shown = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
        QVERIFY(shown == &about);
        // Filled by the time the user sees it.
        QCOMPARE(shown->GetDlgItemText(about::IDC_FREE_MEMORY), QStringLiteral("120563 KB Free"));
        auto* ok = shown->Item<QAbstractButton>(CDialog::IDOK);
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        // Reached only when the checks above held, as a failing one returns from the lambda early.
        clicked = true;
    });
    // The click inside the loop ends DoModal, which hands back the id of the button.
    QCOMPARE(about.DoModal(), int(CDialog::IDOK));
    QVERIFY(clicked);
    QVERIFY(!about.isVisible());
}

void AboutDlgTest::memAvailable_data()
{
    QTest::addColumn<QByteArray>("meminfo");
    QTest::addColumn<std::optional<std::uint64_t>>("bytes");

    // The figure is in kB and the answer in bytes: 120563 * 1024 = 123456512. The neighbouring
    // lines must not be taken for it.
    QTest::newRow("kernel layout") << QByteArray("MemTotal:       16318412 kB\n"
                                                 "MemFree:         1022496 kB\n"
                                                 "MemAvailable:    120563 kB\n"
                                                 "Buffers:          400212 kB\n")
                                   << std::optional<std::uint64_t>(120563ull * 1024);
    // Kernels before 3.14 have no such line; free memory alone would
    // understate what a program can get.
    QTest::newRow("no MemAvailable") << QByteArray("MemTotal: 16318412 kB\nMemFree: 1022496 kB\n")
                                     << std::optional<std::uint64_t>();
    QTest::newRow("no file") << QByteArray() << std::optional<std::uint64_t>();
    QTest::newRow("not a number") << QByteArray("MemAvailable: lots kB\n") << std::optional<std::uint64_t>();
    // Without its unit the number is refused, not read as kB or as bytes.
    QTest::newRow("no unit") << QByteArray("MemAvailable: 120563\n") << std::optional<std::uint64_t>();
    // 18014398509481984 is 2^54; times 1024 it would be 2^64, one more than 64 bits hold, so the
    // answer is unknown and not a wrapped 0.
    QTest::newRow("too large for bytes") << QByteArray("MemAvailable: 18014398509481984 kB\n")
                                         << std::optional<std::uint64_t>();
}

void AboutDlgTest::memAvailable()
{
    QFETCH(QByteArray, meminfo);
    QFETCH(std::optional<std::uint64_t>, bytes);
    // The parser takes any input stream, so the text stands in for /proc/meminfo; the empty row
    // gives a stream with nothing in it.
    std::istringstream text(meminfo.toStdString());
    QCOMPARE(MemAvailableBytes(text), bytes);
}

void AboutDlgTest::cpuInfoFpu_data()
{
    QTest::addColumn<QByteArray>("cpuinfo");
    QTest::addColumn<bool>("fpu");

    QTest::newRow("x86") << QByteArray("processor\t: 0\nfpu\t\t: yes\nfpu_exception\t: yes\n"
                                       "flags\t\t: fpu vme de pse tsc msr\n")
                         << true;
    QTest::newRow("x86 without") << QByteArray("processor\t: 0\nflags\t\t: vme de pse tsc msr\n") << false;
    // The word, not a part of one, and only in the feature list.
    QTest::newRow("other words") << QByteArray("fpu_exception\t: yes\nflags\t\t: nofpu fpuless\n") << false;
    // ARM lists its abilities under "Features", and the word differs: "vfp" here, "fp" in the
    // 64-bit row below.
    QTest::newRow("32-bit ARM") << QByteArray("Features\t: half thumb fastmult vfp edsp neon\n") << true;
    QTest::newRow("64-bit ARM") << QByteArray("Features\t: fp asimd evtstrm aes\n") << true;
    QTest::newRow("ARM without") << QByteArray("Features\t: half thumb fastmult edsp\n") << false;
    QTest::newRow("no file") << QByteArray() << false;
}

void AboutDlgTest::cpuInfoFpu()
{
    QFETCH(QByteArray, cpuinfo);
    QFETCH(bool, fpu);
    std::istringstream text(cpuinfo.toStdString());
    QCOMPARE(CpuInfoListsFpu(text), fpu);
}

void AboutDlgTest::diskSpaceOfAMissingDirectoryIsUnknown()
{
    // Nothing makes this directory, so the query fails, and failure must come back as no value
    // instead of 0 bytes free.
    QCOMPARE(FreeDiskBytes(m_folder.filePath(QStringLiteral("missing")).toStdString()),
             std::optional<std::uint64_t>());
}

void AboutDlgTest::readsThisMachine()
{
    const CSystemFacts facts = ReadSystemFacts();
    QVERIFY(facts.freeMemoryBytes.has_value());
    QVERIFY(*facts.freeMemoryBytes > 0);
    // The current directory's file system, which has room for this test's files.
    QVERIFY(facts.freeDiskBytes.has_value());
    QVERIFY(*facts.freeDiskBytes > 0);
#if defined(__x86_64__)
    // Checked on x86-64 alone, where floating point is part of the architecture; elsewhere the
    // answer may be either.
    QVERIFY(facts.coprocessor);
#endif
}

// Supplies main with a QApplication, which the widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(AboutDlgTest)
#include "about_dlg_test.moc"
