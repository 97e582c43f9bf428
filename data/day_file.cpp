// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/day_file.h"

#include <cerrno>
#include <new>
#include <string_view>

#include "data/archive.h"
#include "data/food_search.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

using namespace figurel::strings;

namespace {

// Reads, writes and changes day files, turning the exceptions of files and archives into a status
// that holds a message's string id. Saves run through UpdateFile, which hands a callback to
// UpdateFileAtomically and catches what it throws; the callback does the reading and storing
// through ReadDay and StoreDay. The same two work on memory for DayFileBytes and ReadDayFileBytes.
// The direction tells a refused read from a refused write, as the exception alone does not.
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
    // Reached by the causes that break above, which have no message of their own.
    return direction == Direction::reading ? kReadError : kWriteError;
}

// Only a generic archive failure gets the caller's message; any other cause means that the bytes
// are not in the expected form.
unsigned MessageFor(const CArchiveException& e, unsigned otherwise)
{
    return e.m_cause == CArchiveException::generic ? otherwise : kUnexpectedFormat;
}

void ReadDay(CByteStream& stream, CDay& day, std::size_t bufferSize = CArchive::kDefaultBufferSize)
{
    CArchive archive(stream, CArchive::load, bufferSize);
    day.Serialize(archive);
}

void StoreDay(const CDay& day, CByteStream& stream)
{
    CArchive archive(stream, CArchive::store);
    day.Store(archive);
    // Flushed here, so that the last buffered bytes are in the stream, and a failure to write them
    // is thrown, before the caller goes on.
    archive.Flush();
}

}  // namespace

std::string DayFileStatus::Message(const std::string& path) const
{
    return FormatMessage1(LoadString(messageId), path);
}

bool DayHasRoomFor(const CDay& day, std::size_t more)
{
    const std::size_t count = day.FoodCount();
    // The count is compared first because the subtraction is unsigned and would wrap for a day
    // already over the limit. Adding count and more instead could overflow for a huge more. Were
    // the limit 100, a day of 98 would take 2 more but not 3.
    return count <= CArchive::kMaxFoods && more <= CArchive::kMaxFoods - count;
}

std::string DayFullMessage()
{
    return FormatMessage1(LoadString(figurel::strings::kDayFull), std::to_string(CArchive::kMaxFoods));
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
    // Reached only after a failure: the meals read before it are dropped, so the caller gets an
    // empty day and never half of one.
    day.DeleteContents();
    return status;
}

DayFileStatus UpdateFile(const std::string& path, const FileUpdate& update)
{
    DayFileStatus status;
    try {
        UpdateFileAtomically(path, update);
    } catch (const CFileException& e) {
        status.messageId = MessageFor(e, Direction::writing);
    } catch (const CArchiveException& e) {
        status.messageId = MessageFor(e, kFailedToSave);
    } catch (const std::bad_alloc&) {
        status.messageId = kFailedToSave;
    }
    return status;
}

DayFileStatus WriteFileAtomically(const std::string& path, const std::function<void(CByteStream&)>& write)
{
    // The old bytes are ignored, as the file is written whole. write may run a second time if
    // another program makes the file meanwhile, so it must give the same bytes again.
    return UpdateFile(path, [&write](CByteStream*, CByteStream& out) { write(out); });
}

DayFileStatus WriteDayFile(const std::string& path, const CDay& day)
{
    return WriteFileAtomically(path, [&day](CByteStream& stream) { StoreDay(day, stream); });
}

DayFileStatus UpdateDayFile(const std::string& path, const std::function<void(CDay&)>& change)
{
    // A day that does not read is told as a read is, not as a failed save.
    unsigned readFailure = 0;
    const DayFileStatus status = UpdateFile(path, [&](CByteStream* old, CByteStream& out) {
        // A missing file cannot be changed, so it ends as file not found instead of being made.
        if (!old)
            throw CFileException(CFileException::fileNotFound, ENOENT);
        // Made inside the callback, so that a repeated call starts from the file's bytes and
        // change is not applied twice to one day.
        CDay day;
        try {
            // Cleared on each call, or a failure from an earlier one would hide the result of the
            // last.
            readFailure = 0;
            ReadDay(*old, day);
        } catch (const CFileException& e) {
            readFailure = MessageFor(e, Direction::reading);
            // Thrown on so that the save is given up and the old file stays; UpdateFile then makes
            // a write message of it, which readFailure overrides at the end.
            throw;
        } catch (const CArchiveException& e) {
            readFailure = MessageFor(e, kFailedToOpen);
            throw;
        }
        change(day);
        StoreDay(day, out);
    });
    return readFailure != 0 ? DayFileStatus{readFailure} : status;
}

DayFileStatus CreateDayFileIfAbsent(const std::string& path)
{
    // Thrown under the file's lock to leave a file that is there untouched.
    struct AlreadyThere {};
    try {
        return UpdateFile(path, [](CByteStream* old, CByteStream& out) {
            if (old)
                throw AlreadyThere{};
            StoreDay(CDay{}, out);
        });
    } catch (const AlreadyThere&) {
        // UpdateFile catches none of this type, so it comes through to here. A file already there
        // counts as success, with the same default status that a finished save returns.
        return {};
    }
}

void RemoveStaleDayTemporaries(const std::string& folder)
{
    // The pattern of the file dialogs, "*.fg3", gives the days' extension.
    const std::string extension = LowerCase(LoadString(kDayFilePattern).substr(1));
    RemoveStaleTemporaries(folder, [&extension](std::string_view name) {
        // Matches in either case, so A.FG3 is taken, while a name that is nothing but the
        // extension is not.
        return name.size() > extension.size() && LowerCase(name).ends_with(extension);
    });
}

std::string DayFileBytes(const CDay& day)
{
    CMemoryFile memory;
    StoreDay(day, memory);
    return memory.Bytes();
}

void ReadDayFileBytes(const std::string& bytes, CDay& day, std::size_t bufferSize)
{
    CMemoryFile memory(bytes);
    ReadDay(memory, day, bufferSize);
}

std::optional<CNutrients> LoadDayTotals(const std::string& path)
{
    CFile file;
    try {
        file.OpenForReading(path);
    } catch (const CFileException&) {
        // A file that does not open counts as a day with no foods, all zeros; one that opens but
        // does not read gives no value, so the caller can tell the two apart.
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
    return day.Totals().Day();
}
