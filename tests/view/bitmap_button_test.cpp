// SPDX-License-Identifier: GPL-3.0-or-later
// The picture buttons of the day view: sized to their picture, showing only
// it, pushed in while pressed, and clicked by mouse, by their Alt+letter or
// by Space once Tab has reached them.
#include <QSignalSpy>
#include <QtTest>

#include "controls/pictures/view_bitmaps.h"
#include "tests/view/scratch_folder.h"
#include "view/bitmap_button.h"

// Checks the picture button on its own and then in a window with a second button, where shortcuts,
// focus and Tab have an effect. The drawing tests compare images taken through Shown, which needs
// no visible window. The clicking test needs an active one, and counts the clicks with a signal
// spy as it goes from the shortcut to the mouse and on to Space.
class BitmapButtonTest : public QObject {
    Q_OBJECT
private slots:
    void takesThePicturesSize();
    void showsOnlyThePicture();
    void pressedShiftsThePicture();
    void clicks_data();
    void clicks();

private:
    // QImage takes two images of different formats as unequal, so both sides of a comparison are
    // brought to one format first.
    static QImage Shown(CBitmapButton& button) { return button.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    ScratchFolder m_folder;
};

void BitmapButtonTest::takesThePicturesSize()
{
    CBitmapButton button(ViewBitmapPixmap(kNormalOrderActive), QStringLiteral("&Normal"));
    QCOMPARE(button.size(), QSize(29, 23));
    // A new picture must change the actual size as well as the hint: the height goes from 23 to
    // 21.
    button.SetPicture(ViewBitmapPixmap(kNormalOrderActiveLow));
    QCOMPARE(button.size(), QSize(29, 21));
    QCOMPARE(button.sizeHint(), QSize(29, 21));
    QCOMPARE(button.Picture().toImage(), ViewBitmapPixmap(kNormalOrderActiveLow).toImage());
}

void BitmapButtonTest::showsOnlyThePicture()
{
    const QPixmap picture = ViewBitmapPixmap(kGlobalSearchPicture);
    CBitmapButton withCaption(picture, QStringLiteral("&Global"));
    CBitmapButton without(picture);
    QCOMPARE(Shown(withCaption), Shown(without));
    // The caption is not drawn but has to be kept, since Qt takes the Alt+letter shortcut from the
    // letter after the ampersand.
    QCOMPARE(withCaption.text(), QStringLiteral("&Global"));
}

void BitmapButtonTest::pressedShiftsThePicture()
{
    CBitmapButton button(ViewBitmapPixmap(kSortAscendingIdle));
    const QImage released = Shown(button);
    button.setDown(true);
    const QImage pressed = Shown(button);
    // Pixel (0, 0) of the released button is expected at (1, 1) of the pressed one. The last row
    // and column move out of sight, so the area compared is one pixel smaller each way.
    const QRect moved(QPoint(1, 1), released.size() - QSize(1, 1));
    QCOMPARE(pressed.copy(moved), released.copy(QRect(QPoint(0, 0), moved.size())));
    // A picture of one colour throughout would pass the comparison above without having moved;
    // this rules that out.
    QVERIFY(pressed != released);
}

void BitmapButtonTest::clicks_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Alt+N") << "&Normal" << QKeySequence(Qt::ALT | Qt::Key_N) << true << 1;
    QTest::newRow("Alt+L") << "&Local" << QKeySequence(Qt::ALT | Qt::Key_L) << true << 1;
    QTest::newRow("another letter") << "&Normal" << QKeySequence(Qt::ALT | Qt::Key_R) << true << 0;
    // Qt does not trigger the shortcut of a hidden button, so even the right letter gives no
    // click.
    QTest::newRow("hidden") << "&Global" << QKeySequence(Qt::ALT | Qt::Key_G) << false << 0;
}

void BitmapButtonTest::clicks()
{
    QFETCH(QString, caption);
    QFETCH(QKeySequence, keys);
    QFETCH(bool, shown);
    QFETCH(int, clicks);
    QWidget window;
    window.resize(100, 60);
    auto* button = new CBitmapButton(ViewBitmapPixmap(kNormalOrderIdle), caption, &window);
    auto* other = new CBitmapButton(ViewBitmapPixmap(kReverseOrderIdle), QString(), &window);
    // The first button is 29 pixels wide at the left edge, so at 40 the two do not overlap and the
    // mouse click below meets the right one.
    other->move(40, 0);
    button->setVisible(shown);
    window.show();
    window.activateWindow();
    // Shortcuts and focus work only in the active window, so no key may be sent before this.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QSignalSpy spy(button, &QAbstractButton::clicked);
    QTest::keySequence(&window, keys);
    QTest::qWait(200);  // a shortcut's click is animated
    QCOMPARE(spy.count(), clicks);

    if (shown) {
        // Showing the window may have given the first button the focus; moving it away makes the
        // next image truly one without the mark.
        other->setFocus();
        const QImage unfocused = Shown(*button);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(spy.count(), clicks + 1);
        // A click gives it the focus and its mark; so does Tab, and Space
        // presses it.
        QVERIFY(button->hasFocus());
        QVERIFY(Shown(*button) != unfocused);
        // With only two buttons to go through, Tab leads to the other one and Backtab returns to
        // the first.
        QTest::keyClick(&window, Qt::Key_Tab);
        QVERIFY(other->hasFocus());
        QTest::keyClick(&window, Qt::Key_Backtab);
        QVERIFY(button->hasFocus());
        QVERIFY(Shown(*button) != unfocused);
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(spy.count(), clicks + 2);
    }
}

QTEST_MAIN(BitmapButtonTest)
#include "bitmap_button_test.moc"
