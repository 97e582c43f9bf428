// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/recovery_journal.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/atomic_file.h"
#include "data/day.h"
#include "data/day_file.h"
#include "data/document.h"

namespace {

// Turns an open day into journal bytes and back, and keeps them as one file per day in a private
// folder. JournalEntryOf takes the snapshot, JournalBytes lays it out in a fixed order and Write
// replaces the file with it. ListEnded goes the other way: ReadJournal opens and checks each file,
// ParseJournal decodes it, and IsRunAlive holds back those whose run still goes on. That test and
// the file names rest on the run's pid, start ticks and boot id.
constexpr std::string_view kMagic = "figurel unsaved day 1\n";
constexpr std::string_view kSuffix = ".journal";

std::string ReadSmallFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The kernel ends the id with a newline, which is cut so that ids compare cleanly. Empty when the
// file cannot be read.
std::string BootId()
{
    std::string id = ReadSmallFile("/proc/sys/kernel/random/boot_id");
    while (!id.empty() && (id.back() == '\n' || id.back() == ' '))
        id.pop_back();
    return id;
}

// Field 22 of /proc/PID/stat; nothing where there is no such process.
std::optional<std::uint64_t> StartTicks(std::int64_t pid)
{
    const std::string stat = ReadSmallFile(("/proc/" + std::to_string(pid) + "/stat").c_str());
    // The command's name, field 2, may hold spaces and parentheses.
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::size_t at = close + 1;
    // Starts at the blank before field 3 and moves one field a round, so 19 rounds (3 to 21) end
    // at the blank before field 22. A line with too few fields gives nothing.
    for (int field = 3; field < 22; ++field) {
        at = stat.find(' ', at + 1);
        if (at == std::string::npos)
            return std::nullopt;
    }
    std::uint64_t ticks = 0;
    const char* begin = stat.data() + at + 1;
    const auto [end, error] = std::from_chars(begin, stat.data() + stat.size(), ticks);
    return error == std::errc() && end != begin ? std::optional(ticks) : std::nullopt;
}

// The byte count goes ahead of the value, so a value may itself hold line breaks or any other
// byte: the title "CV1" becomes "title 3", a newline, "CV1" and a newline.
void PutField(std::string& out, std::string_view key, std::string_view value)
{
    out += key;
    out += ' ';
    out += std::to_string(value.size());
    out += '\n';
    out += value;
    out += '\n';
}

void PutNumber(std::string& out, std::string_view key, auto value)
{
    out += key;
    out += ' ';
    out += std::to_string(value);
    out += '\n';
}

// Reads the journal's lines in the order they are written.
class CReader {
public:
    explicit CReader(std::string_view bytes) : m_rest(bytes) {}

    // Consumes the text only on a match; on a mismatch the rest stays as it was.
    bool Literal(std::string_view text)
    {
        if (!m_rest.starts_with(text))
            return false;
        m_rest.remove_prefix(text.size());
        return true;
    }

    template <class Integer>
    bool Number(std::string_view key, Integer& value)
    {
        if (!Key(key))
            return false;
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        // Text with no digits or a number too large for its type fails here; "12x" fails below,
        // where the newline must follow at once.
        if (error != std::errc() || end == m_rest.data())
            return false;
        m_rest.remove_prefix(static_cast<std::size_t>(end - m_rest.data()));
        return Literal("\n");
    }

    bool Field(std::string_view key, std::string& value)
    {
        std::size_t size = 0;
        // A size beyond what is left means a journal cut short. It has to be refused before
        // remove_prefix, which may not go past the end.
        if (!Number(key, size) || size > m_rest.size())
            return false;
        value.assign(m_rest.substr(0, size));
        m_rest.remove_prefix(size);
        return Literal("\n");
    }

    bool AtEnd() const { return m_rest.empty(); }

private:
    bool Key(std::string_view key) { return Literal(key) && Literal(" "); }

