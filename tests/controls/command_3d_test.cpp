// SPDX-License-Identifier: GPL-3.0-or-later
// The 3-D command button clicks by mouse and keyboard, only when enabled, and
// shows its state and picture.
#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalSpy>
#include <QtTest>

#include "controls/command_3d.h"

// Sends mouse clicks and key presses to a CCommand3D and counts its Click signals, then grabs the
// button into images and checks chosen pixels for the bevel and the picture. The _data slots fill
// the rows that the slots of the same name fetch by column name and type. Each test builds its own
// button, so no state passes between them.
class Command3DTest : public QObject {
    Q_OBJECT
private slots:
    void clicks_data();
    void clicks();
    void tabReachesItAndSpaceClicks();
    void bevelSinksWhilePressed();
    void pictureIsCentred_data();
    void pictureIsCentred();
};

void Command3DTest::clicks_data()
{
    QTest::addColumn<int>("key");  // 0: a mouse click
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    const std::pair<const char*, int> inputs[] = {
        {"mouse", 0}, {"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}};
    for (const auto& [name, key] : inputs) {
        // Each input gives two rows, so the same event must click once on an enabled button and
        // not at all on a disabled one.
        QTest::addRow("%s", name) << key << true << 1;
        QTest::addRow("%s, disabled", name) << key << false << 0;
    }
    QTest::newRow("another key") << int(Qt::Key_A) << true << 0;
}

void Command3DTest::clicks()
{
    QFETCH(int, key);
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    CCommand3D button(QStringLiteral("Use RDA"));
    button.resize(70, 20);
    button.setEnabled(enabled);
    QSignalSpy spy(&button, &CCommand3D::Click);
    // The middle of the 70 by 20 button is (35, 10), well clear of its edges.
    if (key == 0)
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(35, 10));
    else
        QTest::keyClick(&button, static_cast<Qt::Key>(key));
    QCOMPARE(spy.count(), clicks);
}

void Command3DTest::tabReachesItAndSpaceClicks()
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    auto* button = new CCommand3D(QStringLiteral("Use RDA"), &window);
    layout->addWidget(edit);
    layout->addWidget(button);
    window.show();
    window.activateWindow();
    // Qt reports a focus widget only for the active window, so the Tab step would fail if it ran
    // before activation.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    QSignalSpy spy(button, &CCommand3D::Click);
    // Sent to whatever holds the focus, not to the button directly, so the click depends on Tab
    // having worked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(spy.count(), 1);
}

void Command3DTest::bevelSinksWhilePressed()
{
    CCommand3D button(QStringLiteral("Use RDA"));
    button.resize(70, 20);
    const QImage raised = button.grab().toImage();
    button.setDown(true);
    const QImage sunk = button.grab().toImage();
    // Just inside the black outline: light when raised, dark when pushed in.
    QCOMPARE(raised.pixelColor(2, 2), QColor(Qt::white));
    // Light and dark swap corners: (1, 1) is near the top left, (67, 17) two pixels from the right
    // and bottom edges. 160 divides light from dark on qGray's scale of 0 to 255.
    QVERIFY(qGray(sunk.pixel(1, 1)) < 160);
    QVERIFY(qGray(raised.pixel(67, 17)) < 160);
    QVERIFY(qGray(sunk.pixel(67, 17)) > 160);
}

void Command3DTest::pictureIsCentred_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void Command3DTest::pictureIsCentred()
{
    QFETCH(bool, enabled);
    QPixmap picture(32, 32);
    picture.fill(Qt::red);
    CCommand3D button(QString{});
    button.SetPicture(picture);
    // Centring leaves (40 - 32) / 2 = 4 pixels at each side and (42 - 32) / 2 = 5 above and below,
    // so (5, 6) lies one pixel inside the picture's corner and (2, 2) outside it.
    button.resize(40, 42);
    button.setEnabled(enabled);
    const QImage image = button.grab().toImage();
    const QColor centre = image.pixelColor(20, 21);
    QCOMPARE(image.pixelColor(5, 6), centre);  // the picture reaches its corner
    QVERIFY(image.pixelColor(2, 2) != centre);  // and leaves the bevel alone
    // Enabled it shows as it is; disabled it is greyed out.
    QCOMPARE(centre == QColor(Qt::red), enabled);
    // Pure red has saturation 255, so below 60 little of the colour is left.
    if (!enabled)
        QVERIFY(centre.saturation() < 60);
}

QTEST_MAIN(Command3DTest)
#include "command_3d_test.moc"
