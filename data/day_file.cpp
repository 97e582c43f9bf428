#include "data/day_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "data/archive.h"
#include "res/strings/string_table.h"

namespace {

enum : unsigned {
    kInvalidFilename = 61696,
    kFailedToOpen = 61697,
    kFailedToSave = 61698,
    kUnexpectedFormat = 61728,
    kFileNotFound = 61729,
    kDiskFull = 61730,
    kReadAccessDenied = 61731,
    kWriteAccessDenied = 61732,
    kReadError = 61733,
    kWriteError = 61734,
};

enum class Direction { reading, writing };

unsigned MessageFor(const CFileException& e, Direction direction)
{
    switch (e.m_cause) {
    case CFileException::fileNotFound:
    case CFileException::badPath:
        return kFileNotFound;
    case CFileException::accessDenied:
        return direction == Direction::reading ? kReadAccessDenied : kWriteAccessDenied;
    case CFileException::diskFull:
        return kDiskFull;
    case CFileException::generic:
    case CFileException::tooManyOpenFiles:
    case CFileException::invalidFile:
    case CFileException::hardIO:
        break;
    }
    return direction == Direction::reading ? kReadError : kWriteError;
}

unsigned MessageFor(const CArchiveException& e, unsigned otherwise)
{
    return e.m_cause == CArchiveException::generic ? otherwise : kUnexpectedFormat;
}

void ReadDay(CByteStream& stream, CDay& day)
{
    CArchive archive(stream, CArchive::load);
    day.Serialize(archive);
}

// The file a save replaces: the target of a link, so the link survives.
std::string ResolveTarget(const std::string& path)
{
    char resolved[PATH_MAX];
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode) && ::realpath(path.c_str(), resolved))
        return resolved;
    return path;
}

std::string DirectoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

[[noreturn]] void ThrowErrno()
{
    const int error = errno;
    throw CFileException(CFileException::CauseFromErrno(error), error);
}

// Creates the temporary file beside the target, with the target's
// permissions, or those a new file would get.
int CreateTemporaryBeside(const std::string& target, std::string& temporaryPath)
{
    struct stat info {};
    mode_t mode = 0;
    if (::stat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            throw CFileException(CFileException::accessDenied, EISDIR);
        // Replacing by rename would bypass the file's own protection.
        if (::access(target.c_str(), W_OK) != 0)
            ThrowErrno();
        mode = info.st_mode & 07777;
    } else {
        if (errno != ENOENT)
            ThrowErrno();
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    temporaryPath = DirectoryOf(target) + "/." + BaseNameOf(target) + ".XXXXXX";
    const int fd = ::mkstemp(temporaryPath.data());
    if (fd < 0)
        ThrowErrno();
    ::fchmod(fd, mode);
    return fd;
}

}  // namespace

std::string DayFileStatus::Message(const std::string& path) const
{
    return FormatMessage1(LoadString(messageId), path);
}

DayFileStatus ReadDayFile(const std::string& path, CDay& day)
{
    DayFileStatus status;
    try {
        CFile file;
        file.OpenForReading(path);
        ReadDay(file, day);
        return status;
    } catch (const CFileException& e) {
        status.messageId = MessageFor(e, Direction::reading);
    } catch (const CArchiveException& e) {
        status.messageId = MessageFor(e, kFailedToOpen);
    } catch (const std::bad_alloc&) {
        status.messageId = kFailedToOpen;
    }
    day.DeleteContents();
    return status;
}

DayFileStatus WriteFileAtomically(const std::string& path, const std::function<void(CByteStream&)>& write)
{
    DayFileStatus status;
    const std::string target = ResolveTarget(path);
    std::string temporary;
    CFile file;
    bool created = false;
    try {
        file.Attach(CreateTemporaryBeside(target, temporary));
        created = true;
        write(file);
        if (::fsync(file.Descriptor()) != 0)
            ThrowErrno();
        if (::close(file.Descriptor()) != 0) {
            file.Attach(-1);
            ThrowErrno();
        }
        file.Attach(-1);
        if (::rename(temporary.c_str(), target.c_str()) != 0)
            ThrowErrno();
        return status;
    } catch (const CFileException& e) {
        status.messageId = MessageFor(e, Direction::writing);
        if (!created && e.m_cause == CFileException::generic)
            status.messageId = kInvalidFilename;
    } catch (const CArchiveException& e) {
        status.messageId = MessageFor(e, kFailedToSave);
    } catch (const std::bad_alloc&) {
        status.messageId = kFailedToSave;
    }
    file.Close();
    if (created)
        ::unlink(temporary.c_str());
    return status;
}

DayFileStatus WriteDayFile(const std::string& path, const CDay& day)
{
    return WriteFileAtomically(path, [&day](CByteStream& stream) {
        CArchive archive(stream, CArchive::store);
        day.Store(archive);
        archive.Flush();
    });
}

std::optional<CNutrients> LoadDayTotals(const std::string& path)
{
    CFile file;
    try {
        file.OpenForReading(path);
    } catch (const CFileException&) {
        return CNutrients{};
    }
    CDay day;
    try {
        ReadDay(file, day);
    } catch (const CFileException&) {
        return std::nullopt;
    } catch (const CArchiveException&) {
        return std::nullopt;
    }
    return day.GetTotals();
}
