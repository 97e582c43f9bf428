// SPDX-License-Identifier: GPL-3.0-or-later
// File > Print Setup sets the program's printer up and prints nothing: its
// confirming button says so, and what is chosen there is what later prints use.
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

#include "controls/program_printer.h"
#include "res/menus/commands.h"
#include "shell_fixture.h"

class PrintSetupTest : public QObject {
    Q_OBJECT
private slots:
    void setupConfirmsWithoutSayingPrint();
};

void PrintSetupTest::setupConfirmsWithoutSayingPrint()
{
    ShellFolder folder;
    const auto app = StartProgram(QStringLiteral("-e"));
    QStringList labels;
    QPrinter* chosen = nullptr;
    ModalAnswerer<QPrintDialog> answerer([&](QPrintDialog& setup, int) {
        for (auto* buttons : setup.findChildren<QDialogButtonBox*>())
            if (QPushButton* confirm = buttons->button(QDialogButtonBox::Ok))
                labels << confirm->text();
        chosen = setup.printer();
        setup.reject();
    });
    QVERIFY(app->MainFrame()->Router().Dispatch(figurel::res::ID_FILE_PRINT_SETUP));
    QVERIFY(!labels.isEmpty());
    for (const QString& label : labels)
        QVERIFY2(!label.contains(QStringLiteral("Print"), Qt::CaseInsensitive), qPrintable(label));
    QCOMPARE(chosen, &ProgramPrinter());
}

QTEST_MAIN(PrintSetupTest)
#include "print_setup_test.moc"
