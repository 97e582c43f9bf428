// SPDX-License-Identifier: GPL-3.0-or-later
// The icon button of the banner and the about box: sized to twice the icon
// plus its frame and shadow, drawn as the icon inside a black frame with a
// dark grey shadow, and nothing at all without an icon.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "app/startup_dlg.h"
#include "res/dialogs/ids/startup_banner.h"
#include "controls/icon_button.h"
#include "controls/pictures/program_icon.h"

namespace {

const QColor kBackground(255, 255, 255);

QImage Drawn(const QIcon& icon, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    CIconButton::DrawItem(painter, size, icon);
    return image;
}

}  // namespace

class IconButtonTest : public QObject {
    Q_OBJECT
private slots:
    void keepsItsCornerAndTakesTheDoubledSize();
    void drawsFrameShadowAndIcon();
    void drawsNothingWithoutAnIcon();
};

void IconButtonTest::keepsItsCornerAndTakesTheDoubledSize()
{
    CStartupDlg banner(nullptr);
    QWidget* button = banner.GetDlgItem(figurel::ids::startup_banner::IDC_ICON);
    QVERIFY(button);
    const QPoint corner = button->pos();
    banner.InitDialog();
    QCOMPARE(button->pos(), corner);
    QCOMPARE(CIconButton::IconSize(*button), QSize(32, 32));
    QCOMPARE(button->size(), QSize(72, 72));
}

void IconButtonTest::drawsFrameShadowAndIcon()
{
    const QImage image = Drawn(ProgramIcon(), QSize(72, 72));
    const QColor black(0, 0, 0), shadow(64, 64, 64);
    // The frame's right and bottom lines lie at 72 - 5.
    for (const QPoint frame : {QPoint(0, 0), QPoint(67, 0), QPoint(0, 67), QPoint(67, 67), QPoint(30, 0)})
        QCOMPARE(image.pixelColor(frame), black);
    for (const QPoint right : {QPoint(68, 4), QPoint(71, 40), QPoint(40, 68), QPoint(4, 71), QPoint(71, 71)})
        QCOMPARE(image.pixelColor(right), shadow);
    // The shadow starts 4 pixels in; the corners before it keep the background.
    QCOMPARE(image.pixelColor(70, 1), kBackground);
    QCOMPARE(image.pixelColor(1, 70), kBackground);
    // The icon fills the inside: the apple's red near its middle.
    const QColor apple = image.pixelColor(30, 26);
    QVERIFY2(apple.red() > 150 && apple.green() < 100, qPrintable(apple.name()));
}

void IconButtonTest::drawsNothingWithoutAnIcon()
{
    const QImage image = Drawn(QIcon(), QSize(72, 72));
    QImage blank(image.size(), image.format());
    blank.fill(kBackground);
    QCOMPARE(image, blank);
}

QTEST_MAIN(IconButtonTest)
#include "icon_button_test.moc"
