// SPDX-License-Identifier: GPL-3.0-or-later
// Scroll bars and toolbars painted in tiles look exactly as the style paints
// them whole: every size, position and state, and at other scales, where
// they are painted whole.
#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QScrollBar>
#include <QToolBar>
#include <QtTest>

#include "controls/tiled_painting_style.h"

// Paints the same widget twice into images, once under the style that CTiledPaintingStyle::LendTo
// gives it and once under its ordinary style, and requires the two images to be equal pixel for
// pixel. Each _data method fills the table whose rows QtTest feeds one at a time to the test of
// the same name. Scroll bars are rendered without being shown, while toolbars get their layout
// from a main window, so both windows must be exposed before their bars are compared.
class TiledPaintingStyleTest : public QObject {
    Q_OBJECT
private slots:
    void paintsWhatTheStylePaints_data();
    void paintsWhatTheStylePaints();
    void aToolBarLooksAsItDoes_data();
    void aToolBarLooksAsItDoes();
};

namespace {

QImage Picture(QWidget& widget, qreal scale = 1)
{
    // The image has size times scale pixels and carries the scale as its pixel ratio, so the
    // widget goes on painting in its own units: a 16 by 570 bar at 1.5 gives 24 by 855 pixels.
    QImage image(widget.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    // A new QImage holds uninitialised memory; without the fill, pixels that nobody paints could
    // differ by chance.
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

// A main window's toolbar, as wide as asked, with a button or two on it.
QToolBar* ToolBarOf(QMainWindow& window, int width, bool tiled)
{
    // The window is the bar's parent and deletes it, so the returned pointer is good only while
    // the window lives.
    auto* bar = new QToolBar(QStringLiteral("Toolbar"), &window);
    if (tiled)
        CTiledPaintingStyle::LendTo(*bar);
    bar->addAction(QStringLiteral("New"));
    bar->addSeparator();
    bar->addAction(QStringLiteral("Open"))->setEnabled(false);
    window.addToolBar(Qt::TopToolBarArea, bar);
    window.resize(width, 200);
    window.show();
    return bar;
}

void SetUp(QScrollBar& bar, int height, int value, bool sliderDown, bool enabled)
{
    bar.resize(16, height);
    // The range must come before the value, which is clamped to the range of the moment: under
    // QScrollBar's default maximum of 99, a value of 437 would become 99.
    bar.setRange(0, 1000);
    bar.setPageStep(120);
    bar.setValue(value);
    bar.setSliderDown(sliderDown);
    bar.setEnabled(enabled);
}

}  // namespace

void TiledPaintingStyleTest::paintsWhatTheStylePaints_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("sliderDown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<qreal>("scale");
    // Below one band, one band and a line, many bands with the slider on a
    // band's edge, and the list's own sizes.
    QTest::newRow("short") << 60 << 0 << false << true << 1.0;
    QTest::newRow("one band and a line") << 96 << 500 << false << true << 1.0;
    QTest::newRow("tall, at the top") << 570 << 0 << false << true << 1.0;
    QTest::newRow("tall, in the middle") << 570 << 437 << false << true << 1.0;
    QTest::newRow("tall, at the end") << 570 << 1000 << false << true << 1.0;
    QTest::newRow("tall, slider held") << 570 << 300 << true << true << 1.0;
    QTest::newRow("tall, disabled") << 570 << 300 << false << false << 1.0;
    QTest::newRow("screen height") << 1400 << 700 << false << true << 1.0;
    QTest::newRow("twice the scale") << 570 << 437 << false << true << 2.0;
    QTest::newRow("one and a half") << 570 << 437 << false << true << 1.5;
}

void TiledPaintingStyleTest::paintsWhatTheStylePaints()
{
    QFETCH(int, height);
    QFETCH(int, value);
    QFETCH(bool, sliderDown);
    QFETCH(bool, enabled);
    QFETCH(qreal, scale);
    QScrollBar whole(Qt::Vertical);
    QScrollBar tiled(Qt::Vertical);
    CTiledPaintingStyle::LendTo(tiled);
    // Without a style of its own the tiled bar would match the other whatever the tiling did, and
    // the test would prove nothing.
    QVERIFY(tiled.style() != whole.style());
    SetUp(whole, height, value, sliderDown, enabled);
    SetUp(tiled, height, value, sliderDown, enabled);
    QCOMPARE(Picture(tiled, scale), Picture(whole, scale));
}

void TiledPaintingStyleTest::aToolBarLooksAsItDoes_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("narrower than a tile") << 90;
    QTest::newRow("a tile and a pixel") << 96;
    QTest::newRow("a screen's width") << 1283;
}

void TiledPaintingStyleTest::aToolBarLooksAsItDoes()
{
    QFETCH(int, width);
    QMainWindow plain;
    QMainWindow tiledWindow;
    QToolBar* whole = ToolBarOf(plain, width, false);
    QToolBar* tiledBar = ToolBarOf(tiledWindow, width, true);
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QVERIFY(QTest::qWaitForWindowExposed(&tiledWindow));
    // A difference in layout is reported here as a size, before it could show up as two unequal
    // images.
    QCOMPARE(tiledBar->size(), whole->size());
    QCOMPARE(Picture(*tiledBar), Picture(*whole));
}

QTEST_MAIN(TiledPaintingStyleTest)
#include "tiled_painting_style_test.moc"
