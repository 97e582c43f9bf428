// SPDX-License-Identifier: GPL-3.0-or-later
// What the shell tests share: a folder of their own as the current
// directory, holding the settings file with every first-run answer stored
// and the day files of the test; the program started in-process; and the
// message boxes it asks, answered and remembered.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "app/kes_app.h"
#include "app/main_frame.h"
#include "tests/support/dialog_test_support.h"

// The day view asks nothing on its first run when these are stored.
inline const QByteArray kAnsweredSettings =
    "[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=1\n"
    "[NIP]\nF1=1800\nF2=50\nF3=200\nF4=40\nT1=2200\nT2=70\nT3=300\nT4=60\n"
    "[CalExp]\nCurrent Weight=180\n";

// Breakfast: food 0, 100 g, and food 27, amount 204; the other meals empty.
inline const QByteArray kExampleDay = QByteArray::fromHex(
    "0200" "ffff" "0000" "0500" "43466f6f64" "0000" "6400" "0180" "1b00" "cc00" "00000000000000000000");

class ShellFolder {
public:
    ShellFolder() : m_previous(QDir::currentPath())
    {
        qputenv("FIGUREL_INI", QFile::encodeName(SettingsPath()));
        // The journals of unsaved days too, so that none of one test is
        // offered to the next.
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("state"))));
        QDir::setCurrent(m_folder.path());
        StoreSettings(kAnsweredSettings);
    }
    ~ShellFolder() { QDir::setCurrent(m_previous); }
    ShellFolder(const ShellFolder&) = delete;
    ShellFolder& operator=(const ShellFolder&) = delete;

    QString SettingsPath() const { return m_folder.filePath(QStringLiteral("figurel.INI")); }
    QString FilePath(const QString& name) const { return m_folder.filePath(name); }

    QString Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(FilePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qWarning("could not write %s", qPrintable(name));
        return FilePath(name);
    }
    QByteArray Read(const QString& name) const
    {
        QFile file(FilePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void StoreSettings(const QByteArray& text) const { Write(QStringLiteral("figurel.INI"), text); }
    QByteArray Settings() const { return Read(QStringLiteral("figurel.INI")); }
    QString Setting(const char* section, const char* key) const
    {
        return QString::fromStdString(CProfileFile(SettingsPath().toStdString()).GetProfileString(section, key, "?"));
    }

private:
    QTemporaryDir m_folder;
    QString m_previous;
};

// Answers every message box with the next button of the list and keeps
// what each one said.
class MessageBoxAnswers {
public:
    explicit MessageBoxAnswers(QList<QMessageBox::StandardButton> buttons)
        : m_buttons(std::move(buttons)), m_answerer([this](QMessageBox& box, int count) {
              m_texts << box.text();
              const QMessageBox::StandardButton button = m_buttons.value(count - 1, QMessageBox::Cancel);
              QAbstractButton* clicked = box.button(button) ? box.button(button) : box.escapeButton();
              if (clicked)
                  clicked->click();
              else
                  box.reject();
          })
    {
    }
    const QStringList& Texts() const { return m_texts; }

private:
    QList<QMessageBox::StandardButton> m_buttons;
    QStringList m_texts;
    ModalAnswerer<QMessageBox> m_answerer;
};

// The program as main() starts it, without the event loop of main().
inline std::unique_ptr<CKesApp> StartProgram(const QString& commandLine)
{
    auto app = std::make_unique<CKesApp>();
    app->InitInstance(QFile::encodeName(commandLine));
    return app;
}

// A title as the window system shows it: "[*]" is "*" while modified.
inline QString ShownTitle(const QWidget& window)
{
    QString title = window.windowTitle();
    return title.replace(QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
}
