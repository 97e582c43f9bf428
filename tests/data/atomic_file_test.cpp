// SPDX-License-Identifier: GPL-3.0-or-later
// Saving keeps the file the user chose: its owner, group and mode, its other
// names, a symbolic link and where it leads, and a folder the user cannot
// write; and no save, failed or killed, leaves a temporary file for good.
#include "data/atomic_file.h"
#include "tests/data/killed_save.h"
#include "tests/data/scratch_folder_test.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ctime>
#include <set>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/day_file.h"

namespace fs = std::filesystem;

namespace {

// Saves days over real files in a scratch folder through WriteDayFile and WriteFileAtomically,
// then looks at what is on disk: bytes, owner, mode, inode, links and the names left behind. A
// typical test starts from kOldDay and expects kExampleBytes after a good save, or kOldDay again
// after one that ThrowDiskFull breaks off. Tests about ownership need root, since they give files
// to the user nobody and save as that user in a child process. The last ones plant temporary files
// and check which of them a save or a folder sweep removes.
const std::string kOldDay(12, '\0');

// The worked example: breakfast holds food 0 at 100 g and food 27 at 204.
CDay ExampleDay()
{
    CDay day;
    CFood milk, steak;
    milk.Set(0, 100);
    steak.Set(27, 204);
    day.Add(0, milk);
    day.Add(0, steak);
    return day;
}

// The length is given because the bytes contain zeros, at which a string built from the pointer
// alone would end. The literal is split before CFood because a hex escape swallows the hex digits
// after it, and C is one.
const std::string kExampleBytes("\x02\x00\xFF\xFF\x00\x00\x05\x00" "CFood" "\x00\x00\x64\x00\x01\x80\x1B\x00\xCC\x00"
                                "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00",
                                33);

void ThrowDiskFull(CByteStream& stream)
{
    // Two bytes go out before the failure, so the save breaks off with new content already begun.
    stream.Write("\x01\x00", 2);
    throw CFileException(CFileException::diskFull, ENOSPC);
}

// The user nobody, for what root cannot show: a folder it may not write.
const passwd* Nobody()
{
    // Null both when the test does not run as root and when the system has no such user; a test
    // that depends on the user has to check before it calls AsNobody.
    return ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
}

// Runs what in a child that is the user nobody; true when it returned true.
template <typename What>
bool AsNobody(What what)
{
    const passwd* nobody = Nobody();
    // The child works on a copy of the test's memory, so a failed expectation inside it would
    // never reach the parent. Only the exit status comes back, which is why what returns a bool.
    const pid_t child = ::fork();
    if (child == 0) {
        // The user id goes last: once it is given up, the process may no longer change its groups.
        // Leaving by _exit keeps the child from running the exit handlers and flushing the buffers
        // it shares with the parent's copy.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
            ::_exit(2);
        ::_exit(what() ? 0 : 1);
    }
    int status = 0;
    // A child ended by a signal counts as a failure too; WEXITSTATUS has a meaning only when
    // WIFEXITED holds.
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

static struct stat StatOf(const std::string& path)
{
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info;
}

using AtomicFile = ScratchFolderTest;

TEST_F(AtomicFile, KeepsOwnerGroupAndMode)
{
    const passwd* nobody = Nobody();
    if (!nobody)
        GTEST_SKIP() << "giving a file to another user needs root and the user nobody";
    const std::string path = Write("day.fg3", kOldDay);
    ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    // 0620 is neither the 0600 usual for temporary files nor the 0644 usual for new ones, so
    // finding it afterwards shows that the mode was carried over.
    ASSERT_EQ(::chmod(path.c_str(), 0620), 0);
    ASSERT_TRUE(WriteDayFile(path, ExampleDay()).Ok());
    const struct stat info = StatOf(path);
    EXPECT_EQ(info.st_uid, nobody->pw_uid);
    EXPECT_EQ(info.st_gid, nobody->pw_gid);
    // The mask keeps the permission, set-id and sticky bits and drops the file type.
    EXPECT_EQ(info.st_mode & 07777, 0620u);
    EXPECT_EQ(Read(path), kExampleBytes);
}

TEST_F(AtomicFile, EveryNameOfAFileSeesTheSave)
{
    const std::string first = Write("day.fg3", kOldDay);
    const std::string second = PathOf("also.fg3");
    ASSERT_EQ(::link(first.c_str(), second.c_str()), 0);
    // Renaming a new file over one name would give that name another inode and leave the old bytes
    // under the other, so the inode and the link count must both stay as they are.
    const ino_t inode = StatOf(first).st_ino;

    // A failure part-way leaves the old bytes under both names.
    EXPECT_EQ(WriteFileAtomically(second, ThrowDiskFull).messageId, 61730u);
    EXPECT_EQ(Read(first), kOldDay);
    EXPECT_EQ(Read(second), kOldDay);

    for (const std::string& name : {first, second}) {
        ASSERT_TRUE(WriteDayFile(name, ExampleDay()).Ok()) << name;
        EXPECT_EQ(Read(first), kExampleBytes) << name;
        EXPECT_EQ(Read(second), kExampleBytes) << name;
        EXPECT_EQ(StatOf(first).st_ino, inode) << name;
        EXPECT_EQ(StatOf(first).st_nlink, 2u) << name;
        // An empty day is saved as the twelve zero bytes of kOldDay, so this restores the start
        // for the next name. It also takes the file from 33 bytes down to 12, where a rewrite in
        // place must not leave the old tail behind.
        ASSERT_TRUE(WriteDayFile(name, CDay{}).Ok()) << name;
        EXPECT_EQ(Read(first), kOldDay) << name;
    }
    EXPECT_EQ(Names(), (std::set<std::string>{"also.fg3", "day.fg3"}));
}

TEST_F(AtomicFile, AFullDiskPutsTheOldBytesBack)
{
    // A tiny file system of our own; only where the test may mount one.
    const std::string small = PathOf("small");
    fs::create_directory(small);
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    CDay big;
    // At four bytes or more a food, ten thousand foods need over 40,000 bytes, while the file
    // system holds 16 KiB, so the save runs out of room on the way.
    for (int i = 0; i < 10000; ++i)
        big.Add(i % kMealCount, CFood(1, 2));
    const std::string path = small + "/day.fg3", other = small + "/other.fg3";
    std::ofstream(path, std::ios::binary) << kOldDay;
    std::vector<std::string> results;
    // The first round saves a file with a single name, the second the same file once it has two.
    for (const bool linked : {false, true}) {
        if (linked) {
            ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
        }
        // Each result joins the message number with the bytes under each name, so kOldDay appears
        // once in the first and twice in the second.
        results.push_back(std::to_string(WriteDayFile(path, big).messageId) + " " + Read(path) +
                          (linked ? Read(other) : std::string()));
    }
    // Counted before the unmount, after which the folder no longer shows these files. Only day.fg3
    // and other.fg3 may be there; a forgotten temporary file would make it three.
    const auto entries = std::distance(fs::directory_iterator(small), fs::directory_iterator());
    ::umount(small.c_str());
    EXPECT_EQ(results, (std::vector<std::string>{"61730 " + kOldDay, "61730 " + kOldDay + kOldDay}));
    EXPECT_EQ(entries, 2);
}

// Files nobody may write but could not replace without making them another
// file: rewritten in place, so that they keep their owner.
TEST_F(AtomicFile, AWritableFileItsUserCouldNotReplace)
{
    const passwd* nobody = Nobody();
    if (!nobody)
        GTEST_SKIP() << "files of another user need root to set up and the user nobody";
    struct OwnerCase {
        const char* label;
        bool nobodysFolder;  // else root's, which nobody cannot write
        bool nobodysFile;    // else root's, writable by all
    };
    const OwnerCase cases[] = {
        {"in a folder its user cannot write", false, true},
        {"owned by another user", true, false},
    };
    for (const OwnerCase& c : cases) {
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        ::chmod(m_dir.c_str(), 0755);
        // Under mode 0755 only the owner and root can add names to the folder, so its owner
        // decides whether nobody could create a temporary file beside the day.
        ASSERT_EQ(::chown(m_dir.c_str(), c.nobodysFolder ? nobody->pw_uid : 0, 0), 0);
        const std::string path = Write("day.fg3", kOldDay);
        ASSERT_EQ(c.nobodysFile ? ::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid) : ::chmod(path.c_str(), 0666),
                  0);
        const struct stat before = StatOf(path);

        // The rewrite in place has begun when the failure comes, so the old bytes have to be put
        // back. The message number is compared inside the child, as only the verdict gets out.
        EXPECT_TRUE(AsNobody([&] { return WriteFileAtomically(path, ThrowDiskFull).messageId == 61730u; }))
            << c.label;
        EXPECT_EQ(Read(path), kOldDay) << c.label;

        EXPECT_TRUE(AsNobody([&] { return WriteDayFile(path, ExampleDay()).Ok(); })) << c.label;
        EXPECT_EQ(Read(path), kExampleBytes) << c.label;
        const struct stat after = StatOf(path);
        // An unchanged inode shows the rewrite in place; a replacement made by nobody would be a
        // new file that belongs to nobody.
        EXPECT_EQ(after.st_ino, before.st_ino) << c.label;
        EXPECT_EQ(after.st_uid, before.st_uid) << c.label;
        EXPECT_EQ(after.st_gid, before.st_gid) << c.label;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.label;
        EXPECT_EQ(Names(), std::set<std::string>{"day.fg3"}) << c.label;
    }
    // A new file where nobody may not make one is still refused.
    ASSERT_EQ(::chown(m_dir.c_str(), 0, 0), 0);
    // The folder is root's again, so the file cannot even be created; 61732 tells this apart from
    // the 61730 of a save that fails while writing.
    EXPECT_TRUE(AsNobody([&] { return WriteDayFile(PathOf("new.fg3"), CDay{}).messageId == 61732u; }));
    EXPECT_FALSE(fs::exists(PathOf("new.fg3")));
}

TEST_F(AtomicFile, ADanglingLinkGetsItsFile)
{
    struct LinkCase {
        const char* label;
        std::vector<std::pair<std::string, std::string>> links;  // name, where it points
        std::string file;                                        // the file saved
    };
    const LinkCase cases[] = {
        {"relative", {{"link.fg3", "made.fg3"}}, "made.fg3"},
        {"absolute", {{"link.fg3", "MADE"}}, "made.fg3"},
        {"a link to a link", {{"link.fg3", "middle.fg3"}, {"middle.fg3", "made.fg3"}}, "made.fg3"},
        {"into a sub-folder", {{"link.fg3", "sub/made.fg3"}}, "sub/made.fg3"},
    };
    for (const LinkCase& c : cases) {
        fs::remove_all(m_dir);
        // Each case starts from an emptied folder, so the file the links lead to does not exist
        // yet. Only its sub-folder is made beforehand.
        fs::create_directories(m_dir / "sub");
        // MADE is replaced by the full path of made.fg3, which is known only once the scratch
        // folder exists.
        for (const auto& [name, to] : c.links)
            fs::create_symlink(to == "MADE" ? PathOf("made.fg3") : to, m_dir / name);
        ASSERT_TRUE(WriteDayFile(PathOf("link.fg3"), ExampleDay()).Ok()) << c.label;
        // Renaming a file over link.fg3 would turn the link into a plain file and leave its target
        // unmade.
        for (const auto& [name, to] : c.links)
            EXPECT_TRUE(fs::is_symlink(m_dir / name)) << c.label << ": " << name;
        EXPECT_EQ(Read(PathOf(c.file)), kExampleBytes) << c.label;
    }
}

TEST_F(AtomicFile, AKilledSaveLeavesNoTemporaryFileForGood)
{
    const std::string path = Write("day.fg3", kOldDay);
    for (int kill = 0; kill < 3; ++kill) {
        // A failed ASSERT inside a helper returns from the helper alone; the macro makes it end
        // this test as well.
        ASSERT_NO_FATAL_FAILURE(KillASaveHalfWay(path));
        EXPECT_EQ(Read(path), kOldDay);
    }
    // Gone at once where the file system has unnamed files, else at the next save.
    ASSERT_TRUE(WriteDayFile(path, ExampleDay()).Ok());
    EXPECT_EQ(Names(), std::set<std::string>{"day.fg3"});
}

TEST_F(AtomicFile, OnlyTemporariesOfDeadSavesOfThatDayAreRemoved)
{
    struct TemporaryCase {
        const char* name;
        bool locked;  // by a save still running
        bool removed;
    };
    // A temporary file's name is a dot, the day's file name, a dot and six letters or digits.
    // Ab12C is one too short, Ab12Cde one too long, Ab1-Cd has a hyphen, and day.fg3.Ab12Cd lacks
    // the leading dot.
    const TemporaryCase cases[] = {
        {".day.fg3.Ab12Cd", false, true},  {".day.fg3.zzzzzz", true, false},  {".other.fg3.Ab12Cd", false, false},
        {".day.fg3.Ab12C", false, false},  {".day.fg3.Ab1-Cd", false, false}, {"day.fg3.Ab12Cd", false, false},
        {".day.fg3.Ab12Cde", false, false},
    };
    const std::string path = Write("day.fg3", kOldDay);
    std::vector<int> locks;
    std::set<std::string> kept{"day.fg3"};
    for (const TemporaryCase& c : cases) {
        Write(c.name, "left");
        if (c.locked) {
            // A flock belongs to this one opening of the file, so a save in the same process still
            // meets it as someone else's when it opens the file itself. The descriptor stays open
            // until the names are compared, because closing it would release the lock.
            locks.push_back(::open(PathOf(c.name).c_str(), O_RDONLY | O_CLOEXEC));
            ASSERT_EQ(::flock(locks.back(), LOCK_EX), 0);
        }
        if (!c.removed)
            kept.insert(c.name);
    }
    ASSERT_TRUE(WriteDayFile(path, ExampleDay()).Ok());
    EXPECT_EQ(Names(), kept);
    EXPECT_EQ(Read(path), kExampleBytes);
    for (const int fd : locks)
        ::close(fd);
}

// What a folder sweep may remove: a day's temporary file no save has touched
// for a minute, ours and unlocked; never a file that only looks like one.
TEST_F(AtomicFile, AFolderSweepRemovesOnlyDeadSavesTemporariesOfDays)
{
    enum class Kind { file, folder, link };
    struct SweepCase {
        const char* name;
        Kind kind;
        bool old;     // untouched for longer than a minute
        bool locked;  // by a save still running
        bool removed;
    };
    // The first two rows go, which shows that the ending counts in capitals too. Each later row
    // has its own reason to stay: too fresh, locked, not a day's ending, no name before the
    // ending, a wrong suffix, no leading dot, or not a regular file.
    const SweepCase cases[] = {
        {".day.fg3.Ab12Cd", Kind::file, true, false, true},
        {".LUNCH.FG3.x9Y8z7", Kind::file, true, false, true},
        {".fresh.fg3.Ab12Cd", Kind::file, false, false, false},
        {".held.fg3.Ab12Cd", Kind::file, true, true, false},
        {".notes.txt.Ab12Cd", Kind::file, true, false, false},
        {".bashrc.backup", Kind::file, true, false, false},
        {".fg3.Ab12Cd", Kind::file, true, false, false},
        {".day.fg3.Ab1-Cd", Kind::file, true, false, false},
        {"day.fg3.Ab12Cd", Kind::file, true, false, false},
        {".dir.fg3.Ab12Cd", Kind::folder, true, false, false},
        {".link.fg3.Ab12Cd", Kind::link, true, false, false},
    };
    Write("day.fg3", kOldDay);
    std::vector<int> locks;
    std::set<std::string> kept{"day.fg3"};
    // The access time comes first, then the modification time; both lie two minutes back, well
    // past the one-minute limit.
    const timespec longAgo[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
    for (const SweepCase& c : cases) {
        const std::string path = PathOf(c.name);
        if (c.kind == Kind::file)
            Write(c.name, "left");
        else if (c.kind == Kind::folder)
            fs::create_directory(path);
        else
            fs::create_symlink("day.fg3", path);
        // The times are set after the file is written, since writing would make it fresh again.
        if (c.old) {
            // Without AT_SYMLINK_NOFOLLOW the call would age day.fg3 in place of the link, and the
            // link would be kept merely for being fresh.
            ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), longAgo, AT_SYMLINK_NOFOLLOW), 0) << c.name;
        }
        if (c.locked) {
            locks.push_back(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
            ASSERT_EQ(::flock(locks.back(), LOCK_EX), 0);
        }
        if (!c.removed)
            kept.insert(c.name);
    }
    const passwd* nobody = Nobody();
    // This file is old, unlocked and rightly named, so its owner is the only reason to keep it.
    // Without root only this part is left out, not the whole test.
    if (nobody) {
        const std::string theirs = Write(".theirs.fg3.Ab12Cd", "left");
        ASSERT_EQ(::chown(theirs.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        ASSERT_EQ(::utimensat(AT_FDCWD, theirs.c_str(), longAgo, 0), 0);
        kept.insert(".theirs.fg3.Ab12Cd");
    }
    RemoveStaleDayTemporaries(m_dir.string());
    EXPECT_EQ(Names(), kept);
    EXPECT_EQ(Read(PathOf("day.fg3")), kOldDay);
    for (const int fd : locks)
        ::close(fd);
}

}  // namespace
