// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "data/day.h"
#include "data/day_file.h"
#include "data/food.h"
#include "data/journal_writer.h"
#include "data/recovery_journal.h"
#include "tests/data/scratch_folder_test.h"

namespace {

// Tests recovery journals as bytes, as files in a folder and through a writer that takes requests
// in order. Entry wraps a day made by DayOfFoods, which deals foods to the meals in turn, and
// marks it with the current run; tests that need a finished run put EndedRun in its place. Listing
// depends on that mark, since journals are offered only once their run has ended. The folder tests
// use real files, modes and links inside a scratch folder.
std::string DayOfFoods(int count)
{
    CDay day;
    for (int i = 0; i < count; ++i)
        day.Add(i % kMealCount, CFood(static_cast<std::uint16_t>(1 + i), 100));
    return DayFileBytes(day);
}

// The title is the last part of the path, or "CV2" for an untitled day. A path without a slash is
// its own title, because npos + 1 wraps to 0. The title must be taken before the path is moved
// from.
JournalEntry Entry(std::string path, int foods)
{
    JournalEntry entry;
    entry.run = ThisRun();
    entry.writtenAt = 1'700'000'000;
    entry.title = path.empty() ? "CV2" : path.substr(path.rfind('/') + 1);
    entry.path = std::move(path);
    entry.dayBytes = DayOfFoods(foods);
    return entry;
}

// The run of a process that has ended.
RunIdentity EndedRun()
{
    // The child leaves through _exit, so it runs none of the parent's exit handlers and does not
    // flush buffered test output a second time.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    // Only the pid is the child's; the boot and start time are this process's own. The child is
    // reaped before the run is returned, so not even a zombie holds that pid by then.
    RunIdentity run = ThisRun();
    run.pid = child;
    ::waitpid(child, nullptr, 0);
    return run;
}

mode_t ModeOf(const std::string& path)
{
    // lstat looks at a link itself and not at its target. The zeroed struct makes a failed call
    // give mode 0, which no test here expects.
    struct stat info {};
    ::lstat(path.c_str(), &info);
    // The mask drops the file type and keeps the permission bits together with setuid, setgid and
    // sticky.
    return info.st_mode & 07777;
}

}  // namespace

TEST(RecoveryJournal, ReadsBackWhatItWrote)
{
    // The path holds a byte that is not valid UTF-8 and a line break, so the format can neither
    // assume text nor end a field at a newline.
    JournalEntry saved = Entry("/days/caf\xe9\nline two.fg3", 7);
    saved.file = FileIdentity{1, 2, 3, 4, 5};
    struct Case {
        const char* what;
        JournalEntry entry;
    } cases[] = {
        {"untitled, no file", Entry("", 0)},
        {"a file whose name is bytes, with its identity", saved},
        {"a full day", Entry("/days/full.fg3", 1000)},
    };
    for (const Case& c : cases) {
        // Starts with a wrong value, so the check below proves that a successful parse sets it to
        // none.
        JournalDefect why = JournalDefect::foreign;
        const std::optional<JournalEntry> read = ParseJournal(JournalBytes(c.entry), why);
        ASSERT_TRUE(read) << c.what;
        EXPECT_EQ(why, JournalDefect::none) << c.what;
        EXPECT_EQ(read->run, c.entry.run) << c.what;
        EXPECT_EQ(read->writtenAt, c.entry.writtenAt) << c.what;
        EXPECT_EQ(read->title, c.entry.title) << c.what;
        EXPECT_EQ(read->path, c.entry.path) << c.what;
        EXPECT_EQ(read->file, c.entry.file) << c.what;
        EXPECT_EQ(read->dayBytes, c.entry.dayBytes) << c.what;
    }
}

TEST(RecoveryJournal, RefusesWhatIsNoWholeJournal)
{
    // The loop starts at size 0, so an empty file also counts as damaged and not as foreign.
    const std::string whole = JournalBytes(Entry("/days/monday.fg3", 3));
    // Cut short anywhere, it is damaged, never taken for a shorter day.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        JournalDefect why = JournalDefect::none;
        EXPECT_FALSE(ParseJournal(std::string_view(whole).substr(0, size), why)) << size;
        EXPECT_EQ(why, JournalDefect::damaged) << size;
    }
    // The journal around it is well formed; only the day inside cannot be read, so the parser has
    // to check that as well.
    JournalEntry notADay = Entry("", 0);
    notADay.dayBytes = "no day at all";
    struct Case {
        const char* what;
        std::string bytes;
        JournalDefect defect;
    } cases[] = {
        {"bytes after the day", whole + "x", JournalDefect::damaged},
        {"a day that cannot be read", JournalBytes(notADay), JournalDefect::damaged},
        {"another program's file", "#!/bin/sh\necho hello\n", JournalDefect::foreign},
        {"a day file itself", DayOfFoods(2), JournalDefect::foreign},
    };
    for (const Case& c : cases) {
        JournalDefect why = JournalDefect::none;
        EXPECT_FALSE(ParseJournal(c.bytes, why)) << c.what;
        EXPECT_EQ(why, c.defect) << c.what;
    }
}

