// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of unsaved days: while a changed day is open, a copy of its
// bytes (the day file's, nothing else) is kept in a folder of the user's
// own, so that a crash, a kill, a power cut or a logout does not cost what
// was typed since the last save. Day files are still written only by Save.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/file_identity.h"

// One run of the program: its process, when that process started and the
// boot it ran in, so that a pid used again later is not taken for it.
struct RunIdentity {
    std::int64_t pid = 0;
    std::uint64_t startTicks = 0;  // the process's start, in clock ticks after boot
    std::string bootId;

    bool operator==(const RunIdentity&) const = default;
};

RunIdentity ThisRun();
// Whether that run still goes on; a run of another boot never does.
bool IsRunAlive(const RunIdentity& run);

// One day's journal.
struct JournalEntry {
    RunIdentity run;
    std::int64_t writtenAt = 0;  // seconds since the epoch
    std::string title;           // the window's title: the file's name, or CV1, CV2, ...
    std::string path;            // the day's file; empty for a day never saved
    // How the day's file stood when the day was read from it or saved to it.
    std::optional<FileIdentity> file;
    std::string dayBytes;  // as a day file holds the day
};

class CKesDoc;
// The day's journal as it stands now, of this run, written now.
JournalEntry JournalEntryOf(const CKesDoc& document);

std::string JournalBytes(const JournalEntry& entry);
// Nothing for bytes that are no whole journal of this program's, or whose
// day cannot be read; then why says which of the two.
enum class JournalDefect { none, foreign, damaged };
std::optional<JournalEntry> ParseJournal(std::string_view bytes, JournalDefect& why);

// A journal found in the folder, by its file's name there.
struct FoundJournal {
    std::string name;
    JournalEntry entry;
    std::size_t foodCount = 0;
};

// A file of the folder that is not taken for a journal, and why not.
struct SkippedJournal {
    enum class Reason { notRegular, notOurs, unreadable, tooLarge, foreign, damaged };
    std::string name;
    Reason reason;
};

// The folder the journals are kept in.
class CRecoveryFolder {
public:
    explicit CRecoveryFolder(std::string path) : m_path(std::move(path)) {}
    // $XDG_STATE_HOME/figurel/recovery, $XDG_STATE_HOME defaulting to ~/.local/state.
    static std::string DefaultPath();

    const std::string& Path() const { return m_path; }

    // Makes the folder (0700, and its missing parents 0700) where it is
    // missing. False when it is, or has become, no folder of this user's
    // alone: a symbolic link, another's, or open to others.
    bool Prepare() const;

    // The journal's name for the nth day of a run: the run is in the name, so
    // no run writes over another's.
    static std::string NameFor(const RunIdentity& run, int serial);
    // Replaces the journal atomically, a new one made 0600. Throws
    // CFileException.
    void Write(const std::string& name, const JournalEntry& entry) const;
    // Nothing when it is gone already.
    void Remove(const std::string& name) const;

    struct Listing {
        std::vector<FoundJournal> journals;  // oldest first
        std::vector<SkippedJournal> skipped;
    };
    // The journals of runs that have ended; those of runs still going are
    // theirs, and neither listed nor skipped. Never waits on a FIFO, never
    // follows a link, never removes a journal.
    Listing ListEnded() const;

private:
    std::string m_path;
};

// The greatest journal that is read: far more than a day file can hold.
inline constexpr std::size_t kMaxJournalBytes = 16 * 1024 * 1024;
