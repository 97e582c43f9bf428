// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/dialog_test_support.h"

#include <QAbstractButton>
#include <QFile>

#include "controls/spin_button.h"

// Gives dialog tests a settings file in a temporary folder and drives dialogs with simulated
// clicks and keys. Install comes first, as it points FIGUREL_INI at the file that Store, Text and
// Remove work on. The checks are Qt Test macros, which on failure return only from the helper, so
// the calling case runs on.
void TestSettingsFile::Install()
{
    QVERIFY(m_folder.isValid());
    qputenv("FIGUREL_INI", QFile::encodeName(Path()));
}

void TestSettingsFile::Remove()
{
    QFile::remove(Path());
}

void TestSettingsFile::Store(const QByteArray& text)
{
    QFile file(Path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is flushed and closed when it goes out of scope, so the text is on disk once Store
    // returns.
    file.write(text);
}

QByteArray TestSettingsFile::Text() const
{
    QFile file(Path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Words(const char* spaced)
{
    return QString::fromUtf8(spaced).split(u' ');
}

void ClickSpin(CSpinButton* spin, bool up, int times)
{
    QVERIFY(spin);
    const int w = spin->width(), h = spin->height();
    // Aims at the middle of the wanted half: on a sideways spin 40 wide, up is at x = 30 and down
    // at 10.
    const QPoint point = spin->Orientation() == 1 ? QPoint(up ? w * 3 / 4 : w / 4, h / 2)
                                                  : QPoint(w / 2, up ? h / 4 : h * 3 / 4);
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(spin, Qt::LeftButton, {}, point);
}

void ClickButton(const CDialog& dialog, int id)
{
    auto* button = dialog.Item<QAbstractButton>(id);
    QVERIFY2(button, qPrintable(QStringLiteral("no button %1").arg(id)));
    QTest::mouseClick(button, Qt::LeftButton);
}

void CloseWithOk(CDialog& dialog)
{
    ClickButton(dialog, CDialog::IDOK);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(CDialog::IDOK));
}

void CloseWithEsc(CDialog& dialog)
{
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(CDialog::IDCANCEL));
}
