// The program's icon: drawn at exactly the size asked for (never scaled from
// another size), handed to the window system at the title bar and task list
// sizes, and greyed when disabled.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QtTest>

#include "app/app_icon.h"

class AppIconTest : public QObject {
    Q_OBJECT
private slots:
    void drawsEachSizeAtThatSize_data();
    void drawsEachSizeAtThatSize();
    void handsTheWindowSystemItsSizes();
    void greysTheDisabledIcon();
};

void AppIconTest::drawsEachSizeAtThatSize_data()
{
    QTest::addColumn<int>("side");
    for (const int side : {16, 20, 32, 64, 72, 256})
        QTest::addRow("%d", side) << side;
}

void AppIconTest::drawsEachSizeAtThatSize()
{
    QFETCH(int, side);
    const QIcon icon = ProgramIcon();
    const QImage drawn = icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage expected = DrawProgramIcon(side).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(drawn.size(), QSize(side, side));
    QCOMPARE(drawn, expected);
    // Asked again, the same picture.
    QCOMPARE(icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32), expected);
}

void AppIconTest::handsTheWindowSystemItsSizes()
{
    const QList<QSize> sizes = ProgramIcon().availableSizes();
    QCOMPARE(sizes, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
}

void AppIconTest::greysTheDisabledIcon()
{
    const QIcon icon = ProgramIcon();
    const QImage normal = icon.pixmap(QSize(32, 32), QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), normal.size());
    // The apple is red only while enabled.
    const QColor apple = normal.pixelColor(13, 12);
    QVERIFY2(apple.red() > 150 && apple.green() < 100, qPrintable(apple.name()));
    const QColor grey = disabled.pixelColor(13, 12);
    QVERIFY2(std::abs(grey.red() - grey.green()) < 40, qPrintable(grey.name()));
}

QTEST_MAIN(AppIconTest)
#include "app_icon_test.moc"
