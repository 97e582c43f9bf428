// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/profile_file.h"

#include "data/profile_io.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// No case stores 77, so getting it back proves that the default was used and not a value from the
// file.
constexpr int kDefault = 77;

class ProfileFile : public ProfileFixture {};

// text is the content of the whole file, so a case can control line ends, blanks and a missing
// final line end exactly.
struct IntCase {
    const char* what;
    std::string text;
    const char* section;
    const char* key;
    int expected;
};

// The parameter comes in through WithParamInterface because the fixture already brings in
// testing::Test; TestWithParam would bring in a second one.
class ProfileFileReadInt : public ProfileFixture, public testing::WithParamInterface<IntCase> {};

TEST_P(ProfileFileReadInt, FindsAndParsesTheValue)
{
    const IntCase& c = GetParam();
    Store(c.text);
    EXPECT_EQ(CProfileFile(m_path).GetProfileInt(c.section, c.key, kDefault), c.expected) << c.what;
}

// The default is for a missing key only: a key that is there but has no digits gives 0. Numbers
// outside the int range stop at INT_MAX or INT_MIN instead of wrapping. Only the first section of
// a name counts, so x under a later [a] is not found when [A] came first. A line without an equals
// sign is passed over, and a header lacking its closing bracket still opens its section.
INSTANTIATE_TEST_SUITE_P(
    ProfileFile, ProfileFileReadInt,
    testing::Values(
        IntCase{"names differ in case", "[caloric NEED]\nage=33\n", "Caloric Need", "AGE", 33},
        IntCase{"blanks around names and value", "  [ Caloric Need ]  \n\t Age  =  33  \n", "Caloric Need", "Age", 33},
        IntCase{"CRLF lines", "[A]\r\nx=5\r\ny=6\r\n", "A", "x", 5},
        IntCase{"no final line end", "[A]\nx=9", "A", "x", 9},
        IntCase{"digits then junk", "[A]\nx= 12abc\n", "A", "x", 12},
        IntCase{"decimal point", "[A]\nx=12.5\n", "A", "x", 12},
        IntCase{"no digits", "[A]\nx=abc\n", "A", "x", 0},
        IntCase{"empty value", "[A]\nx=\n", "A", "x", 0},
        IntCase{"plus sign", "[A]\nx=+7\n", "A", "x", 7},
        IntCase{"minus one", "[A]\nx=-1\n", "A", "x", -1},
        IntCase{"sign without digits", "[A]\nx=-\n", "A", "x", 0},
        IntCase{"huge", "[A]\nx=99999999999999\n", "A", "x", INT_MAX},
        IntCase{"huge negative", "[A]\nx=-99999999999999999999\n", "A", "x", INT_MIN},
        IntCase{"int minimum", "[A]\nx=-2147483648\n", "A", "x", INT_MIN},
        IntCase{"missing key", "[A]\ny=1\n", "A", "x", kDefault},
        IntCase{"missing section", "[B]\nx=1\n", "A", "x", kDefault},
        IntCase{"key of the next section", "[A]\ny=1\n[B]\nx=1\n", "A", "x", kDefault},
        IntCase{"first of two keys", "[A]\nx=1\nX=2\n", "A", "x", 1},
        IntCase{"first of two sections", "[A]\ny=1\n[B]\n[a]\nx=1\n", "A", "x", kDefault},
        IntCase{"commented out", "[A]\n;x=1\nx=2\n", "A", "x", 2},
        IntCase{"line without equals sign", "[A]\nx\nx=3\n", "A", "x", 3},
        IntCase{"header without bracket", "[A\nx=4\n", "A", "x", 4},
        IntCase{"value holding equals sign", "[A]\nx=5=6\n", "A", "x", 5}));

TEST_F(ProfileFile, MissingFileReadsAsDefaultsAndIsNotCreated)
{
    // Nothing has been stored, so there is no file at this path. Both reads must answer from their
    // defaults, a negative one included, and must not leave an empty file behind.
    const CProfileFile profile(m_path);
    EXPECT_EQ(profile.GetProfileInt("A", "x", -5), -5);
    EXPECT_EQ(profile.GetProfileString("A", "x", "none"), "none");
    EXPECT_EQ(profile.GetProfileString("A", "x"), "");
    EXPECT_FALSE(fs::exists(m_path));
}

