// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and saving day files (.fg3), with the messages users see.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "data/archive.h"
#include "data/atomic_file.h"
#include "data/day.h"
#include "data/file.h"
#include "data/nutrients.h"

// The outcome of reading or saving a day file.
struct DayFileStatus {
    unsigned messageId = 0;  // 0 when it worked, else the string of the message
    bool Ok() const { return messageId == 0; }
    // The message with the file's path filled in.
    std::string Message(const std::string& path) const;
};

// Reads the six meals; on failure the day is left empty.
DayFileStatus ReadDayFile(const std::string& path, CDay& day);

// Saves the six meals. The old file is replaced only once the new one is
// completely on disk, so a failed save never costs the saved day.
DayFileStatus WriteDayFile(const std::string& path, const CDay& day);

// Reads the day, lets change change it and saves it, all under the file's
// lock, so that a change another program saves meanwhile is never lost. A
// day that cannot be read gives the reading message and is not written.
// change may be called again should another program make the file first;
// whatever else it throws comes through, with the file as it was.
DayFileStatus UpdateDayFile(const std::string& path, const std::function<void(CDay&)>& change);

// Replaces path with what write puts out, atomically; write throws
// CFileException or CArchiveException to fail.
DayFileStatus WriteFileAtomically(const std::string& path, const std::function<void(CByteStream&)>& write);
// UpdateFileAtomically, with the messages users see; update throws as write
// does.
DayFileStatus UpdateFile(const std::string& path, const FileUpdate& update);

// Makes path an empty day unless a file is there already, which is left as
// it is, even one another program makes meanwhile.
DayFileStatus CreateDayFileIfAbsent(const std::string& path);

// A day as the bytes of its file, and back. Reading throws CArchiveException
// for bytes that hold no day; the buffer only decides how often the bytes are
// read, never what is read.
std::string DayFileBytes(const CDay& day);
void ReadDayFileBytes(const std::string& bytes, CDay& day, std::size_t bufferSize = CArchive::kDefaultBufferSize);

// Whether the day can take more foods and still be saved.
bool DayHasRoomFor(const CDay& day, std::size_t more);
// What the user is told when it cannot.
std::string DayFullMessage();

// Removes the temporary files that saves of days killed part-way left in
// folder (see RemoveStaleTemporaries); "" is the current folder. Meant for
// each folder a day is opened from, so that such files do not wait for the
// next save of that same day.
void RemoveStaleDayTemporaries(const std::string& folder);

// The day totals of a file: all zeros when it cannot be opened, nothing
// when it opens but does not hold a day.
std::optional<CNutrients> LoadDayTotals(const std::string& path);
