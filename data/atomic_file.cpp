#include "data/atomic_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void ThrowErrno(int error)
{
    throw CFileException(CFileException::CauseFromErrno(error), error);
}

std::filesystem::path ResolveTarget(const std::string& path)
{
    std::error_code error;
    std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::path(path) : target;
}

// The permissions the new file gets: the old file's, or a new file's.
mode_t CheckTarget(const std::filesystem::path& target)
{
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) {
        if (errno != ENOENT)
            ThrowErrno(errno);
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return 0666 & ~mask;
    }
    if (S_ISDIR(old.st_mode))
        throw CFileException(CFileException::accessDenied, EISDIR);
    if (!S_ISREG(old.st_mode))
        throw CFileException(CFileException::invalidFile, ENXIO);
    // rename() would replace a read-only file as readily as any other; the
    // mode bits count too because access() grants everything to root.
    if (::access(target.c_str(), W_OK) != 0 || (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw CFileException(CFileException::accessDenied, EACCES);
    return old.st_mode & 07777;
}

void SyncFolder(const std::filesystem::path& folder)
{
    const std::string name = folder.empty() ? std::string(".") : folder.string();
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // the rename is done; this only hastens its way to disk
        ::close(fd);
    }
}

}  // namespace

void ReplaceFileAtomically(const std::string& path, const std::function<void(CByteStream&)>& write)
{
    const std::filesystem::path target = ResolveTarget(path);
    const mode_t mode = CheckTarget(target);

    std::filesystem::path folder = target.parent_path();
    // Built piece by piece: g++ 12 warns falsely (-Wrestrict) on "." + name.
    std::string name(1, '.');
    name += target.filename().string();
    name += ".XXXXXX";
    std::string temporary = (folder / name).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        ThrowErrno(errno);
    CFile file;
    file.Attach(fd);
    try {
        if (::fchmod(fd, mode) != 0)
            ThrowErrno(errno);
        write(file);
        if (::fsync(fd) != 0)
            ThrowErrno(errno);
        file.Attach(-1);
        // A failing close can be the first sign of a full disk on some file systems.
        if (::close(fd) != 0)
            ThrowErrno(errno);
        if (::rename(temporary.c_str(), target.c_str()) != 0)
            ThrowErrno(errno);
    } catch (...) {
        file.Close();
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder);
}
