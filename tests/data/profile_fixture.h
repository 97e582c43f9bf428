// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder per test holding the settings file under test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

// Gives each test a new folder under the system's temporary directory and the path of one settings
// file, which does not exist until Store or the code under test writes it. Tests pass m_path to
// that code and compare Stored with the exact bytes they expect. Both paths are empty until SetUp
// has succeeded.
class ProfileFixture : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so it needs a writable buffer, and pattern holds
        // the real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "figurel-ini-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        m_path = (m_folder / "figurel.INI").string();
    }

    void TearDown() override
    {
        // With an error code, remove_all reports a failure here instead of throwing out of
        // TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    void Store(const std::string& text) const { Store(m_path, text); }

    static void Store(const std::string& path, const std::string& text)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }

    std::string Stored() const
    {
        // A missing file reads as an empty string, just like an empty one.
        std::ifstream in(m_path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Names in the folder, to see that no temporary file is left behind.
    std::size_t EntriesInFolder() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(m_folder),
                                                      std::filesystem::directory_iterator()));
    }

    std::filesystem::path m_folder;
    std::string m_path;
};
