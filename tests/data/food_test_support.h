// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the food and personal food database tests.
#pragma once

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "data/nutrients.h"

// The five values as an array, which test failures print readably.
inline std::array<std::int32_t, kNutrientCount> ValuesOf(const CNutrients& n)
{
    return {n[kWeight], n[kEnergy], n[kProtein], n[kCarbohydrate], n[kFat]};
}

// A file with given bytes in a fresh temporary folder, removed afterwards.
class CScratchFile {
public:
    explicit CScratchFile(std::string_view bytes)
    {
        static std::atomic<unsigned> s_serial{0};
        m_folder = std::filesystem::temp_directory_path() /
                   ("figurel-test-" + std::to_string(::getpid()) + "-" + std::to_string(s_serial++));
        std::filesystem::create_directories(m_folder);
        std::ofstream(Path(), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~CScratchFile() { std::filesystem::remove_all(m_folder); }
    CScratchFile(const CScratchFile&) = delete;
    CScratchFile& operator=(const CScratchFile&) = delete;

    std::string Path() const { return (m_folder / "userfood.txt").string(); }
    std::string Folder() const { return m_folder.string(); }

private:
    std::filesystem::path m_folder;
};
