// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/atomic_file.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void ThrowErrno(int error)
{
    throw CFileException(CFileException::CauseFromErrno(error), error);
}

// The file path names: symbolic links followed to their end, a dangling one
// included, so that saving through a link writes the file it names.
std::filesystem::path ResolveTarget(const std::string& path)
{
    std::filesystem::path target = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!std::filesystem::is_symlink(target, error))
            break;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error)
            break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
    return error ? target : resolved;
}

// What the saved file must keep of the old one; a new file gets the mode a
// new file gets.
struct TargetFacts {
    bool exists = false;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    nlink_t links = 0;
};

TargetFacts CheckTarget(const std::filesystem::path& target)
{
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) {
        if (errno != ENOENT)
            ThrowErrno(errno);
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return {false, 0666 & ~mask, 0, 0, 0};
    }
    if (S_ISDIR(old.st_mode))
        throw CFileException(CFileException::accessDenied, EISDIR);
    if (!S_ISREG(old.st_mode))
        throw CFileException(CFileException::invalidFile, ENXIO);
    // rename() would replace a read-only file as readily as any other; the
    // mode bits count too because access() grants everything to root.
    if (::access(target.c_str(), W_OK) != 0 || (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw CFileException(CFileException::accessDenied, EACCES);
    return {true, old.st_mode & 07777, old.st_uid, old.st_gid, old.st_nlink};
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

// Where a temporary file of the save gets its name: ".NAME.XXXXXX".
std::string TemporaryPrefix(const std::filesystem::path& target)
{
    // Built piece by piece: g++ 12 warns falsely (-Wrestrict) on "." + name.
    std::string prefix(1, '.');
    prefix += target.filename().string();
    prefix += '.';
    return prefix;
}

bool IsTemporaryName(const std::string& name, const std::string& prefix)
{
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Every save holds a lock on its temporary file until it is done, so one
// that can be locked was left by a save that died: it is removed.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& prefix)
{
    const std::string name = folder.empty() ? std::string(".") : folder.string();
    DIR* dir = ::opendir(name.c_str());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryName(entry->d_name, prefix))
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// A name for a temporary file that is free now.
std::string RandomTemporaryName(const std::filesystem::path& folder, const std::string& prefix)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random(std::random_device{}());
    std::string name = prefix;
    for (int i = 0; i < 6; ++i)
        name += kLetters[random() % (sizeof kLetters - 1)];
    return (folder / name).string();
}

// An unnamed file in folder, where the file system has them and the
// descriptor can be given a name later; -1 with errno set otherwise.
int OpenUnnamedFile(const std::filesystem::path& folder)
{
    if (::access("/proc/self/fd", X_OK) != 0) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const std::string name = folder.empty() ? std::string(".") : folder.string();
    return ::open(name.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}

bool FileSystemLacksUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

bool FolderRefusesNewFiles(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// Gives the unnamed file fd a free temporary name in folder.
std::string NameUnnamedFile(int fd, const std::filesystem::path& folder, const std::string& prefix)
{
    const std::string source = "/proc/self/fd/" + std::to_string(fd);
    for (;;) {
        std::string temporary = RandomTemporaryName(folder, prefix);
        if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return temporary;
        if (errno != EEXIST)
            ThrowErrno(errno);
    }
}

void WriteAllAt(int fd, const std::string& bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ThrowErrno(n < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(n);
    }
}

void ReplaceContents(int fd, const std::string& bytes)
{
    WriteAllAt(fd, bytes);
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0)
        ThrowErrno(errno);
}

std::string ReadAll(int fd)
{
    std::string bytes;
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowErrno(errno);
        if (n == 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// The file keeps its identity (its other names, its owner, the folder it
// stands in untouched): the new day is written over the old one, which is
// put back should anything fail.
void RewriteInPlace(const std::filesystem::path& target, const std::function<void(CByteStream&)>& write)
{
    CMemoryFile contents;
    write(contents);
    CFile file;
    file.Attach(::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    if (file.Descriptor() < 0)
        ThrowErrno(errno);
    const int fd = file.Descriptor();
    const std::string old = ReadAll(fd);
    try {
        ReplaceContents(fd, contents.Bytes());
    } catch (...) {
        try {
            ReplaceContents(fd, old);
        } catch (const CFileException&) {
            // The first failure is the one to report.
        }
        throw;
    }
    file.Close();
}

// The new day in a temporary file beside the target, renamed over it once
// it is on disk. False when the old file should be rewritten instead: the
// folder takes no new file, or the new one could not have the old owner.
bool ReplaceByRename(const std::filesystem::path& target, const TargetFacts& facts,
                     const std::function<void(CByteStream&)>& write)
{
    const std::filesystem::path folder = target.parent_path();
    const std::string prefix = TemporaryPrefix(target);
    RemoveStaleTemporaries(folder, prefix);

    // Unnamed, a temporary file dies with a save that is killed.
    int fd = OpenUnnamedFile(folder);
    const bool unnamed = fd >= 0;
    std::string temporary;
    if (!unnamed && FileSystemLacksUnnamedFiles(errno)) {
        temporary = (folder / (prefix + "XXXXXX")).string();
        fd = ::mkstemp(temporary.data());
    }
    if (fd < 0) {
        if (facts.exists && FolderRefusesNewFiles(errno))
            return false;
        ThrowErrno(errno);
    }
    CFile file;
    file.Attach(fd);
    try {
        if (::flock(fd, LOCK_EX) != 0)
            ThrowErrno(errno);
        // Only root may give a file away, and a group only to its members;
        // where that is refused, only a rewrite keeps the old owner.
        if (facts.exists && ::fchown(fd, facts.owner, facts.group) != 0) {
            if (errno != EPERM)
                ThrowErrno(errno);
            file.Close();
            if (!temporary.empty())
                ::unlink(temporary.c_str());
            return false;
        }
        // After fchown(), which clears the set-id bits.
        if (::fchmod(fd, facts.mode) != 0)
            ThrowErrno(errno);
        write(file);
        if (::fsync(fd) != 0)
            ThrowErrno(errno);
        if (unnamed)
            temporary = NameUnnamedFile(fd, folder, prefix);
        // Renamed while still locked, so that no other save takes it for
        // one left behind; synced already, so closing cannot lose it.
        if (::rename(temporary.c_str(), target.c_str()) != 0)
            ThrowErrno(errno);
    } catch (...) {
        file.Close();
        if (!temporary.empty())
            ::unlink(temporary.c_str());
        throw;
    }
    file.Close();
    SyncFolder(folder);
    return true;
}

}  // namespace

void ReplaceFileAtomically(const std::string& path, const std::function<void(CByteStream&)>& write)
{
    const std::filesystem::path target = ResolveTarget(path);
    const TargetFacts facts = CheckTarget(target);
    // A rename would leave the file's other names with the old day.
    if (facts.exists && facts.links > 1) {
        RewriteInPlace(target, write);
        return;
    }
    if (!ReplaceByRename(target, facts, write))
        RewriteInPlace(target, write);
}
