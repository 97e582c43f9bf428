// SPDX-License-Identifier: GPL-3.0-or-later
// A test with a folder of its own, made empty before it runs and removed
// after, named after the test so that tests running at once never meet.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

class ScratchFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        // One folder, not one for each "/" of a parameterised test's name,
        // so that TearDown leaves nothing behind.
        std::string name = std::string(testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
                           "-" + testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        m_dir = std::filesystem::temp_directory_path() / ("figurel-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        // Others may look in, as in a user's own folder.
        ::chmod(m_dir.c_str(), 0755);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    std::string Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
        return PathOf(name);
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The names the folder holds.
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::filesystem::path m_dir;
};