TEST(RecoveryJournal, TellsRunsThatEndedFromRunsThatGoOn)
{
    EXPECT_TRUE(IsRunAlive(ThisRun()));
    RunIdentity otherBoot = ThisRun();
    otherBoot.bootId = "another boot";
    // Same pid and same boot but another start time: the number now belongs to a different
    // process, so the pid alone must not decide.
    RunIdentity pidUsedAgain = ThisRun();
    ++pidUsedAgain.startTicks;
    for (const RunIdentity& run : {EndedRun(), otherBoot, pidUsedAgain})
        EXPECT_FALSE(IsRunAlive(run)) << run.pid << ' ' << run.startTicks << ' ' << run.bootId;
}

TEST(RecoveryJournal, FolderIsTheStateFoldersOwn)
{
    const char* oldState = std::getenv("XDG_STATE_HOME");
    // Copied before the first setenv, which may invalidate the pointers getenv returned.
    // Afterwards oldState is only compared with null.
    const std::string keptState = oldState ? oldState : "";
    const std::string keptHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", "/home/someone", 1);
    struct Case {
        const char* state;
        const char* folder;
    } cases[] = {
        {"/state", "/state/figurel/recovery"},
        {"", "/home/someone/.local/state/figurel/recovery"},
        // A relative path is no base folder and is passed over.
        {"state", "/home/someone/.local/state/figurel/recovery"},
    };
    for (const Case& c : cases) {
        ::setenv("XDG_STATE_HOME", c.state, 1);
        EXPECT_EQ(CRecoveryFolder::DefaultPath(), c.folder) << c.state;
    }
    ::setenv("HOME", keptHome.c_str(), 1);
    // A variable that was unset is unset again, not left as an empty string.
    if (oldState)
        ::setenv("XDG_STATE_HOME", keptState.c_str(), 1);
    else
        ::unsetenv("XDG_STATE_HOME");
}

using RecoveryFolderTest = ScratchFolderTest;

TEST_F(RecoveryFolderTest, KeepsJournalsFromOtherUsers)
{
    const CRecoveryFolder folder(PathOf("state/figurel/recovery"));
    ASSERT_TRUE(folder.Prepare());
    // Both the folder and the parent that Prepare had to create are closed to others.
    EXPECT_EQ(ModeOf(folder.Path()), 0700u);
    EXPECT_EQ(ModeOf(PathOf("state/figurel")), 0700u);
    const std::string name = CRecoveryFolder::NameFor(ThisRun(), 1);
    folder.Write(name, Entry("", 2));
    EXPECT_EQ(ModeOf(folder.Path() + "/" + name), 0600u);
    // Written again, it stays its owner's alone.
    folder.Write(name, Entry("", 3));
    EXPECT_EQ(ModeOf(folder.Path() + "/" + name), 0600u);

    ::chmod(folder.Path().c_str(), 0755);
    EXPECT_FALSE(folder.Prepare()) << "open to others";
    // The target is a folder with mode 0700, so the refusal can only be due to the link.
    std::filesystem::create_directory(PathOf("elsewhere"));
    ::chmod(PathOf("elsewhere").c_str(), 0700);
    std::filesystem::create_directory_symlink(PathOf("elsewhere"), PathOf("linked"));
    EXPECT_FALSE(CRecoveryFolder(PathOf("linked")).Prepare()) << "a symbolic link";
    Write("plain", "a file");
    EXPECT_FALSE(CRecoveryFolder(PathOf("plain")).Prepare()) << "not a folder";
}

