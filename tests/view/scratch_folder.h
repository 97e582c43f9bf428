// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a view test away from the user's settings and files: a folder of
// its own as the current directory, holding the settings file.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class ScratchFolder {
public:
    ScratchFolder() : m_previous(QDir::currentPath())
    {
        qputenv("FIGUREL_INI", QFile::encodeName(SettingsPath()));
        QDir::setCurrent(m_folder.path());
    }
    ~ScratchFolder() { QDir::setCurrent(m_previous); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    QString SettingsPath() const { return m_folder.filePath(QStringLiteral("figurel.INI")); }
    QString FilePath(const QString& name) const { return m_folder.filePath(name); }

    void Write(const QString& name, const QByteArray& text) const
    {
        QFile file(FilePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    void StoreSettings(const QByteArray& text) const { Write(QStringLiteral("figurel.INI"), text); }
    QByteArray Settings() const
    {
        QFile file(SettingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_folder;
    QString m_previous;
};
