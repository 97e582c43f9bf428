// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/atomic_file.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A temporary file untouched this long belongs to no save still writing it.
constexpr std::chrono::seconds kStaleTemporaryAge{60};
// What follows ".NAME." in a temporary file's name: six letters or digits.
constexpr std::size_t kTemporarySuffixLength = 6;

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

TargetFacts NewFileFacts(NewFileAccess access)
{
    if (access == NewFileAccess::ownerOnly)
        return {false, 0600, 0, 0, 0};
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return {false, 0666 & ~mask, 0, 0, 0};
}

// Refuses what may not be saved over; the facts of what may.
TargetFacts FactsOf(const std::filesystem::path& target, const struct stat& old)
{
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

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The target as it is once it is locked; its file is not open where there
// is no target yet.
struct LockedTarget {
    CFile file;
    TargetFacts facts;
    bool readable = false;
};

// Opens the target and takes its exclusive lock. A save that renamed a new
// file over it meanwhile is waited for, and then that file is locked.
void LockTarget(const std::filesystem::path& target, Clock::time_point deadline, NewFileAccess access,
                LockedTarget& locked)
{
    for (;;) {
        struct stat before {};
        if (::stat(target.c_str(), &before) != 0) {
            if (errno != ENOENT)
                ThrowErrno(errno);
            locked.facts = NewFileFacts(access);
            return;
        }
        // Refused before it is opened: a FIFO must not be waited on.
        FactsOf(target, before);
        int fd = ::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        locked.readable = fd >= 0;
        // A file its user may write but not read can still be replaced.
        if (fd < 0 && errno == EACCES)
            fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0 && errno != ENOENT)
            ThrowErrno(errno);
        if (fd >= 0) {
            locked.file.Attach(fd);
            if (!LockDescriptor(fd, FileLock::exclusive, deadline))
                ThrowErrno(errno);
            struct stat held {}, now {};
            if (::fstat(fd, &held) != 0)
                ThrowErrno(errno);
            if (::stat(target.c_str(), &now) == 0 && SameFile(held, now)) {
                locked.facts = FactsOf(target, held);
                return;
            }
            locked.file.Close();
        }
        if (Clock::now() >= deadline)
            ThrowErrno(EWOULDBLOCK);
    }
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

// The NAME of a name of the form ".NAME.XXXXXX"; nothing for other names.
std::optional<std::string_view> TargetOfTemporary(std::string_view name)
{
    if (name.size() < kTemporarySuffixLength + 3 || name.front() != '.' ||
        name[name.size() - kTemporarySuffixLength - 1] != '.')
        return std::nullopt;
    for (std::size_t i = name.size() - kTemporarySuffixLength; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return std::nullopt;
    }
    return name.substr(1, name.size() - kTemporarySuffixLength - 2);
}

// Removes the files of folder that isTemporary takes for temporary files of
// ours, untouched for minimumAge, owned by this user and not locked by a
// save still running (every save locks its temporary file first).
void SweepTemporaries(const std::filesystem::path& folder, const std::function<bool(std::string_view)>& isTemporary,
                      std::chrono::seconds minimumAge)
{
    const std::string name = folder.empty() ? std::string(".") : folder.string();
    DIR* dir = ::opendir(name.c_str());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporary(entry->d_name))
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            now - info.st_mtime >= minimumAge.count() && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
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
    for (std::size_t i = 0; i < kTemporarySuffixLength; ++i)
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

// A locked temporary file with a name, for file systems without unnamed
// ones; -1 with errno set when none can be made.
int OpenNamedTemporary(const std::filesystem::path& folder, const std::string& prefix, std::string& name)
{
    for (;;) {
        name = (folder / (prefix + std::string(kTemporarySuffixLength, 'X'))).string();
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        if (::flock(fd, LOCK_EX) != 0) {
            const int error = errno;
            ::close(fd);
            ::unlink(name.c_str());
            errno = error;
            return -1;
        }
        // Another save's sweep may have taken it for a dead save's before it
        // was locked, and removed it: then another one is made.
        struct stat held {}, named {};
        if (::fstat(fd, &held) == 0 && ::stat(name.c_str(), &named) == 0 && SameFile(held, named))
            return fd;
        ::close(fd);
    }
}

bool FileSystemLacksUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

bool FolderRefusesNewFiles(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

std::string DescriptorPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

// Gives the unnamed file fd a free temporary name in folder.
std::string NameUnnamedFile(int fd, const std::filesystem::path& folder, const std::string& prefix)
{
    const std::string source = DescriptorPath(fd);
    for (;;) {
        std::string temporary = RandomTemporaryName(folder, prefix);
        if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return temporary;
        if (errno != EEXIST)
            ThrowErrno(errno);
    }
}

// Gives a new file the target's name only where that is still free; false
// when another program made the file meanwhile.
bool NameNewFile(int fd, const std::string& temporary, const std::filesystem::path& target)
{
    if (temporary.empty()) {
        if (::linkat(AT_FDCWD, DescriptorPath(fd).c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno == EEXIST)
            return false;
        ThrowErrno(errno);
    }
    if (::link(temporary.c_str(), target.c_str()) == 0) {
        ::unlink(temporary.c_str());
        return true;
    }
    if (errno == EEXIST)
        return false;
    // A file system without hard links: the name is taken as a rename takes it.
    if (errno != EPERM && errno != EOPNOTSUPP)
        ThrowErrno(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        ThrowErrno(errno);
    return true;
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
// stands in untouched): the new bytes, made in memory first, are written over
// the old ones, which are put back should anything fail. Readers hold the
// lock shared, so none sees the file half-way.
void RewriteInPlace(const LockedTarget& locked, const FileUpdate& update)
{
    // The old bytes must be read to be put back.
    if (!locked.readable)
        throw CFileException(CFileException::accessDenied, EACCES);
    const int fd = locked.file.Descriptor();
    const std::string old = ReadAll(fd);
    CMemoryFile oldBytes(old);
    CMemoryFile contents;
    update(&oldBytes, contents);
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
}

enum class RenameOutcome { replaced, rewriteInstead, madeMeanwhile };

// The new bytes in a temporary file beside the target, renamed over it once
// they are on disk. The old file should be rewritten instead where the
// folder takes no new file or the new one could not have the old owner; a
// new file made meanwhile by another program has to be updated in its turn.
RenameOutcome ReplaceByRename(const std::filesystem::path& target, LockedTarget& locked, const FileUpdate& update)
{
    const TargetFacts& facts = locked.facts;
    const std::filesystem::path folder = target.parent_path();
    const std::string prefix = TemporaryPrefix(target);
    const std::string name = target.filename().string();
    SweepTemporaries(
        folder, [&name](std::string_view entry) { return TargetOfTemporary(entry) == name; }, std::chrono::seconds{0});

    // Unnamed, a temporary file dies with a save that is killed.
    int fd = OpenUnnamedFile(folder);
    std::string temporary;
    if (fd < 0 && FileSystemLacksUnnamedFiles(errno))
        fd = OpenNamedTemporary(folder, prefix, temporary);
    if (fd < 0) {
        if (facts.exists && FolderRefusesNewFiles(errno))
            return RenameOutcome::rewriteInstead;
        ThrowErrno(errno);
    }
    CFile file;
    file.Attach(fd);
    const auto discard = [&file, &temporary] {
        file.Close();
        if (!temporary.empty())
            ::unlink(temporary.c_str());
    };
    try {
        // Locked from the start, so that no other save takes it for one left
        // behind, and held until it is the target.
        if (::flock(fd, LOCK_EX) != 0)
            ThrowErrno(errno);
        // Only root may give a file away, and a group only to its members;
        // where that is refused, only a rewrite keeps the old owner.
        if (facts.exists && ::fchown(fd, facts.owner, facts.group) != 0) {
            if (errno != EPERM)
                ThrowErrno(errno);
            discard();
            return RenameOutcome::rewriteInstead;
        }
        // After fchown(), which clears the set-id bits.
        if (::fchmod(fd, facts.mode) != 0)
            ThrowErrno(errno);
        update(facts.exists ? &locked.file : nullptr, file);
        // Synced before it takes the name, so that closing cannot lose it.
        if (::fsync(fd) != 0)
            ThrowErrno(errno);
        if (!facts.exists) {
            if (!NameNewFile(fd, temporary, target)) {
                discard();
                return RenameOutcome::madeMeanwhile;
            }
        } else {
            if (temporary.empty())
                temporary = NameUnnamedFile(fd, folder, prefix);
            if (::rename(temporary.c_str(), target.c_str()) != 0)
                ThrowErrno(errno);
        }
    } catch (...) {
        discard();
        throw;
    }
    file.Close();
    locked.file.Close();
    SyncFolder(folder);
    return RenameOutcome::replaced;
}

}  // namespace

void UpdateFileAtomically(const std::string& path, const FileUpdate& update, NewFileAccess access)
{
    const std::filesystem::path target = ResolveTarget(path);
    const Clock::time_point deadline = Clock::now() + kLockWait;
    for (;;) {
        LockedTarget locked;
        LockTarget(target, deadline, access, locked);
        // A rename would leave the file's other names with the old bytes.
        if (locked.facts.exists && locked.facts.links > 1) {
            RewriteInPlace(locked, update);
            return;
        }
        switch (ReplaceByRename(target, locked, update)) {
        case RenameOutcome::replaced:
            return;
        case RenameOutcome::rewriteInstead:
            RewriteInPlace(locked, update);
            return;
        case RenameOutcome::madeMeanwhile:
            break;
        }
        if (Clock::now() >= deadline)
            ThrowErrno(EWOULDBLOCK);
    }
}

void RemoveStaleTemporaries(const std::string& folder, const std::function<bool(std::string_view name)>& isOurs)
{
    SweepTemporaries(
        folder,
        [&isOurs](std::string_view entry) {
            const std::optional<std::string_view> target = TargetOfTemporary(entry);
            return target && isOurs(*target);
        },
        kStaleTemporaryAge);
}

bool MakePrivateFolders(const std::filesystem::path& folder)
{
    std::error_code error;
    if (folder.empty() || std::filesystem::is_directory(folder, error))
        return true;
    const std::filesystem::path parent = folder.parent_path();
    if (parent != folder && !MakePrivateFolders(parent))
        return false;
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    return std::filesystem::is_directory(folder, error);
}
