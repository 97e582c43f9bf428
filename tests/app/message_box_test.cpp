// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message boxes: a caption and a close button only, wide
// enough for their caption.
#include <QMessageBox>
#include <QStyle>
#include <QtTest>

#include "app/document_manager.h"
#include "shell_fixture.h"

class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void messageBoxesFitTheirCaption_data();
    void messageBoxesFitTheirCaption();
};

void MessageBoxTest::messageBoxesFitTheirCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::addRow("none") << QString() << QStringLiteral("Calvane Figurel");
    QTest::addRow("a long caption") << QStringLiteral("A caption far longer than the short text below it, by far")
                                    << QStringLiteral("A caption far longer than the short text below it, by far");
}

void MessageBoxTest::messageBoxesFitTheirCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    ShellFolder folder;
    const auto app = StartProgram(QStringLiteral("-e"));
    QWidget& owner = *app->MainFrame();

    Qt::WindowFlags flags;
    QString title;
    int width = 0;
    int captionWidth = 0;
    ModalAnswerer<QMessageBox> answerer([&](QMessageBox& box, int) {
        flags = box.windowFlags();
        title = box.windowTitle();
        width = box.frameGeometry().width();
        QFont bold = QApplication::font();
        bold.setBold(true);
        // The caption, an icon and a close button beside it.
        captionWidth = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) +
                       3 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        box.accept();
    });
    QMessageBox(QMessageBox::NoIcon, caption, QStringLiteral("Meal is empty!"), QMessageBox::Ok, &owner).exec();

    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(title, shown);
    QVERIFY2(width > captionWidth, qPrintable(QStringLiteral("%1 <= %2").arg(width).arg(captionWidth)));
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
