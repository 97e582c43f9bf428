// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh temporary folder for the files a benchmark reads and writes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class CBenchFolder {
public:
    // Throws std::filesystem::filesystem_error when no folder can be made.
    explicit CBenchFolder(std::string_view purpose);
    ~CBenchFolder();
    CBenchFolder(const CBenchFolder&) = delete;
    CBenchFolder& operator=(const CBenchFolder&) = delete;

    std::string PathOf(std::string_view name) const;

private:
    std::filesystem::path m_path;
};

// Replaces the file at path with bytes; throws std::runtime_error on failure.
void WriteWholeFile(const std::string& path, std::string_view bytes);
