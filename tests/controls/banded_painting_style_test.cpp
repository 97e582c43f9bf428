// SPDX-License-Identifier: GPL-3.0-or-later
// Scroll bars painted in bands look exactly as the style paints them whole:
// every size, position and state, and at other scales, where they are
// painted whole.
#include <QImage>
#include <QScrollBar>
#include <QtTest>

#include "controls/banded_painting_style.h"

class BandedPaintingStyleTest : public QObject {
    Q_OBJECT
private slots:
    void paintsWhatTheStylePaints_data();
    void paintsWhatTheStylePaints();
};

namespace {

QImage Picture(QScrollBar& bar, qreal scale)
{
    QImage image(bar.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::magenta);
    bar.render(&image);
    return image;
}

void SetUp(QScrollBar& bar, int height, int value, bool sliderDown, bool enabled)
{
    bar.resize(16, height);
    bar.setRange(0, 1000);
    bar.setPageStep(120);
    bar.setValue(value);
    bar.setSliderDown(sliderDown);
    bar.setEnabled(enabled);
}

}  // namespace

void BandedPaintingStyleTest::paintsWhatTheStylePaints_data()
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

void BandedPaintingStyleTest::paintsWhatTheStylePaints()
{
    QFETCH(int, height);
    QFETCH(int, value);
    QFETCH(bool, sliderDown);
    QFETCH(bool, enabled);
    QFETCH(qreal, scale);
    QScrollBar whole(Qt::Vertical);
    QScrollBar banded(Qt::Vertical);
    CBandedPaintingStyle::LendTo(banded);
    QVERIFY(banded.style() != whole.style());
    SetUp(whole, height, value, sliderDown, enabled);
    SetUp(banded, height, value, sliderDown, enabled);
    QCOMPARE(Picture(banded, scale), Picture(whole, scale));
}

QTEST_MAIN(BandedPaintingStyleTest)
#include "banded_painting_style_test.moc"
