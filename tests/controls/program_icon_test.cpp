// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon and the toolbar's pictures: drawn at the size asked for
// rather than scaled from another size, the icon handed to the window system
// at the title bar and task list sizes, no icon for a command without one.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QtTest>

#include "controls/pictures/program_icon.h"
#include "controls/pictures/toolbar_images.h"
#include "res/menus/commands.h"

using namespace figurel::res;

namespace {

// The pixels alone, whatever screen density the picture was made for.
QImage Pixels(const QPixmap& pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

}  // namespace

class ProgramIconTest : public QObject {
    Q_OBJECT
private slots:
    void drawsTheProgramIconAtEachSize_data();
    void drawsTheProgramIconAtEachSize();
    void handsTheWindowSystemItsSizes();
    void drawsToolbarPicturesAtTheirShape();
    void leavesCommandsWithoutAPictureWithoutAnIcon();
};

void ProgramIconTest::drawsTheProgramIconAtEachSize_data()
{
    QTest::addColumn<int>("side");
    for (const int side : {16, 20, 32, 64, 72, 256})
        QTest::addRow("%d", side) << side;
}

void ProgramIconTest::drawsTheProgramIconAtEachSize()
{
    QFETCH(int, side);
    const QImage drawn = Pixels(ProgramIcon().pixmap(QSize(side, side)));
    QCOMPARE(drawn.size(), QSize(side, side));
    QCOMPARE(drawn, Pixels(DrawProgramIcon(side)));
}

void ProgramIconTest::handsTheWindowSystemItsSizes()
{
    QCOMPARE(ProgramIcon().availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
}

void ProgramIconTest::drawsToolbarPicturesAtTheirShape()
{
    const QIcon icon = ToolbarIcon(ID_FILE_SAVE);
    // A menu asks for 16 x 16: the picture keeps its 16 x 15.
    QCOMPARE(Pixels(icon.pixmap(QSize(16, 16))), Pixels(ToolbarImage(ID_FILE_SAVE, 1.0)));
    QCOMPARE(Pixels(icon.pixmap(QSize(32, 30))), Pixels(ToolbarImage(ID_FILE_SAVE, 2.0)));
    QCOMPARE(icon.actualSize(QSize(16, 16)), QSize(16, 15));
}

void ProgramIconTest::leavesCommandsWithoutAPictureWithoutAnIcon()
{
    QVERIFY(ToolbarIcon(ID_APP_EXIT).isNull());
    QVERIFY(!ToolbarIcon(ID_FILE_NEW).isNull());
}

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
