// SPDX-License-Identifier: GPL-3.0-or-later
// The day view's button pictures: every one at its size, drawn, in the
// sixteen display colours, and no two alike.
#include <QImage>
#include <QSet>
#include <QtTest>

#include <vector>

#include "controls/pictures/view_bitmaps.h"

namespace {
// Checks what ViewBitmapPixmap returns for the numbers in three lists, one list for each picture
// size. One test takes a number per table row and looks at the size, the see-through corners, the
// colours and whether something is drawn inside the edges; a second compares the pictures of all
// three lists in pairs. The last asks for numbers that are in none of the lists and expects null
// pixmaps.
const std::vector<int> kSquareIds = {134, 135, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147};
const std::vector<int> kWideIds = {153, 154, 155, 156, 162, 163};
const std::vector<int> kWideLowIds = {157, 158, 159, 160};
// These must be exactly black and white; the other pictures need at least three colours inside
// their edges.
const QSet<int> kMonochromeIds = {137, 138};

// The colours of a 16-colour display.
const QSet<QRgb> kDisplayColours = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// The colours of a picture's opaque pixels.
QSet<QRgb> OpaqueColours(const QImage& image)
{
    // The set holds whole values with alpha 255, the form qRgb gives, so they can be looked up in
    // kDisplayColours as they are.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                colours.insert(image.pixel(x, y));
    return colours;
}

// The pixels through which the view shows: the cut corners, and only they.
QList<QPoint> SeeThrough(const QImage& image)
{
    // Rows are scanned from the top and each from the left, and the points keep that order, which
    // an expected list has to follow.
    QList<QPoint> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255) {
                if (qAlpha(image.pixel(x, y)) == 0)
                    points.append(QPoint(x, y));
                else
                    points.append(QPoint(-1, -1));  // half see-through: never right
            }
    return points;
}
}  // namespace

class ViewBitmapsTest : public QObject {
    Q_OBJECT
private slots:
    void everyPicture_data();
    void everyPicture();
    void noTwoPicturesAlike();
    void otherNumbersHaveNoPicture();
};

void ViewBitmapsTest::everyPicture_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("size");
    const auto add = [](const std::vector<int>& ids, QSize size) {
        for (int id : ids)
            QTest::addRow("%d", id) << id << size;
    };
    add(kSquareIds, QSize(30, 30));
    add(kWideIds, QSize(29, 23));
    add(kWideLowIds, QSize(29, 21));
}

void ViewBitmapsTest::everyPicture()
{
    QFETCH(int, id);
    QFETCH(QSize, size);
    const QPixmap picture = ViewBitmapPixmap(id);
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.devicePixelRatio(), 1.0);

    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const int r = size.width() - 1, b = size.height() - 1;
    // For a 30 by 30 picture r and b are 29, so the points are (0, 0), (29, 0), (0, 29) and (29,
    // 29), in the scan order of SeeThrough.
    QCOMPARE(SeeThrough(image), (QList<QPoint>{{0, 0}, {r, 0}, {0, b}, {r, b}}));

    const QSet<QRgb> colours = OpaqueColours(image);
    for (QRgb colour : colours)
        QVERIFY2(kDisplayColours.contains(colour), qPrintable(QString::number(colour, 16)));
    const bool monochrome = kMonochromeIds.contains(id);
    // Equal sets demand that both colours occur, not merely that no third one does.
    if (monochrome)
        QCOMPARE(colours, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    // Inside the edges there is more than the plain face.
    const QImage inside = image.copy(QRect(QPoint(4, 4), size - QSize(8, 8)));
    QVERIFY(OpaqueColours(inside).size() >= (monochrome ? 2 : 3));
}

void ViewBitmapsTest::noTwoPicturesAlike()
{
    std::vector<int> ids = kSquareIds;
    ids.insert(ids.end(), kWideIds.begin(), kWideIds.end());
    ids.insert(ids.end(), kWideLowIds.begin(), kWideLowIds.end());
    // Starting j after i compares each pair once and no picture with itself: 23 pictures make 253
    // pairs.
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (std::size_t j = i + 1; j < ids.size(); ++j) {
            const QImage a = ViewBitmapPixmap(ids[i]).toImage();
            const QImage b = ViewBitmapPixmap(ids[j]).toImage();
            QVERIFY2(a.size() != b.size() || a != b, qPrintable(QStringLiteral("%1 and %2").arg(ids[i]).arg(ids[j])));
        }
}

void ViewBitmapsTest::otherNumbersHaveNoPicture()
{
    // These lie beside the lists or in their gaps: 133 and 148 flank the square pictures, 136 is
    // left out among them, and 161 falls between the low wide pictures and the last two of the
    // others.
    for (int id : {0, 133, 136, 148, 152, 161, 164})
        QVERIFY2(ViewBitmapPixmap(id).isNull(), qPrintable(QString::number(id)));
}

QTEST_MAIN(ViewBitmapsTest)
#include "view_bitmaps_test.moc"