// The test stores value as a complete line under [A], so a case can leave x out by giving y=1
// instead.
struct StringCase {
    const char* what;
    std::string value;  // as stored after "x="
    std::optional<std::string> defaultValue;
    std::string expected;
};

class ProfileFileReadString : public ProfileFixture, public testing::WithParamInterface<StringCase> {};

TEST_P(ProfileFileReadString, GivesTheTrimmedValueCut)
{
    const StringCase& c = GetParam();
    Store("[A]\n" + c.value + "\n");
    const CProfileFile profile(m_path);
    // An empty optional selects the call without a default, which differs from passing an empty
    // string only in the form of the call.
    const std::string got = c.defaultValue ? profile.GetProfileString("A", "x", *c.defaultValue)
                                           : profile.GetProfileString("A", "x");
    EXPECT_EQ(got, c.expected) << c.what;
}

// The limit of 259 bytes holds for the default as well as for stored text. With 258 letters and a
// two-byte character the limit falls between its bytes, so the result ends at 258.
INSTANTIATE_TEST_SUITE_P(
    ProfileFile, ProfileFileReadString,
    testing::Values(
        StringCase{"trimmed", "x =  two words \t", std::nullopt, "two words"},
        StringCase{"empty value is not the default", "x=", "def", ""},
        StringCase{"absent gives the default", "y=1", "def", "def"},
        StringCase{"absent without default", "y=1", std::nullopt, ""},
        StringCase{"259 characters kept", "x=" + std::string(259, 'a'), std::nullopt, std::string(259, 'a')},
        StringCase{"cut at 259", "x=" + std::string(300, 'a'), std::nullopt, std::string(259, 'a')},
        StringCase{"long default cut", "y=1", std::string(300, 'd'), std::string(259, 'd')},
        StringCase{"no half character", "x=" + std::string(258, 'a') + "\xC3\xA9", std::nullopt, std::string(258, 'a')}));

