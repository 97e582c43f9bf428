// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/socket_place.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// How often a lock that is held is tried again.
constexpr int kLockRetryMs = 10;

// Asks lstat, not stat, so a symbolic link is judged as itself and fails S_ISDIR. One group or
// other permission bit is enough to refuse: mode 0710 leaves 0010 after the mask.
bool IsPrivateFolder(const QByteArray& folder)
{
    struct stat status {};
    return ::lstat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

}  // namespace

QByteArray PrivateRuntimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // An unset or relative value fails the first test and falls through to the temporary folder.
    if (runtime.startsWith('/') && IsPrivateFolder(runtime))
        return runtime;
    return QFile::encodeName(QDir::tempPath()) + "/figurel-" + QByteArray::number(::geteuid());
}

QByteArray FolderOf(const QByteArray& path)
{
    // The minimum of 1 keeps the slash of a file in the root folder: "/run/a" gives "/run", while
    // "/a" has its slash at 0 and gives "/".
    return path.left(std::max<qsizetype>(1, path.lastIndexOf('/')));
}

bool MakePrivateFolder(const QByteArray& folder)
{
    ::mkdir(folder.constData(), S_IRWXU);
    // The result of mkdir is not needed: it also fails when the folder exists already, and this
    // check decides in both cases.
    return IsPrivateFolder(folder);
}

int LockWithin(const QByteArray& path, int milliseconds)
{
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return -1;
    for (const QDeadlineTimer deadline(milliseconds);; QThread::msleep(kLockRetryMs)) {
        // The lock lasts as long as the descriptor stays open, so the caller keeps it and closes
        // it to let go.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return fd;
        // The deadline is looked at only after a failed try, so 0 milliseconds still makes one
        // attempt.
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
            break;
    }
    ::close(fd);
    return -1;
}