    std::string_view m_rest;
};

bool IsJournalName(std::string_view name)
{
    // The bare suffix is no name, and names starting with a dot are left out.
    return name.size() > kSuffix.size() && name.ends_with(kSuffix) && name.front() != '.';
}

// The journal at name in the folder, read without waiting on a FIFO or
// following a link; nothing and the reason when it is none to recover.
std::optional<FoundJournal> ReadJournal(int folder, const std::string& name, SkippedJournal::Reason& reason)
{
    using Reason = SkippedJournal::Reason;
    // Opened relative to the folder already held, so every file comes from the folder being listed
    // even if its path changes meanwhile.
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = errno == ELOOP ? Reason::notRegular : Reason::unreadable;
        return std::nullopt;
    }
    struct stat info {};
    std::string bytes;
    // Asks the open descriptor, not the name, so the checks hold for the very file that is read.
    bool whole = ::fstat(fd, &info) == 0;
    if (!whole)
        reason = Reason::unreadable;
    else if (!S_ISREG(info.st_mode))
        reason = Reason::notRegular, whole = false;
    else if (info.st_uid != ::geteuid())
        reason = Reason::notOurs, whole = false;
    else if (static_cast<std::uint64_t>(info.st_size) > kMaxJournalBytes)
        reason = Reason::tooLarge, whole = false;
    char buffer[16 * 1024];
    while (whole) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            reason = Reason::unreadable, whole = false;
        if (n <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // The size was checked before reading, but the file may have grown since, so the bound is
        // applied again to what really arrived.
        if (bytes.size() > kMaxJournalBytes)
            reason = Reason::tooLarge, whole = false;
    }
    ::close(fd);
    if (!whole)
        return std::nullopt;
    JournalDefect defect = JournalDefect::none;
    std::optional<JournalEntry> entry = ParseJournal(bytes, defect);
    if (!entry) {
        reason = defect == JournalDefect::foreign ? Reason::foreign : Reason::damaged;
        return std::nullopt;
    }
    // ParseJournal has already read these day bytes once with success; they are read again only to
    // count the foods.
    CDay day;
    ReadDayFileBytes(entry->dayBytes, day);
    return FoundJournal{name, std::move(*entry), day.FoodCount()};
}

}  // namespace

RunIdentity ThisRun()
{
    // Taken once and kept, so all journals of this run carry the same identity. The start is 0
    // where /proc gives none.
    static const RunIdentity run = [] {
        const std::int64_t pid = ::getpid();
        return RunIdentity{pid, StartTicks(pid).value_or(0), BootId()};
    }();
    return run;
}

bool IsRunAlive(const RunIdentity& run)
{
    // A pid means nothing in another boot. Zero and negative pids are refused because kill takes
    // them for process groups.
    if (run.bootId != ThisRun().bootId || run.pid <= 0)
        return false;
    // A process with the same pid but another start time is a later one that got the number again,
    // so the run has ended.
    if (const std::optional<std::uint64_t> ticks = StartTicks(run.pid))
        return *ticks == run.startTicks;
    // Without /proc, a process of that number is taken for the run.
    return ::access("/proc/self/stat", R_OK) != 0 && (::kill(static_cast<pid_t>(run.pid), 0) == 0 || errno == EPERM);
}

JournalEntry JournalEntryOf(const CKesDoc& document)
{
    return {ThisRun(),          std::time(nullptr),          document.GetTitle(),
            document.GetPathName(), document.FileAsLastSeen(), DayFileBytes(document.Day())};
}

// The order of these lines is the format: ParseJournal reads them in just this order, so a change
// here needs the same change there.
std::string JournalBytes(const JournalEntry& entry)
{
    std::string out(kMagic);
    PutField(out, "boot", entry.run.bootId);
    PutNumber(out, "pid", entry.run.pid);
    PutNumber(out, "started", entry.run.startTicks);
    PutNumber(out, "written", entry.writtenAt);
    PutField(out, "title", entry.title);
    PutField(out, "path", entry.path);
    // The file numbers are written even when no identity is known, to keep the layout fixed; a 0
    // here tells the reader to ignore them.
    PutNumber(out, "known", entry.file ? 1 : 0);
    const FileIdentity file = entry.file.value_or(FileIdentity{});
    PutNumber(out, "device", file.device);
    PutNumber(out, "inode", file.inode);
    PutNumber(out, "size", file.size);
    PutNumber(out, "seconds", file.modifiedSeconds);
    PutNumber(out, "nanoseconds", file.modifiedNanoseconds);
    PutField(out, "day", entry.dayBytes);
    return out;
}

