// SPDX-License-Identifier: GPL-3.0-or-later
// The shared print font: its variants, when the Times New Roman default is
// made, what choosing a font in the font dialog does, and what cancelling
// leaves alone.
#include <QFontDialog>
#include <QPrinter>
#include <QtTest>

#include "print/analysis_printout.h"
#include "print/choose_printer_font.h"
#include "print/print_font.h"
#include "print/print_helpers.h"
#include "tests/print/print_test_support.h"
#include "tests/support/dialog_test_support.h"

namespace {

// Sets height, weight and face and leaves the other fields at their defaults, so a test expecting
// italic or a pitch must set it itself.
CPrintFontDesc ScreenFont(std::int32_t height, const char* face)
{
    CPrintFontDesc desc;
    desc.height = height;
    desc.weight = 400;
    desc.faceName = face;
    return desc;
}

// Adds the comparison's result, 1 for a font call and 0 for other kinds.
int FontSelections(const CRecordingCanvas& canvas)
{
    int count = 0;
    for (const CCanvasCall& call : canvas.Calls())
        count += call.kind == CCanvasCall::Font;
    return count;
}

}  // namespace

class PrintFontTest : public QObject {
    Q_OBJECT
private slots:
    void variants_data();
    void variants();
    void mulDivRoundsHalvesAwayFromZero_data();
    void mulDivRoundsHalvesAwayFromZero();
    void defaultIsMadeOnceAndOnlyWithoutAChoice();
    void choosingBeforeTheFirstPrintOutKeepsTheDefaultAway();
    void choosingAfterAPrintOutReplacesTheDefault();
    void variantsReplaceTheFontNotTheDescription();
    void nothingIsSelectedBeforeAFontIsMade();
    void fontDialogCancelThenChoose();
};

// The heights fit 5/4 for the heading and 4/5 for the small italic, cut rather than rounded: 50 *
// 5 / 4 = 62.5 gives 62, and -53 * 4 / 5 = -42.4 gives -42. Rounding as MulDiv() does would turn
// the headings into 63 and -63.
void PrintFontTest::variants_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("variantHeight");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    // The variants pass through the table as int, a type the test data handles without
    // registration; variants() casts them back.
    const int base = int(PrintFontVariant::Base), heading = int(PrintFontVariant::Heading);
    const int small = int(PrintFontVariant::SmallItalic);
    QTest::newRow("base") << 50 << base << 50 << 400 << false;
    QTest::newRow("600") << 50 << int(PrintFontVariant::Weight600) << 50 << 600 << false;
    QTest::newRow("700") << 50 << int(PrintFontVariant::Weight700) << 50 << 700 << false;
    QTest::newRow("900") << 50 << int(PrintFontVariant::Weight900) << 50 << 900 << false;
    QTest::newRow("heading") << 50 << heading << 62 << 900 << false;
    QTest::newRow("italic") << 50 << int(PrintFontVariant::Italic) << 50 << 400 << true;
    QTest::newRow("small italic") << 50 << small << 40 << 400 << true;
    // Character heights are negative; the divisions truncate toward zero.
    QTest::newRow("heading of a character height") << -50 << heading << -62 << 900 << false;
    QTest::newRow("small italic of a character height") << -53 << small << -42 << 400 << true;
}

void PrintFontTest::variants()
{
    QFETCH(int, height);
    QFETCH(int, variant);
    QFETCH(int, variantHeight);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    // Starting from weight 400 and upright, the base and italic rows show that the weight is kept,
    // and the numbered weights that it is replaced.
    CPrintFontDesc desc = ScreenFont(height, "Times New Roman");
    const CPrintFontDesc made = ApplyVariant(desc, static_cast<PrintFontVariant>(variant));
    QCOMPARE(made.height, variantHeight);
    QCOMPARE(made.weight, weight);
    QCOMPARE(made.italic, italic);
    QCOMPARE(made.faceName, desc.faceName);
}

void PrintFontTest::mulDivRoundsHalvesAwayFromZero_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("result");
    // 12 points on a 96 dpi screen is 16 dots high; at 300 dpi, 50.
    QTest::newRow("12 points to 300 dpi") << -16 << 300 << 96 << -50;
    QTest::newRow("half up") << 12 << 300 << 96 << 38;  // 37.5
    QTest::newRow("half down, negative") << -12 << 300 << 96 << -38;
    QTest::newRow("below half") << 10 << 1 << 3 << 3;
    // The product, 6000000000, doesn't fit in 32 bits although the result does, so the
    // multiplication needs a wider type.
    QTest::newRow("no overflow in between") << 2000000000 << 3 << 4 << 1500000000;
}

void PrintFontTest::mulDivRoundsHalvesAwayFromZero()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, result);
    QCOMPARE(MulDiv(a, b, c), result);
}

// A fresh state has a default description but no font, and the optional stays empty until one is
// made. The second MakeDefaultFont() call must be ignored, so the height stays 50 rather than
// becoming 80.
void PrintFontTest::defaultIsMadeOnceAndOnlyWithoutAChoice()
{
    CPrintFontState state;
    QVERIFY(state.DefaultPending());
    QVERIFY(!state.Font());
    QCOMPARE(state.Description(), CPrintFontDesc{});

    state.MakeDefaultFont(50);
    CPrintFontDesc times = ScreenFont(50, "Times New Roman");
    times.pitchAndFamily = 0x10;
    QCOMPARE(state.Description(), times);
    QCOMPARE(state.Font(), std::optional<CPrintFontDesc>(times));
    QVERIFY(!state.DefaultPending());

    // A later print-out on another printer keeps the first default.
    state.MakeDefaultFont(80);
    QCOMPARE(state.Description().height, 50);
}