TEST_F(RecoveryFolderTest, ListsEndedRunsAndSkipsWhatItCannotRead)
{
    // The fixture leaves its folder at 0755, which is open to others, so the mode is narrowed
    // before the folder is used for journals.
    const CRecoveryFolder folder(m_dir.string());
    ::chmod(m_dir.c_str(), 0700);
    const RunIdentity ended = EndedRun();
    JournalEntry older = Entry("/days/monday.fg3", 4);
    older.run = ended;
    older.writtenAt = 100;
    JournalEntry newer = Entry("", 1);
    newer.run = ended;
    newer.writtenAt = 200;
    // The older entry gets the higher number, so the expected order, oldest first, follows
    // writtenAt and not the numbers.
    folder.Write(CRecoveryFolder::NameFor(ended, 2), older);
    folder.Write(CRecoveryFolder::NameFor(ended, 1), newer);
    // This run is still alive, so its journal must show up neither among the journals found nor
    // among those skipped. The same holds for notes.txt, which lacks the journal ending.
    folder.Write(CRecoveryFolder::NameFor(ThisRun(), 1), Entry("/days/mine.fg3", 1));
    const std::string whole = JournalBytes(older);
    Write("cut.journal", whole.substr(0, whole.size() / 2));
    Write("foreign.journal", "not ours\n");
    Write("notes.txt", "not a journal's name");
    // Opening a fifo for reading normally waits for a writer, so a listing that simply opened each
    // name would hang here.
    ASSERT_EQ(::mkfifo(PathOf("fifo.journal").c_str(), 0600), 0);
    // The target is a good journal of an ended run; following the link would offer the same day
    // twice.
    std::filesystem::create_symlink(PathOf(CRecoveryFolder::NameFor(ended, 1)), PathOf("link.journal"));
    Write("unreadable.journal", "not ours either\n");
    ::chmod(PathOf("unreadable.journal").c_str(), 0);
    const bool root = ::geteuid() == 0;
    const std::set<std::string> before = Names();

    const CRecoveryFolder::Listing listing = folder.ListEnded();
    ASSERT_EQ(listing.journals.size(), 2u);
    EXPECT_EQ(listing.journals[0].entry.path, "/days/monday.fg3");
    EXPECT_EQ(listing.journals[0].foodCount, 4u);
    EXPECT_EQ(listing.journals[1].entry.title, "CV2");
    EXPECT_EQ(listing.journals[1].foodCount, 1u);

    using Reason = SkippedJournal::Reason;
    // A map makes the comparison independent of the order of the listing. Comparing it whole also
    // shows that no other name was reported.
    std::map<std::string, Reason> skipped;
    for (const SkippedJournal& s : listing.skipped)
        skipped[s.name] = s.reason;
    std::map<std::string, Reason> expected = {{"cut.journal", Reason::damaged},
                                              {"foreign.journal", Reason::foreign},
                                              {"fifo.journal", Reason::notRegular},
                                              {"link.journal", Reason::notRegular}};
    // Root reads what its mode forbids, and finds it another program's.
    expected["unreadable.journal"] = root ? Reason::foreign : Reason::unreadable;
    EXPECT_EQ(skipped, expected);
    EXPECT_EQ(Names(), before) << "nothing is removed";
}

TEST_F(RecoveryFolderTest, WriterDoesWhatWasAskedInOrder)
{
    const CRecoveryFolder folder(PathOf("recovery"));
    // Declared outside the block because the writer's callback holds a reference to it and may
    // still be called while the writer is being destroyed.
    std::vector<std::string> failures;
    {
        CJournalWriter writer(folder, [&failures](const std::string& name, int) { failures.push_back(name); });
        // Only the last of the fifty is checked, which leaves open whether the ones between reach
        // the disk.
        for (int foods = 1; foods <= 50; ++foods)
            writer.Write("a.journal", Entry("", foods));
        // The order of requests for one name decides its end state: b is written and then removed,
        // so it must be gone; c is removed between two writes, so it must hold the second day.
        writer.Write("b.journal", Entry("", 1));
        writer.Remove("b.journal");
        writer.Write("c.journal", Entry("", 1));
        writer.Remove("c.journal");
        writer.Write("c.journal", Entry("", 2));
        // The files may be looked at only after Flush, when the requests so far have been carried
        // out.
        writer.Flush();
        std::set<std::string> names;
        for (const FoundJournal& found : CRecoveryFolder(folder.Path()).ListEnded().journals)
            names.insert(found.name);
        EXPECT_TRUE(names.empty()) << "this run's own journals are not offered";
        JournalDefect why{};
        const auto a = ParseJournal(Read(folder.Path() + "/a.journal"), why);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->dayBytes, DayOfFoods(50));
        EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/b.journal"));
        const auto c = ParseJournal(Read(folder.Path() + "/c.journal"), why);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->dayBytes, DayOfFoods(2));

        // A folder that became another's is not written into.
        ::chmod(folder.Path().c_str(), 0777);
        // The failed write is counted by Failures and its name goes to the callback; the writer
        // stays usable once the mode is restored.
        writer.Write("d.journal", Entry("", 1));
        writer.Flush();
        EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/d.journal"));
        EXPECT_EQ(writer.Failures(), 1u);
        ::chmod(folder.Path().c_str(), 0700);
        // Asked just before it goes, it still writes.
        writer.Write("e.journal", Entry("", 1));
    }
    // Read after the writer is gone, so a failure during its destruction would show here too.
    EXPECT_EQ(failures, std::vector<std::string>{"d.journal"});
    EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/e.journal"));
}
