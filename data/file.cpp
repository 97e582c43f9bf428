// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Reads, writes and locks files at the descriptor level, and turns errno values into the causes a
// CFileException carries. Opening for reading first checks that the descriptor is a regular file,
// then takes a shared lock, and only then stores it in the CFile, so a failed open leaves the
// object as it was. A read may give fewer bytes than asked for, so ReadBytes repeats it until it
// gets 0 or reaches its limit, while CFile's Write repeats until every byte is out.
CFileException::CFileException(Cause cause, int osError)
    : std::runtime_error(std::strerror(osError)), m_cause(cause), m_osError(osError)
{
}

CFileException::Cause CFileException::CauseFromErrno(int error)
{
    switch (error) {
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    // Also what LockDescriptor leaves in errno when its wait runs out, so a locked file is
    // reported as denied.
    case EWOULDBLOCK:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
        return accessDenied;
    case EISDIR:
    case ENXIO:
    case ENODEV:
        return invalidFile;
    case EIO:
        return hardIO;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull;
    default:
        return generic;
    }
}

namespace {

// The files whose lock another held past a whole wait in this run. Each is
// waited for only once: a program that reads its settings many times must
// not stall each time a stranger holds their lock.
class CLocksHeldElsewhere {
public:
    bool Contains(const struct stat& file)
    {
        const std::lock_guard<std::mutex> guard(m_mutex);
        // Device and inode identify the file itself, so it is recognised under another path too.
        return m_files.count({file.st_dev, file.st_ino}) > 0;
    }
    void Add(const struct stat& file)
    {
        const std::lock_guard<std::mutex> guard(m_mutex);
        m_files.insert({file.st_dev, file.st_ino});
    }

private:
    std::mutex m_mutex;
    std::set<std::pair<dev_t, ino_t>> m_files;
};

CLocksHeldElsewhere& LocksHeldElsewhere()
{
    static CLocksHeldElsewhere files;
    return files;
}

}  // namespace

bool LockDescriptor(int fd, FileLock kind, std::chrono::steady_clock::time_point deadline)
{
    // Tried again and again rather than waited for, so that the wait has an
    // end; often enough that a lock given up is taken at once.
    constexpr std::chrono::milliseconds kRetry{1};
    // With LOCK_NB a held lock fails with EWOULDBLOCK instead of blocking, which lets the loop
    // check the deadline.
    const int operation = (kind == FileLock::shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    struct stat file {};
    const bool known = ::fstat(fd, &file) == 0;
    // A deadline of now still leaves one attempt, since the loop tries the lock before it looks at
    // the clock.
    if (known && LocksHeldElsewhere().Contains(file))
        deadline = std::chrono::steady_clock::now();
    for (;;) {
        if (::flock(fd, operation) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            if (known)
                LocksHeldElsewhere().Add(file);
            // Set again because the calls since flock may have changed errno, which the caller
            // reads.
            errno = EWOULDBLOCK;
            return false;
        }
        // The sleep is cut to the time left, so it does not aim past the deadline.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kRetry, deadline - now));
    }
}

std::string ReadBytes(CByteStream& stream, std::size_t limit)
{
    std::string bytes;
    char buffer[16 * 1024];
    while (bytes.size() < limit) {
        // Asks for no more than the limit leaves: with a limit of 20000, a full first read of
        // 16384 is followed by a request for 3616.
        const std::size_t n = stream.Read(buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    return bytes;
}

std::size_t CMemoryFile::Read(void* buffer, std::size_t size)
{
    // The position never passes the size, so the subtraction cannot wrap; at the end it gives 0.
    const std::size_t n = std::min(size, m_bytes.size() - m_position);
    std::memcpy(buffer, m_bytes.data() + m_position, n);
    m_position += n;
    return n;
}

void CMemoryFile::Write(const void* buffer, std::size_t size)
{
    // Appends at the end whatever the read position, which stays where it was.
    m_bytes.append(static_cast<const char*>(buffer), size);
}

CFile::~CFile()
{
    Close();
}

void CFile::OpenForReading(const std::string& path)
{
    // O_NONBLOCK keeps the open of a pipe without a writer from hanging before the type check
    // below can refuse it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw CFileException(CFileException::CauseFromErrno(errno), errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
        ::close(fd);
        throw CFileException(CFileException::invalidFile, error);
    }
    if (!LockDescriptor(fd, FileLock::shared)) {
        // Kept before close, which may overwrite errno.
        const int error = errno;
        ::close(fd);
        throw CFileException(CFileException::CauseFromErrno(error), error);
    }
    m_fd = fd;
}

std::size_t CFile::Read(void* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            throw CFileException(CFileException::CauseFromErrno(errno), errno);
    }
}

void CFile::Write(const void* buffer, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    while (size > 0) {
        const ssize_t n = ::write(m_fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw CFileException(CFileException::CauseFromErrno(errno), errno);
        }
        // A write may take only part of the bytes; the next round continues after them.
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
}

void CFile::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Makes a second Close, such as the destructor's, do nothing.
    m_fd = -1;
}