// before and after are whole files, so a changed comment, blank line or line end anywhere makes
// the case fail.
struct WriteCase {
    const char* what;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

class ProfileFileWrite : public ProfileFixture, public testing::WithParamInterface<WriteCase> {};

TEST_P(ProfileFileWrite, ChangesOnlyItsLine)
{
    const WriteCase& c = GetParam();
    Store(c.before);
    // The same object writes and then reads, so the value must be found again under the names
    // given by the caller, even where the file spells them differently.
    CProfileFile profile(m_path);
    ASSERT_TRUE(profile.WriteProfileString(c.section, c.key, c.value)) << c.what;
    EXPECT_EQ(Stored(), c.after) << c.what;
    EXPECT_EQ(profile.GetProfileString(c.section, c.key), c.value) << c.what;
    // A single entry means that the write left no helper file beside the settings.
    EXPECT_EQ(EntriesInFolder(), 1u) << c.what;
}

// A replaced line loses its blanks but keeps the file's spelling of the key: "  Age = 30  "
// becomes "Age=41". A new key goes right after the section's last key, ahead of blank lines and
// comments that belong to the next section. A new section is set off by one blank line, and none
// is added if one is there. Added lines take over the file's CRLF, and a file without a final line
// end stays without one when only a key is added.
INSTANTIATE_TEST_SUITE_P(
    ProfileFile, ProfileFileWrite,
    testing::Values(
        WriteCase{"empty file", "", "A", "x", "1", "[A]\nx=1\n"},
        WriteCase{"replaced in place", "; top\n\n[A]\nx=1\n; note\ny=2\n\n[B]\nx=3\n", "A", "x", "9",
                  "; top\n\n[A]\nx=9\n; note\ny=2\n\n[B]\nx=3\n"},
        WriteCase{"names matched without case, file spelling kept", "[Caloric Need]\n  Age = 30  \n", "CALORIC NEED",
                  "AGE", "41", "[Caloric Need]\nAge=41\n"},
        WriteCase{"new key after the section's last key", "[A]\nx=1\n\n; about B\n[B]\nz=1\n", "A", "y", "2",
                  "[A]\nx=1\ny=2\n\n; about B\n[B]\nz=1\n"},
        WriteCase{"new key in an empty section", "[A]\n[B]\n", "A", "y", "2", "[A]\ny=2\n[B]\n"},
        WriteCase{"new key after a line without end", "[A]\nx=1", "A", "y", "2", "[A]\nx=1\ny=2"},
        WriteCase{"new section at the end", "[A]\nx=1\n", "B", "y", "2", "[A]\nx=1\n\n[B]\ny=2\n"},
        WriteCase{"new section after a line without end", "[A]\nx=1", "B", "y", "2", "[A]\nx=1\n\n[B]\ny=2\n"},
        WriteCase{"new section after a blank line", "[A]\nx=1\n\n", "B", "y", "2", "[A]\nx=1\n\n[B]\ny=2\n"},
        WriteCase{"CRLF replaced", "[A]\r\nx=1\r\n\r\n[B]\r\n", "A", "x", "7", "[A]\r\nx=7\r\n\r\n[B]\r\n"},
        WriteCase{"CRLF new key", "[A]\r\nx=1\r\n\r\n[B]\r\nz=1\r\n", "A", "y", "2",
                  "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=1\r\n"},
        WriteCase{"CRLF new section", "[A]\r\nx=1\r\n", "B", "y", "2", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        WriteCase{"duplicate key: the first is the one read", "[A]\nx=1\nx=2\n", "A", "x", "3", "[A]\nx=3\nx=2\n"}));

// text is what must stand in the file, and readBack is the same number seen as unsigned 16 bits.
struct IntWriteCase {
    int value;
    const char* text;
    std::uint16_t readBack;
};

class ProfileFileWriteInt : public ProfileFixture, public testing::WithParamInterface<IntWriteCase> {};

TEST_P(ProfileFileWriteInt, WritesSixteenBitsSignedAndReadsThemBack)
{
    const IntWriteCase& c = GetParam();
    // There is no Store here, so the write also has to create the file and its section.
    CProfileFile profile(m_path);
    ASSERT_TRUE(profile.WriteProfileInt("A", "x", c.value));
    EXPECT_EQ(Stored(), std::string("[A]\nx=") + c.text + "\n");
    // The file holds a signed number, so the cast is needed to compare: -1 read back becomes
    // 0xFFFF.
    EXPECT_EQ(static_cast<std::uint16_t>(profile.GetProfileInt("A", "x", 0)), c.readBack);
}

// Only the low 16 bits are kept: 70000 - 65536 = 4464. From 0x8000 up the number is written as
// negative, so 0x8000 is stored as -32768.
INSTANTIATE_TEST_SUITE_P(ProfileFile, ProfileFileWriteInt,
                         testing::Values(IntWriteCase{0xFFFF, "-1", 0xFFFF}, IntWriteCase{-1, "-1", 0xFFFF},
                                         IntWriteCase{0x8000, "-32768", 0x8000}, IntWriteCase{0x7FFF, "32767", 0x7FFF},
                                         IntWriteCase{70000, "4464", 4464}, IntWriteCase{0, "0", 0}));

// Made as the desktop makes its base folders: the user's alone, whatever
// the umask lets others have.
TEST_F(ProfileFile, WriteCreatesTheFoldersForTheUserAlone)
{
    const std::string path = (m_folder / "a" / "b" / "figurel.INI").string();
    CProfileFile profile(path);
    // This mask would let group and others read and enter new folders, so mode 0700 can only come
    // from the code that creates them. The old mask is kept because the setting belongs to the
    // whole process.
    const mode_t umask = ::umask(022);
    // The result is held until the mask is restored, since a failing ASSERT_TRUE leaves the test
    // at once.
    const bool written = profile.WriteProfileInt("A", "x", 3);
    ::umask(umask);
    ASSERT_TRUE(written);
    EXPECT_EQ(profile.GetProfileInt("A", "x", 0), 3);
    // Both levels are checked, as the parent folder could be created with a wider mode than the
    // last one.
    for (const std::filesystem::path& folder : {m_folder / "a", m_folder / "a" / "b"}) {
        struct stat status {};
        ASSERT_EQ(::stat(folder.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u) << folder;
    }
}

// A "folder" that is a file takes no settings: the write fails, and is
// counted, so the program can say so.
TEST_F(ProfileFile, AFolderThatIsAFileFailsTheWrite)
{
    // m_path becomes a regular file here, and the next line uses it as if it were a folder.
    Store("not a folder");
    CProfileFile profile(m_path + "/figurel.INI");
    // The count is shared by all CProfileFile objects, so only the difference means something;
    // earlier tests may have raised it.
    const unsigned failedBefore = CProfileFile::FailedWriteCount();
    EXPECT_FALSE(profile.WriteProfileInt("A", "x", 3));
    EXPECT_EQ(CProfileFile::FailedWriteCount(), failedBefore + 1);
    EXPECT_EQ(Stored(), "not a folder");
}

TEST_F(ProfileFile, SeesHandEditsBetweenCalls)
{
    CProfileFile profile(m_path);
    ASSERT_TRUE(profile.WriteProfileInt("A", "x", 1));
    // The file changes behind the back of an object that has already used it. The read must see 2,
    // and the next write must start from the edited text, or the comment and the new x would be
    // lost.
    Store("; edited\n[A]\nx=2\n");
    EXPECT_EQ(profile.GetProfileInt("A", "x", 0), 2);
    ASSERT_TRUE(profile.WriteProfileInt("A", "y", 3));
    EXPECT_EQ(Stored(), "; edited\n[A]\nx=2\ny=3\n");
}

TEST_F(ProfileFile, WriteKeepsPermissionsAndFollowsLinks)
{
    const std::string real = (m_folder / "real.INI").string();
    Store(real, "[A]\nx=1\n");
    // Mode 0640 differs from what a new file commonly gets, so permissions that were not carried
    // over would show.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(real, m_path);

    CProfileFile profile(m_path);
    ASSERT_TRUE(profile.WriteProfileInt("A", "x", 2));
    // Putting a new file in place of m_path would replace the link and leave the real file with
    // the old value, so the write has to go to the link's target.
    EXPECT_TRUE(fs::is_symlink(m_path));
    EXPECT_EQ(Stored(), "[A]\nx=2\n");
    EXPECT_EQ(fs::status(real).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The real file and the link make two entries; a third would be a leftover of the write.
    EXPECT_EQ(EntriesInFolder(), 2u);
}

// These are std::string and not const char*, because one text holds a NUL, where a plain C string
// would end.
struct RefusedCase {
    const char* what;
    std::string section;
    std::string key;
    std::string text;
};

class ProfileFileRefusedWrite : public ProfileFixture, public testing::WithParamInterface<RefusedCase> {};

TEST_P(ProfileFileRefusedWrite, LeavesTheFileAsItWas)
{
    const RefusedCase& c = GetParam();
    const std::string before = "[A]\nx=1\n";
    Store(before);
    CProfileFile profile(m_path);
    const unsigned failedBefore = CProfileFile::FailedWriteCount();
    EXPECT_FALSE(profile.WriteProfileString(c.section, c.key, c.text)) << c.what;
    EXPECT_EQ(CProfileFile::FailedWriteCount(), failedBefore + 1);
    // The reason matters as well as the failure: the text itself was turned down, not the file.
    EXPECT_EQ(CProfileFile::LastWriteFailure(), ProfileWriteFailure::kRefusedText);
    EXPECT_EQ(Stored(), before) << c.what;
}

// Each of these would read back as something else. "1\n[B]" would open a new section, "y=z" would
// become key y with the value "z=1", ";y" would be a comment, and blanks around a key are trimmed
// by the reader. The NUL literal is in two pieces so that the 2 does not join the escape, and its
// length of 3 is given because the constructor would otherwise stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    ProfileFile, ProfileFileRefusedWrite,
    testing::Values(RefusedCase{"line break in text", "A", "x", "1\n[B]"},
                    RefusedCase{"carriage return in text", "A", "x", "1\r"},
                    RefusedCase{"NUL in text", "A", "x", std::string("1\0" "2", 3)},
                    RefusedCase{"line break in key", "A", "y\nz", "1"},
                    RefusedCase{"equals sign in key", "A", "y=z", "1"},
                    RefusedCase{"empty key", "A", "", "1"},
                    RefusedCase{"key read as a comment", "A", ";y", "1"},
                    RefusedCase{"key read as a header", "A", "[y", "1"},
                    RefusedCase{"blank around key", "A", " y", "1"},
                    RefusedCase{"bracket in section", "A]", "y", "1"},
                    RefusedCase{"line break in section", "A\nB", "y", "1"}));

// Files that are not settings files: reads must give defaults (or what can
// be read) and never hang; writes must fail and leave them alone.
class ProfileFileBadFile : public ProfileFixture {
protected:
    // Tries one write, then checks the reason, the unchanged bytes and that nothing was left in
    // the folder. It needs a file that Stored can read, with nothing beside it; the folder and
    // pipe tests make their own checks.
    void ExpectWriteRefused(ProfileWriteFailure why)
    {
        const std::string before = Stored();
        CProfileFile profile(m_path);
        EXPECT_FALSE(profile.WriteProfileInt("A", "x", 5));
        EXPECT_EQ(CProfileFile::LastWriteFailure(), why);
        EXPECT_EQ(Stored(), before);
        EXPECT_EQ(EntriesInFolder(), 1u);
    }
};

TEST_F(ProfileFileBadFile, BinaryWithNulBytes)
{
    // 37 is odd, so each run of 256 steps yields every byte value once, and 4096 steps give 16
    // such runs. The first byte is already a NUL.
    std::string bytes;
    for (int i = 0; i < 4096; ++i)
        bytes += static_cast<char>(i * 37 % 256);
    Store(bytes);
    const CProfileFile profile(m_path);
    EXPECT_EQ(profile.GetProfileInt("A", "x", kDefault), kDefault);
    EXPECT_EQ(profile.GetProfileString("A", "x", "d"), "d");
    ExpectWriteRefused(ProfileWriteFailure::kNotText);
}

TEST_F(ProfileFileBadFile, NulInsideALineHidesOnlyThatLine)
{
    // The length of 16 carries the text past the NUL and ends it at the 2 of y=2, so the last line
    // here has no line end.
    Store(std::string("[A]\nx=1\0junk\ny=2\n", 16));
    const CProfileFile profile(m_path);
    // The value before the NUL is not used either: x gives the default, not 1.
    EXPECT_EQ(profile.GetProfileInt("A", "x", kDefault), kDefault);
    EXPECT_EQ(profile.GetProfileInt("A", "y", kDefault), 2);
    ExpectWriteRefused(ProfileWriteFailure::kNotText);
}

TEST_F(ProfileFileBadFile, HugeFileIsReadUpToTheBoundOnly)
{
    // The bound falls inside "z=123456", which must not read as a cut number.
    const std::string head = "[A]\nx=5\n";
    const std::string cutLine = "z=123456\n";
    // The filler brings the text to kMaxProfileBytes - 4 bytes: the head, one long comment and its
    // line end. Of the next line only "z=12" lies inside the bound, so a careless reader would
    // return 12.
    std::string text = head + std::string(kMaxProfileBytes - 4 - head.size() - 1, ';') + "\n";
    text += cutLine + "[B]\ny=1\n";
    // These two checks guard the setup: the line must begin before the bound and end after it, or
    // the test would prove nothing.
    ASSERT_LT(text.find(cutLine), kMaxProfileBytes);
    ASSERT_GT(text.find(cutLine) + cutLine.size(), kMaxProfileBytes);
    Store(text);

    const CProfileFile profile(m_path);
    EXPECT_EQ(profile.GetProfileInt("A", "x", kDefault), 5);
    EXPECT_EQ(profile.GetProfileInt("A", "z", kDefault), kDefault);
    // Section B lies wholly behind the bound, so it counts as missing.
    EXPECT_EQ(profile.GetProfileInt("B", "y", kDefault), kDefault);
    // A write based on the part that was read would drop everything behind the bound, so it must
    // be refused.
    ExpectWriteRefused(ProfileWriteFailure::kTooLarge);
}

TEST_F(ProfileFileBadFile, Directory)
{
    // The folder has the very name of the settings file. Reads fall back to the default, and the
    // write must neither remove the folder nor put anything beside it.
    fs::create_directory(m_path);
    CProfileFile profile(m_path);
    EXPECT_EQ(profile.GetProfileInt("A", "x", kDefault), kDefault);
    EXPECT_FALSE(profile.WriteProfileInt("A", "x", 5));
    EXPECT_EQ(CProfileFile::LastWriteFailure(), ProfileWriteFailure::kNotAFile);
    EXPECT_TRUE(fs::is_directory(m_path));
    EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(ProfileFileBadFile, NamedPipeDoesNotHang)
{
    // Opening a pipe for reading normally waits until some process opens it for writing, and none
    // does here. The code must notice the file type without such a wait, and the pipe must still
    // be a pipe afterwards.
    ASSERT_EQ(::mkfifo(m_path.c_str(), 0600), 0);
    CProfileFile profile(m_path);
    EXPECT_EQ(profile.GetProfileInt("A", "x", kDefault), kDefault);
    EXPECT_FALSE(profile.WriteProfileInt("A", "x", 5));
    EXPECT_EQ(CProfileFile::LastWriteFailure(), ProfileWriteFailure::kNotAFile);
    EXPECT_TRUE(fs::is_fifo(m_path));
}

TEST_F(ProfileFileBadFile, ReadOnlyFileIsReadButNotWritten)
{
    Store("[A]\nx=1\n");
    // Mode 0440 takes away the right to write the file, but the folder stays writable, so a new
    // file could still be moved over it. The refusal must therefore respect the file's own
    // permissions.
    fs::permissions(m_path, fs::perms::owner_read | fs::perms::group_read);
    const CProfileFile profile(m_path);
    EXPECT_EQ(profile.GetProfileInt("A", "x", kDefault), 1);
    ExpectWriteRefused(ProfileWriteFailure::kUnwritable);
    EXPECT_EQ(fs::status(m_path).permissions(), fs::perms::owner_read | fs::perms::group_read);
}

// A settings file that also holds a long part of no concern to us (another
// program's sections, a long comment): past a mebibyte it is still read and
// written in full, so answers stored after that part are kept.
TEST_F(ProfileFile, ALargeFileIsReadAndWrittenInFull)
{
    // 3 << 20 is 3145728 characters, so the comment line alone takes three mebibytes and the
    // section that the test uses begins after it.
    const std::string other = "[Other]\n" + std::string(3 << 20, ';') + "\n";
    Store(other + "[A]\nx=1\n");
    CProfileFile profile(m_path);
    ASSERT_TRUE(profile.WriteProfileInt("A", "x", 2));
    // The second write adds a section at the very end, which would land in the wrong place if the
    // file had been read only in part.
    ASSERT_TRUE(profile.WriteProfileInt("B", "y", 3));
    EXPECT_EQ(profile.GetProfileInt("A", "x", kDefault), 2);
    EXPECT_EQ(profile.GetProfileInt("B", "y", kDefault), 3);
    EXPECT_EQ(Stored(), other + "[A]\nx=2\n\n[B]\ny=3\n");
}

// Programs writing settings at once, each its own key: every key is kept.
TEST_F(ProfileFile, WritersAtOnceKeepEveryKey)
{
    // Each write reads the file, changes one line and stores the whole again. Without taking turns
    // between processes, one writer would put back a text that lacks a key another has just added.
    constexpr int kWriters = 8;
    std::vector<pid_t> children;
    for (int i = 0; i < kWriters; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            // Checks made in a child would not reach the parent's test result, so the child
            // gathers its outcome in ok and reports it through the exit code.
            CProfileFile profile(m_path);
            bool ok = true;
            for (int round = 0; round < 10; ++round)
                ok = profile.WriteProfileInt("Keys", "key" + std::to_string(i), round) && ok;
            ::_exit(ok ? 0 : 1);
        }
        // Only the parent gets here, since the child leaves through _exit, which also keeps it
        // from running the remaining tests and the exit handlers inherited from the parent.
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Read after all the children have ended. The rounds run from 0 to 9, so each key must hold 9.
    const CProfileFile profile(m_path);
    for (int i = 0; i < kWriters; ++i)
        EXPECT_EQ(profile.GetProfileInt("Keys", "key" + std::to_string(i), kDefault), 9) << i;
}

// Saves the variables that decide the path and puts them back after the test, because the
// environment is shared by all tests in the process.
class ProfileFileDefaultPath : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The text is copied, as the pointer from getenv may not outlive a later setenv. An
            // unset variable is saved as nullopt, so that it is unset again and not left empty.
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override
    {
        for (const auto& [name, value] : m_saved)
            Set(name, value ? value->c_str() : nullptr);
    }
    // A null value removes the variable, which is a different state from setting it to an empty
    // string, and the cases need both.
    static void Set(const char* name, const char* value)
    {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }

    // A variable that a test changes has to be listed here, or its old value is not restored.
    // m_saved keeps these pointers, which is fine as string literals last for the whole run.
    static constexpr const char* kNames[] = {"FIGUREL_INI", "XDG_CONFIG_HOME", "HOME"};
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

TEST_F(ProfileFileDefaultPath, FollowsTheEnvironment)
{
    struct Case {
        const char* figurelIni;
        const char* xdgConfigHome;
        const char* expected;
    };
    // FIGUREL_INI is taken as the full path of the file and wins. Empty counts as unset for both
    // variables, and a relative XDG_CONFIG_HOME is ignored, which leads to .config under HOME.
    const Case cases[] = {
        {"/tmp/own.INI", "/cfg", "/tmp/own.INI"},
        {"", "/cfg", "/cfg/figurel.INI"},
        {nullptr, "/cfg", "/cfg/figurel.INI"},
        {nullptr, "relative", "/home/u/.config/figurel.INI"},
        {nullptr, "", "/home/u/.config/figurel.INI"},
        {nullptr, nullptr, "/home/u/.config/figurel.INI"},
    };
    Set("HOME", "/home/u");
    for (const Case& c : cases) {
        Set("FIGUREL_INI", c.figurelIni);
        Set("XDG_CONFIG_HOME", c.xdgConfigHome);
        // The unset variables are replaced by a word in the message, since a null char pointer
        // must not be streamed.
        EXPECT_EQ(DefaultProfilePath(), c.expected)
            << (c.figurelIni ? c.figurelIni : "(unset)") << " " << (c.xdgConfigHome ? c.xdgConfigHome : "(unset)");
    }
}

}  // namespace

// A last line ending in a lone carriage return (found by the fuzzer): adding
// a key after it must not turn that return into part of the value.
TEST_F(ProfileFile, WriteAfterALastLineEndingInACarriageReturnKeepsItsValue)
{
    // Both texts end in a carriage return with no line feed. The second also has a complete
    // section before it, so the odd ending is tried with and without earlier content.
    for (const char* text : {"[Fat Warning]\r\nPercent=25\r", "[a]\r\nk=v\r\n[Fat Warning]\r\nPercent=25\r"}) {
        Store(text);
        CProfileFile profile(m_path);
        ASSERT_TRUE(profile.WriteProfileInt("Fat Warning", "Other", 1));
        // Adding a section follows a different path from adding a key, so both are done before
        // Percent is read; it must still be "25" without a trailing carriage return.
        ASSERT_TRUE(profile.WriteProfileInt("New", "Key", 2));
        EXPECT_EQ(profile.GetProfileString("Fat Warning", "Percent"), "25") << text;
        EXPECT_EQ(profile.GetProfileInt("Fat Warning", "Other", 0), 1);
        EXPECT_EQ(profile.GetProfileInt("New", "Key", 0), 2);
    }
}