std::optional<JournalEntry> ParseJournal(std::string_view bytes, JournalDefect& why)
{
    CReader in(bytes);
    // An empty file counts as damaged too, since the first line starts with nothing at all.
    if (!in.Literal(kMagic)) {
        // A journal cut short before its first line ends is still ours.
        why = kMagic.starts_with(bytes) ? JournalDefect::damaged : JournalDefect::foreign;
        return std::nullopt;
    }
    // Set ahead, so that each early return below reports damage; only the last step clears it.
    why = JournalDefect::damaged;
    JournalEntry entry;
    int known = 0;
    FileIdentity file;
    if (!in.Field("boot", entry.run.bootId) || !in.Number("pid", entry.run.pid) ||
        !in.Number("started", entry.run.startTicks) || !in.Number("written", entry.writtenAt) ||
        !in.Field("title", entry.title) || !in.Field("path", entry.path) || !in.Number("known", known) ||
        !in.Number("device", file.device) || !in.Number("inode", file.inode) || !in.Number("size", file.size) ||
        !in.Number("seconds", file.modifiedSeconds) || !in.Number("nanoseconds", file.modifiedNanoseconds) ||
        !in.Field("day", entry.dayBytes) || !in.AtEnd())
        return std::nullopt;
    if (known == 1)
        entry.file = file;
    // A trial read: a journal is accepted only if its day can really be decoded.
    try {
        CDay day;
        ReadDayFileBytes(entry.dayBytes, day);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    why = JournalDefect::none;
    return entry;
}

// A relative or empty XDG_STATE_HOME is passed over like an unset one.
std::string CRecoveryFolder::DefaultPath()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    std::string base;
    if (state && *state == '/') {
        base = state;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home ? home : "") + "/.local/state";
    }
    return base + "/figurel/recovery";
}

bool CRecoveryFolder::Prepare() const
{
    // Makes each parent in turn, from the top: for "/a/b/c" first "/a", then "/a/b". The search
    // starts at 1 to skip the root's slash. Results are ignored, as a folder that exists already
    // fails too; the check at the end decides.
    for (std::size_t slash = m_path.find('/', 1); slash != std::string::npos; slash = m_path.find('/', slash + 1))
        ::mkdir(m_path.substr(0, slash).c_str(), 0700);
    ::mkdir(m_path.c_str(), 0700);
    // lstat does not follow a link, so a link to a good folder is still refused. Any group or
    // other bit fails: 0750 & 077 leaves 050.
    struct stat info {};
    return ::lstat(m_path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & 077) == 0;
}

// Boot id "3f2a9c1e-77", pid 412, start 9051 and serial 2 give "3f2a9c1e-412-9051-2.journal".
std::string CRecoveryFolder::NameFor(const RunIdentity& run, int serial)
{
    const std::string boot = run.bootId.substr(0, std::min<std::size_t>(8, run.bootId.size()));
    return boot + '-' + std::to_string(run.pid) + '-' + std::to_string(run.startTicks) + '-' + std::to_string(serial) +
           std::string(kSuffix);
}

void CRecoveryFolder::Write(const std::string& name, const JournalEntry& entry) const
{
    const std::string bytes = JournalBytes(entry);
    // The old content is not looked at: each write carries the whole journal.
    UpdateFileAtomically(
        m_path + '/' + name, [&bytes](CByteStream*, CByteStream& out) { out.Write(bytes.data(), bytes.size()); },
        NewFileAccess::ownerOnly);
}

void CRecoveryFolder::Remove(const std::string& name) const
{
    ::unlink((m_path + '/' + name).c_str());
}

CRecoveryFolder::Listing CRecoveryFolder::ListEnded() const
{
    Listing listing;
    const int folder = ::open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return listing;
    // On success the stream owns the descriptor and closedir closes it; on failure it must be
    // closed here.
    DIR* dir = ::fdopendir(folder);
    if (!dir) {
        ::close(folder);
        return listing;
    }
    // Names are copied because an entry may be overwritten by the next readdir.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir))
        if (IsJournalName(entry->d_name))
            names.emplace_back(entry->d_name);
    // readdir gives no fixed order; sorting first means that journals written in the same second
    // come out by name, as the stable sort below keeps ties in place.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        SkippedJournal::Reason reason{};
        std::optional<FoundJournal> found = ReadJournal(::dirfd(dir), name, reason);
        if (!found)
            listing.skipped.push_back({name, reason});
        else if (!IsRunAlive(found->entry.run))
            listing.journals.push_back(std::move(*found));
    }
    ::closedir(dir);
    std::stable_sort(listing.journals.begin(), listing.journals.end(), [](const auto& a, const auto& b) {
        return a.entry.writtenAt < b.entry.writtenAt;
    });
    // What writes killed part-way left here.
    RemoveStaleTemporaries(m_path, [](std::string_view name) { return IsJournalName(name); });
    return listing;
}
