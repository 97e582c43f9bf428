#include "data/profile_io.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class CDescriptor {
public:
    explicit CDescriptor(int fd) : m_fd(fd) {}
    ~CDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    // Closes now so that a failing close (a full disk on some file systems) is seen.
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A fresh name beside the target; O_EXCL makes a clash with a stale file fail
// instead of writing into it.
CDescriptor CreateTemporary(const std::string& target, std::string& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return CDescriptor(fd);
    }
    return CDescriptor(-1);
}

void SyncFolder(const std::filesystem::path& folder)
{
    const std::string name = folder.empty() ? std::string(".") : folder.string();
    CDescriptor fd(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen())
        ::fsync(fd.Get());  // the rename is done; this only hastens its way to disk
}

}  // namespace

ProfileBytes ReadProfileBytes(const std::string& path)
{
    // O_NONBLOCK: a FIFO under the settings name must not stall the program.
    CDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.IsOpen())
        return {errno == ENOENT || errno == ENOTDIR ? ProfileReadStatus::kMissing : ProfileReadStatus::kUnreadable, {}};
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return {ProfileReadStatus::kUnreadable, {}};

    std::string bytes(kMaxProfileBytes + 1, '\0');
    std::size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t n = ::read(fd.Get(), bytes.data() + size, bytes.size() - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {ProfileReadStatus::kUnreadable, {}};
        if (n == 0)
            break;
        size += static_cast<std::size_t>(n);
    }
    if (size > kMaxProfileBytes) {
        bytes.resize(kMaxProfileBytes);
        return {ProfileReadStatus::kTruncated, std::move(bytes)};
    }
    bytes.resize(size);
    return {ProfileReadStatus::kComplete, std::move(bytes)};
}

bool ReplaceProfileBytes(const std::string& path, const std::string& bytes)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // Renaming over a symbolic link would replace the link, not the file it names.
    fs::path target = fs::weakly_canonical(fs::path(path), error);
    if (error)
        target = path;

    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), error);
        if (error)
            return false;
    }

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return false;
    if (exists) {
        // rename() would replace a read-only file as readily as any other; the
        // mode bits are checked too because access() grants everything to root.
        if (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0 ||
            (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return false;
    }

    std::string temporaryName;
    CDescriptor temporary = CreateTemporary(target.string(), temporaryName);
    if (!temporary.IsOpen())
        return false;
    const bool written = WriteAll(temporary.Get(), bytes) &&
                         (!exists || ::fchmod(temporary.Get(), old.st_mode & 07777) == 0) &&
                         ::fsync(temporary.Get()) == 0;
    if (!temporary.Close() || !written || ::rename(temporaryName.c_str(), target.c_str()) != 0) {
        ::unlink(temporaryName.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}
