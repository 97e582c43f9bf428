// Keeps a drawing test away from the user's settings and files: a folder of
// its own as the current directory, holding the settings file.
#pragma once

#include <QDir>
#include <QTemporaryDir>

class ScratchFolder {
public:
    ScratchFolder() : m_previous(QDir::currentPath())
    {
        qputenv("FIGUREL_INI", m_folder.filePath(QStringLiteral("figurel.INI")).toLocal8Bit());
        QDir::setCurrent(m_folder.path());
    }
    ~ScratchFolder() { QDir::setCurrent(m_previous); }

private:
    QTemporaryDir m_folder;
    QString m_previous;
};
