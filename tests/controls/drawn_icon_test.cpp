// SPDX-License-Identifier: GPL-3.0-or-later
// Icons drawn on request: each size drawn once and only when asked for, the
// picture's own size reported and painted centred, disabled pictures greyed.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "controls/pictures/drawn_icon.h"

namespace {

const QColor kRed(220, 20, 20);

// A red square as large as fits, counting the drawings it makes.
QIcon CountingSquare(int& drawings)
{
    return DrawnIcon(
        [&drawings](QSize size) {
            ++drawings;
            const int side = std::min(size.width(), size.height());
            QPixmap pixmap(side, side);
            pixmap.fill(kRed);
            return pixmap;
        },
        {QSize(16, 16), QSize(32, 32)});
}

}  // namespace

class DrawnIconTest : public QObject {
    Q_OBJECT
private slots:
    void drawsEachSizeOnceWhenAsked();
    void reportsThePicturesOwnSize();
    void paintsCentredInTheRectangle();
    void greysTheDisabledPicture();
};

void DrawnIconTest::drawsEachSizeOnceWhenAsked()
{
    int drawings = 0;
    const QIcon icon = CountingSquare(drawings);
    QCOMPARE(drawings, 0);
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
    QCOMPARE(drawings, 0);
    QCOMPARE(icon.pixmap(QSize(20, 20)).size(), QSize(20, 20));
    QCOMPARE(icon.pixmap(QSize(20, 20)).size(), QSize(20, 20));
    QCOMPARE(drawings, 1);
    QCOMPARE(icon.pixmap(QSize(48, 48)).size(), QSize(48, 48));
    QCOMPARE(drawings, 2);
    // A copy shares what was drawn.
    const QIcon copy = icon;
    QCOMPARE(copy.pixmap(QSize(48, 48)).size(), QSize(48, 48));
    QCOMPARE(drawings, 2);
}

void DrawnIconTest::reportsThePicturesOwnSize()
{
    int drawings = 0;
    const QIcon icon = CountingSquare(drawings);
    QCOMPARE(icon.actualSize(QSize(30, 20)), QSize(20, 20));
    QCOMPARE(icon.pixmap(QSize(30, 20)).size(), QSize(20, 20));
    QVERIFY(icon.pixmap(QSize(0, 0)).isNull());
}

void DrawnIconTest::paintsCentredInTheRectangle()
{
    int drawings = 0;
    const QIcon icon = CountingSquare(drawings);
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        icon.paint(&painter, image.rect());
    }
    // A 20-pixel square in the middle of a 40 x 20 rectangle.
    QCOMPARE(image.pixelColor(10, 10), kRed);
    QCOMPARE(image.pixelColor(29, 10), kRed);
    QCOMPARE(image.pixelColor(9, 10), QColor(Qt::white));
    QCOMPARE(image.pixelColor(30, 10), QColor(Qt::white));
}

void DrawnIconTest::greysTheDisabledPicture()
{
    int drawings = 0;
    const QIcon icon = CountingSquare(drawings);
    const QColor normal = icon.pixmap(QSize(16, 16), QIcon::Normal).toImage().pixelColor(8, 8);
    const QColor disabled = icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage().pixelColor(8, 8);
    QCOMPARE(normal, kRed);
    QVERIFY2(std::abs(disabled.red() - disabled.green()) < 40, qPrintable(disabled.name()));
    QCOMPARE(drawings, 1);
}

QTEST_MAIN(DrawnIconTest)
#include "drawn_icon_test.moc"
