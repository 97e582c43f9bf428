// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/local_path.h"

#include <filesystem>
#include <system_error>

QByteArray FullLocalPath(const QByteArray& path)
{
    // std::filesystem keeps a path's bytes as they are on this system.
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path.toStdString(), error);
    if (error)
        full = path.toStdString();
    std::string cleaned = full.lexically_normal().native();
    while (cleaned.size() > 1 && cleaned.back() == '/')
        cleaned.pop_back();
    return QByteArray::fromStdString(cleaned);
}
