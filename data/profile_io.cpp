// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/profile_io.h"

#include "data/atomic_file.h"
#include "data/descriptor.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ProfileBytes ReadProfileBytes(const std::string& path)
{
    // O_NONBLOCK: a FIFO under the settings name must not stall the program.
    CDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.IsOpen())
        return {errno == ENOENT || errno == ENOTDIR ? ProfileReadStatus::kMissing : ProfileReadStatus::kUnreadable, {}};
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return {ProfileReadStatus::kUnreadable, {}};

    // Read in pieces: a settings file is small, and every read starts afresh.
    std::string bytes;
    char chunk[4096];
    while (bytes.size() <= kMaxProfileBytes) {
        const ssize_t n = ::read(fd.Get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {ProfileReadStatus::kUnreadable, {}};
        if (n == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    if (bytes.size() > kMaxProfileBytes) {
        bytes.resize(kMaxProfileBytes);
        return {ProfileReadStatus::kTruncated, std::move(bytes)};
    }
    return {ProfileReadStatus::kComplete, std::move(bytes)};
}

bool ReplaceProfileBytes(const std::string& path, const std::string& bytes)
{
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, error);
        if (error)
            return false;
    }
    try {
        ReplaceFileAtomically(path, [&bytes](CByteStream& stream) { stream.Write(bytes.data(), bytes.size()); });
    } catch (const CFileException&) {
        return false;
    }
    return true;
}
