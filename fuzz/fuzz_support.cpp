// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <system_error>

namespace {

// Gives fuzz targets an aborting check and throwaway files. The first ScratchPath call builds one
// static folder object, whose constructor makes the directory and whose destructor deletes it with
// its contents. Failures to make the folder or write a file go through Require.
class CScratchFolder {
public:
    CScratchFolder()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/figurel-fuzz-XXXXXX";
        // mkdtemp overwrites the six X's in place, so pattern names the real folder only after
        // this call.
        Require(::mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
        m_path = pattern;
    }
    ~CScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace

void Require(bool holds, const char* invariant)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", invariant);
        std::abort();
    }
}

std::string ScratchPath(std::string_view name)
{
    static const CScratchFolder folder;
    return (folder.Path() / name).string();
}

void WriteScratchFile(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing pushes out buffered bytes, so a failed open, write or flush shows up in this one
    // test.
    Require(static_cast<bool>(out.flush()), "the scratch file can be written");
}
