// What the calculator dialog tests share: a settings file of their own, and
// opening a dialog and clicking its spins as a user would.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>

#include "controls/spin_button.h"
#include "data/profile_file.h"

class TestSettingsFile {
public:
    // Points FIGUREL_INI at a file in a folder of our own.
    void Install()
    {
        QVERIFY(m_folder.isValid());
        qputenv("FIGUREL_INI", QFile::encodeName(Path()));
    }
    QString Path() const { return m_folder.filePath(QStringLiteral("figurel.INI")); }
    // A path whose folder does not exist, so every write to it fails.
    QString UnwritablePath() const { return m_folder.filePath(QStringLiteral("missing/figurel.INI")); }
    QString UnwritableFolder() const { return m_folder.filePath(QStringLiteral("missing")); }

    void Remove() { QFile::remove(Path()); }
    void Store(const QByteArray& text)
    {
        QFile file(Path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // The file's bytes; empty when there is no file.
    QByteArray Text() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A stored integer, or kAbsent when the key is not there.
    int Int(const char* section, const char* key) const
    {
        return CProfileFile(Path().toStdString()).GetProfileInt(section, key, kAbsent);
    }

    static constexpr int kAbsent = -99999;

private:
    QTemporaryDir m_folder;
};

// Constructs the dialog and shows it, which runs its OnInitDialog.
template <class Dialog>
std::unique_ptr<Dialog> OpenDialog()
{
    auto dialog = std::make_unique<Dialog>();
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        qWarning("dialog window not exposed");
    return dialog;
}

// Clicks the upper (up) or lower (down) half of a spin button.
inline void ClickSpin(CSpinButton* spin, bool up, int times = 1)
{
    QVERIFY(spin);
    const QPoint point(spin->width() / 2, up ? spin->height() / 4 : spin->height() * 3 / 4);
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(spin, Qt::LeftButton, {}, point);
}