// Choose() takes the printer's resolution before the screen's: -16 * 300 / 96 = -50. The later
// MakeDefaultFont() must leave that description alone and still end with no default pending.
void PrintFontTest::choosingBeforeTheFirstPrintOutKeepsTheDefaultAway()
{
    CPrintFontState state;
    state.Choose(ScreenFont(-16, "DejaVu Sans"), 300, 96);
    QVERIFY(state.FontChosen());
    QCOMPARE(state.Description(), ScreenFont(-50, "DejaVu Sans"));

    state.MakeDefaultFont(50);
    QCOMPARE(state.Description(), ScreenFont(-50, "DejaVu Sans"));
    QVERIFY(!state.DefaultPending());
}

// The first print-out makes the default on its own, as nothing here calls MakeDefaultFont().
// Choosing at 600 dpi then scales -16 to -100, and the title's heading variant makes that -125,
// which shows that the second print-out builds its variants on the chosen font.
void PrintFontTest::choosingAfterAPrintOutReplacesTheDefault()
{
    CPrintFontState state;
    CKesDoc day;
    day.SetTitle("day.fg3");
    CRecordingCanvas first = PageCanvas(2850);
    PrintAnalysis(day, first, state);
    QCOMPARE(state.Description().faceName, std::string("Times New Roman"));

    state.Choose(ScreenFont(-16, "DejaVu Sans"), 600, 96);
    QCOMPARE(state.Font(), std::optional<CPrintFontDesc>(ScreenFont(-100, "DejaVu Sans")));
    CRecordingCanvas second = PageCanvas(2850);
    PrintAnalysis(day, second, state);
    const auto title = second.FindText("NUTRITIONAL  ANALYSIS");
    // Both the call and its recorded font are optional, so they are checked before the lines below
    // dereference them.
    QVERIFY(title && title->font);
    QCOMPARE(title->font->faceName, std::string("DejaVu Sans"));
    QCOMPARE(title->font->height, -125);
}

// Variants are derived from the description, which must therefore stay as it was. Were the heading
// written back, a second heading would grow from 62 to 77 instead of staying at 62.
void PrintFontTest::variantsReplaceTheFontNotTheDescription()
{
    CPrintFontState state;
    state.MakeDefaultFont(50);
    const CPrintFontDesc base = state.Description();
    CRecordingCanvas canvas = PageCanvas(2850);
    state.SelectVariant(canvas, PrintFontVariant::Heading);
    QCOMPARE(state.Description(), base);
    QCOMPARE(state.Font(), std::optional<CPrintFontDesc>(ApplyVariant(base, PrintFontVariant::Heading)));
    QCOMPARE(canvas.Calls().back().font, state.Font());

    // The plan print-out takes the font as the last variant left it.
    state.SelectCurrent(canvas);
    QCOMPARE(canvas.Calls().back().font->height, 62);
}

// With no font made, SelectCurrent() must record no font call at all, leaving the canvas with the
// font it already has.
void PrintFontTest::nothingIsSelectedBeforeAFontIsMade()
{
    const CPrintFontState state;
    CRecordingCanvas canvas = PageCanvas(2850);
    state.SelectCurrent(canvas);
    QCOMPARE(FontSelections(canvas), 0);
}

// Unlike the tests above, this one changes the program-wide PrintFont(), and the choice remains
// afterwards. The cancel step has to come first, because it expects that no font has been chosen
// yet.
void PrintFontTest::fontDialogCancelThenChoose()
{
    // The program's own state, as the menu command changes it.
    ProgramPrinter().setResolution(300);
    // This has to be a copy: a reference would compare the shared state with itself and pass
    // whatever cancelling did.
    const CPrintFontState before = PrintFont();
    {
        // The answerer is set up before the dialog opens, and its block ends before the next one
        // is created, so the two don't overlap. Checking for one answer proves that a dialog
        // appeared; without it, unchanged state would pass even if none had.
        ModalAnswerer<QFontDialog> cancel([](QFontDialog& dialog, int) { dialog.reject(); });
        ChoosePrinterFont(nullptr);
        QCOMPARE(cancel.Answered(), 1);
    }
    QCOMPARE(PrintFont().Description(), before.Description());
    QCOMPARE(PrintFont().Font(), before.Font());
    QVERIFY(!PrintFont().FontChosen());

    {
        ModalAnswerer<QFontDialog> choose([](QFontDialog& dialog, int) {
            QFont font("DejaVu Serif");
            font.setPointSize(12);
            font.setItalic(true);
            dialog.setCurrentFont(font);
            dialog.accept();
        });
        ChoosePrinterFont(nullptr);
        QCOMPARE(choose.Answered(), 1);
    }
    QVERIFY(PrintFont().FontChosen());
    // The screen's resolution varies with the machine, so the expected height is computed in the
    // same two rounded steps. At 96 dpi, 12 points (120 tenths, 720 to the inch) become 16 dots
    // and then -50. At 100 dpi they become 17 and then -51, while a single step would give -50.
    const int screenDpi = static_cast<int>(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    QCOMPARE(PrintFont().Description().height, MulDiv(-MulDiv(120, screenDpi, 720), 300, screenDpi));
    QCOMPARE(PrintFont().Description().faceName, std::string("DejaVu Serif"));
    QVERIFY(PrintFont().Description().italic);

    // The first print-out of the run now keeps the chosen font.
    CKesDoc day;
    CRecordingCanvas canvas = PageCanvas(2850);
    // No state is passed here, and the checks that follow read PrintFont(), so this covers the
    // print-out working on the program's own font.
    PrintAnalysis(day, canvas);
    QCOMPARE(PrintFont().Description().faceName, std::string("DejaVu Serif"));
    QVERIFY(!PrintFont().DefaultPending());
}

QTEST_MAIN(PrintFontTest)
#include "print_font_test.moc"
