// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/personal_food_db.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/text_encoding.h"
#include "tests/data/food_test_support.h"

namespace {

using namespace std::string_literals;
using Values = std::array<std::int32_t, kNutrientCount>;

// Checks how a personal food file becomes numbered entries with a name and five values, and what
// is reported when it cannot be used. Single entries and the conversion of names to UTF-8 are
// tried first. Whole files then go through CPersonalFoodDb, by Open from a scratch file and in
// places also by Load from the same bytes, which must agree. The database tests use objects of
// their own, not the shared database, and look at the entries, the outcome, the truncation and the
// warning text after opening.
struct EntryCase {
    const char* label;
    std::string entry;
    std::string name;
    Values values;
};

TEST(PersonalFoodDbEntry, ReadsNameAndServingValues)
{
    // A first number that is missing, unreadable, zero or negative becomes 100; the others become
    // 0. Numbers wrap to 16 signed bits before that rule: 40000 turns into -25536 and so into 100,
    // while 70000 turns into 4464. Without a closing quote the whole line is the name and no
    // numbers are read. The s suffix keeps the bytes after a NUL in the string.
    const EntryCase cases[] = {
        {"comma inside the name", "\"Oatmeal cookie, home-made\",30,135,2,20,6\n",
         "Oatmeal cookie, home-made", {30, 135, 2, 20, 6}},
        {"name only", "\"Green salad\"\n", "Green salad", {100, 0, 0, 0, 0}},
        {"blanks after commas", "\"Trail mix\", 50, 230, 7, 22, 14\n", "Trail mix", {50, 230, 7, 22, 14}},
        {"serving 0 is 100", "\"Soup\",0,300\n", "Soup", {100, 300, 0, 0, 0}},
        {"negative is 0", "\"Tea\",100,-50,5\n", "Tea", {100, 0, 5, 0, 0}},
        {"whole part of a decimal", "\"Rice\",12.5,130.9\n", "Rice", {12, 130, 0, 0, 0}},
        {"runs of commas are one separator", "\"Jam\",,20,,,50,\n", "Jam", {20, 50, 0, 0, 0}},
        {"text before the first comma is the first number", "\"Nut\"28,160\n", "Nut", {28, 160, 0, 0, 0}},
        {"unreadable first number", "\"Nut\" g,160\n", "Nut", {100, 160, 0, 0, 0}},
        {"sign and tab", "\"Egg\",\t+50,-0,6\n", "Egg", {50, 0, 6, 0, 0}},
        {"beyond five numbers", "\"Pie\",1,2,3,4,5,6,7\n", "Pie", {1, 2, 3, 4, 5}},
        {"16-bit values wrap", "\"Big\",40000,70000,32767\n", "Big", {100, 4464, 32767, 0, 0}},
        {"missing closing quote", "\"Bread,30,80\n", "Bread,30,80", {100, 0, 0, 0, 0}},
        {"first character skipped whatever it is", "XCheese\",20,80\n", "Cheese", {20, 80, 0, 0, 0}},
        {"empty quotes", "\"\",10\n", "", {10, 0, 0, 0, 0}},
        {"empty line", "\n", "", {100, 0, 0, 0, 0}},
        {"nothing", "", "", {100, 0, 0, 0, 0}},
        {"NUL ends the text", "\"Ab\0c\",30,40\n"s, "Ab", {100, 0, 0, 0, 0}},
        {"NUL first", "\0\"Ab\",30\n"s, "", {100, 0, 0, 0, 0}},
        {"line feed ends the last number", "\"Oil\",14,124,0,0,14\n", "Oil", {14, 124, 0, 0, 14}},
    };
    for (const auto& c : cases) {
        const PersonalFoodEntry parsed = ParsePersonalFoodEntry(c.entry);
        EXPECT_EQ(parsed.name, c.name) << c.label;
        EXPECT_EQ(ValuesOf(parsed.values), c.values) << c.label;
    }
}

// The conversion added after a row's number, as the food's row text is built.
std::string AfterNumber(std::string_view bytes)
{
    // Starting with text already present also shows that the conversion appends and leaves what
    // was there alone.
    std::string text = "691;";
    AppendAsUtf8(text, bytes);
    return text;
}

struct EncodingCase {
    const char* label;
    std::string bytes;
    std::string utf8;
};

TEST(PersonalFoodDbNames, ShowLatin1BytesAsUtf8)
{
    // The choice is made for the whole name: if it is valid UTF-8 it stays, else each byte is
    // taken as Latin-1. So in "mixed" the pair C3 A8, valid by itself, still becomes two
    // characters because of the lone E8 behind it.
    const EncodingCase cases[] = {
        {"ASCII", "Milk, skim", "Milk, skim"},
        {"valid UTF-8 kept", "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e", "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e"},
        {"four-byte sequence kept", "Tea \xF0\x9F\x8D\xB5", "Tea \xF0\x9F\x8D\xB5"},
        {"Latin-1", "Cr\xE8me", "Cr\xC3\xA8me"},
        {"mixed: every byte Latin-1", "\xC3\xA8 \xE8", "\xC3\x83\xC2\xA8 \xC3\xA8"},
        {"cut sequence at the end", "Caf\xC3", "Caf\xC3\x83"},
        {"overlong slash", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},
        {"lone continuation byte", "a\x80z", "a\xC2\x80z"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AfterNumber(c.bytes), "691;" + c.utf8) << c.label;
}

TEST(PersonalFoodDbNames, AlwaysGiveValidUtf8)
{
    // Valid UTF-8 comes back unchanged, so a second conversion must not alter
    // the first one's output.
    std::mt19937 random(7);
    // The generator has a fixed seed, so a failure comes back on the next run.
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(random() % 16, '\0');
        // Half of the draws are forced to 0x80 or above, so that whole and broken multi-byte
        // sequences turn up often even in these short strings of up to 15 bytes.
        for (char& c : bytes)
            c = static_cast<char>(random() % 2 ? 0x80 + random() % 0x80 : random() % 0x100);
        // Takes off the four characters of "691;".
        const std::string once = AfterNumber(bytes).substr(4);
        EXPECT_EQ(AfterNumber(once), "691;" + once);
    }
}

std::string Repeat(std::string_view text, std::size_t times)
{
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// The names are listed in entry order, including the empty ones that blank or split lines produce.
struct FileCase {
    const char* label;
    std::string bytes;
    std::vector<std::string> names;
};

std::vector<std::string> NamesOf(const CPersonalFoodDb& db)
{
    std::vector<std::string> names;
    // A 16-bit counter is enough, as a database holds at most 64845 entries.
    for (std::uint16_t k = 0; k < db.Count(); ++k)
        names.push_back(db.Name(k));
    return names;
}

TEST(PersonalFoodDb, CountsEntriesAsBoundedLineReads)
{
    // The opening quote, 116 letters and the line feed make 118 characters, the longest line that
    // is read as one entry.
    const std::string x116(116, 'x');
    // A longer line continues as a further entry, and each entry loses its first character. The
    // 300 letters are read as 118, 118 and 64, leaving names of 117, 117 and 63. With 119
    // characters just the line feed is left over, which makes an empty entry and moves the later
    // foods up by one number. In valid UTF-8 a character cut at the limit is dropped from both
    // sides.
    const FileCase cases[] = {
        {"empty file", "", {}},
        {"last line without a line feed", "\"Apple\"\n\"Pear\"\n\"Plum\"", {"Apple", "Pear", "Plum"}},
        {"118 characters with the line feed", "\"" + x116 + "\n\"Fig\"\n", {x116, "Fig"}},
        {"119 characters shift later entries", "\"" + x116 + "x\n\"Fig\"\n", {x116 + "x", "", "Fig"}},
        {"a long line splits every 118", std::string(300, 'y') + "\n", {std::string(117, 'y'), std::string(117, 'y'), std::string(63, 'y')}},
        {"CR LF is one character", "\"" + x116 + "\r\n\"Fig\"\r\n", {x116, "Fig"}},
        {"CR alone is kept", "\"A\rB\"\r\"C\"\r", {"A\rB"}},
        {"blank lines are entries", "\n\n\"Fig\"\n", {"", "", "Fig"}},
        {"NUL ends the name, not the line", "\"Ab\0cd\",30\n\"Fig\"\n"s, {"Ab", "Fig"}},
        {"NUL does not stop a long read", "\0"s + std::string(200, 'z').append(1, '\n'), {"", std::string(82, 'z')}},
        // 58 two-byte characters and the first byte of the 59th fill the
        // first entry; the second skips that character's second byte.
        {"a long UTF-8 line is cut between characters", "\"" + Repeat("\xC3\xA9", 100) + "\",30\n",
         {Repeat("\xC3\xA9", 58), Repeat("\xC3\xA9", 41)}},
        {"a three-byte character split one and two", "\"" + x116 + "\xE2\x82\xAC" + "ab\"\n", {x116, "ab"}},
        {"a Latin-1 line is cut byte for byte", "\"" + Repeat("\xE9", 120) + "\"\n",
         {Repeat("\xE9", 117), Repeat("\xE9", 2)}},
        {"a name ended by its quote keeps its last byte", "\"Caf\xC3\",30\n", {"Caf\xC3"}},
    };
    for (const auto& c : cases) {
        const CScratchFile file(c.bytes);
        CPersonalFoodDb db;
        ASSERT_TRUE(db.Open(file.Path())) << c.label;
        EXPECT_TRUE(db.IsOpen()) << c.label;
        // Splitting a long line is not truncation, which concerns entries beyond the last food
        // number.
        EXPECT_FALSE(db.WasTruncated()) << c.label;
        EXPECT_EQ(NamesOf(db), c.names) << c.label;

        CPersonalFoodDb loaded;
        // The same bytes given directly must be cut into the same entries as those read from the
        // file.
        loaded.Load(c.bytes);
        EXPECT_EQ(NamesOf(loaded), c.names) << c.label << ", from the bytes";
    }
}

TEST(PersonalFoodDb, FileEntriesReadLikeSingleEntries)
{
    // The carriage return behind the last number of a line must not disturb it, and the last line
    // counts without a line feed.
    const CScratchFile file("\"Oatmeal cookie, home-made\",30,135,2,20,6\r\n"
                            "\"Green salad\"\r\n"
                            "\"Trail mix\", 50, 230, 7, 22, 14");
    CPersonalFoodDb db;
    ASSERT_TRUE(db.Open(file.Path()));
    ASSERT_EQ(db.Count(), 3);
    EXPECT_EQ(ValuesOf(db.Values(0)), (Values{30, 135, 2, 20, 6}));
    EXPECT_EQ(ValuesOf(db.Values(1)), (Values{100, 0, 0, 0, 0}));
    EXPECT_EQ(ValuesOf(db.Values(2)), (Values{50, 230, 7, 22, 14}));
}

// A socket file at path, which stays there after its descriptor is closed.
bool MakeSocketFile(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address is zeroed and one byte is left over, so the path stays NUL-terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding is what creates the file. When no socket could be made, the test of fd skips the
    // bind.
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// Root may read any file: a permission is tried as nobody.
class CUnprivileged {
public:
    // Changes just the effective user id; the real and saved ids remain root, which lets the
    // destructor change back. For an ordinary user there is nothing to do.
    CUnprivileged() : m_wasRoot(::geteuid() == 0)
    {
        if (m_wasRoot) {
            EXPECT_EQ(::seteuid(65534), 0);
        }
    }
    ~CUnprivileged()
    {
        // Later tests and the removal of scratch folders must run as the original user again.
        if (m_wasRoot) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    // A copy would switch back to root while the first object still stands for nobody.
    CUnprivileged(const CUnprivileged&) = delete;
    CUnprivileged& operator=(const CUnprivileged&) = delete;

private:
    bool m_wasRoot;
};

TEST(PersonalFoodDb, SaysWhyAFileIsNotUsedAndNeverWaitsForOne)
{
    using Outcome = CPersonalFoodDb::Outcome;
    // Its single entry gives the count of 1 expected when a read succeeds.
    const CScratchFile folder("\"Apple\"\n");
    const std::string fifo = folder.Folder() + "/fifo", socket = folder.Folder() + "/socket";
    const std::string loop = folder.Folder() + "/loop", locked = folder.Folder() + "/locked.txt";
    // A FIFO with no writer would hold up an ordinary open for ever.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(MakeSocketFile(socket));
    // The target is relative to the link's own folder, so the link names itself and opening it
    // fails with too many levels of links.
    ASSERT_EQ(::symlink("loop", loop.c_str()), 0);
    { std::ofstream(locked) << "\"Pear\"\n"; }
    // Takes the permissions from the owner too, so that an ordinary user running the tests is
    // refused as well.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const std::string notAFile = " is not a plain text file!\nThe personal food database is not used.";
    // Follows the system's error text. It is used where something is there but cannot be read,
    // unlike the message above for things that are not regular files.
    const std::string notRead = "!\nThe personal food database is not used; its foods in your days show as deleted.";
    struct OutcomeCase {
        const char* label;
        std::string path;
        Outcome outcome;
        std::string warning;
        bool asNobody = false;
    };
    // A missing file is an ordinary state and gives no warning, also when the path runs through a
    // file as if it were a folder.
    const OutcomeCase cases[] = {
        {"a file", folder.Path(), Outcome::read, ""},
        {"nothing there", folder.Folder() + "/missing.txt", Outcome::missing, ""},
        {"a path through a file", folder.Path() + "/userfood.txt", Outcome::missing, ""},
        {"a FIFO", fifo, Outcome::notAFile, fifo + notAFile},
        {"a socket", socket, Outcome::notAFile, socket + notAFile},
        {"a folder", folder.Folder(), Outcome::notAFile, folder.Folder() + notAFile},
        {"a device", "/dev/null", Outcome::notAFile, "/dev/null" + notAFile},
        {"no permission", locked, Outcome::unreadable, locked + " cannot be read: Permission denied" + notRead, true},
        {"a link to itself", loop, Outcome::unreadable, loop + " cannot be read: Too many levels of symbolic links" + notRead},
        // A regular file, as the system says, whose first read fails.
        {"a failing read", "/proc/self/mem", Outcome::unreadable,
         "/proc/self/mem cannot be read: Input/output error" + notRead},
    };
    for (const OutcomeCase& c : cases) {
        CPersonalFoodDb db;
        if (c.asNobody) {
            // The object needs a name: an unnamed one would be destroyed at the end of its
            // statement, before the open. Its scope ends right after the open, so the checks below
            // run as the original user.
            const CUnprivileged asNobody;
            EXPECT_FALSE(db.Open(c.path)) << c.label;
        } else {
            EXPECT_EQ(db.Open(c.path), c.outcome == Outcome::read) << c.label;
        }
        EXPECT_EQ(db.LastOutcome(), c.outcome) << c.label;
        EXPECT_EQ(db.IsOpen(), c.outcome == Outcome::read) << c.label;
        EXPECT_EQ(db.Count(), c.outcome == Outcome::read ? 1 : 0) << c.label;
        EXPECT_EQ(PersonalFoodWarning(db, c.path), c.warning) << c.label;
    }
}

TEST(PersonalFoodDb, OpeningAgainReplacesTheEntries)
{
    const CScratchFile three("\"A\"\n\"B\"\n\"C\"\n");
    const CScratchFile one("\"D\",20\n");
    CPersonalFoodDb db;
    ASSERT_TRUE(db.Open(three.Path()));
    // The second file replaces the first, so one entry is left and not four.
    ASSERT_TRUE(db.Open(one.Path()));
    EXPECT_EQ(NamesOf(db), std::vector<std::string>{"D"});
    EXPECT_EQ(ValuesOf(db.Values(0)), (Values{20, 0, 0, 0, 0}));

    // A failed open also drops the entries that were loaded before it.
    EXPECT_FALSE(db.Open(one.Folder() + "/gone.txt"));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(db.Count(), 0);
}

// Each name carries its entry's index, so a shifted or lost line shows in the name.
std::string NumberedLines(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "\"Food " + std::to_string(i) + "\",100,50\n";
    return text;
}

// Builds the expected text for the three states of the unread count: no value when the lines were
// not counted, 0 when the file fits, else the number left out.
std::string WarningOfTooManyLines(std::optional<std::size_t> unread)
{
    if (!unread)
        return "foods.txt holds more lines than food numbers reach!\n"
               "The rest was not read; a personal food database holds at most 64845 foods.";
    if (*unread == 0)
        return "";
    return "foods.txt holds more foods than there are food numbers!\nThe last " + std::to_string(*unread) +
           " were not read; a personal food database holds at most 64845 foods.";
}

void ExpectTheLastReachableFood(const CPersonalFoodDb& db, const std::string& label)
{
    // Stops here when the count is wrong, before entry 64844 is asked for. That entry is food 691
    // + 64844 = 65535.
    ASSERT_EQ(db.Count(), 64845) << label;
    EXPECT_EQ(db.Name(64844), "Food 64844") << label;
    EXPECT_EQ(ValuesOf(db.Values(64844)), (Values{100, 50, 0, 0, 0})) << label;
}

TEST(PersonalFoodDb, StopsAtTheLastReachableFoodNumber)
{
    struct LimitCase {
        const char* label;
        std::string bytes;
        std::optional<std::size_t> unread;  // nothing: too many to count cheaply
    };
    const LimitCase cases[] = {
        {"exactly as many lines as numbers", NumberedLines(64845), 0},
        {"one character more", NumberedLines(64845) + "\"", 1},
        {"a hundred thousand lines", NumberedLines(100000), 100000 - 64845},
        {"a million lines", NumberedLines(1000000), std::nullopt},
    };
    for (const auto& c : cases) {
        const CScratchFile file(c.bytes);
        CPersonalFoodDb db;
        ASSERT_TRUE(db.Open(file.Path())) << c.label;
        ExpectTheLastReachableFood(db, c.label);
        // An optional without a value is unequal to 0, so the million lines count as truncated
        // too.
        EXPECT_EQ(db.WasTruncated(), c.unread != 0) << c.label;
        EXPECT_EQ(db.UnreadEntries(), c.unread) << c.label;
        EXPECT_EQ(PersonalFoodWarning(db, "foods.txt"), WarningOfTooManyLines(c.unread)) << c.label;

        CPersonalFoodDb loaded;
        // Loading from memory must stop at the same entry and report the same unread count.
        loaded.Load(c.bytes);
        EXPECT_EQ(loaded.Count(), 64845) << c.label << ", from the bytes";
        EXPECT_EQ(loaded.UnreadEntries(), c.unread) << c.label << ", from the bytes";
    }
}

TEST(PersonalFoodDb, NeverReadsAHugeFileToItsEnd)
{
    // A terabyte of holes after the lines: read to its end, it would take
    // the better part of an hour.
    const CScratchFile file(NumberedLines(70000));
    // Lengthens the file to 2^40 bytes without writing them. The 70000 lines in front already
    // exceed the limit of 64845, so the database is full before the holes begin.
    ASSERT_EQ(::truncate(file.Path().c_str(), off_t{1} << 40), 0) << std::strerror(errno);
    CPersonalFoodDb db;
    ASSERT_TRUE(db.Open(file.Path()));
    ExpectTheLastReachableFood(db, "a sparse tail");
    EXPECT_TRUE(db.WasTruncated());
    // The tail is too long to be counted, so the number of unread entries stays open.
    EXPECT_EQ(db.UnreadEntries(), std::nullopt);
    EXPECT_EQ(PersonalFoodWarning(db, "foods.txt"), WarningOfTooManyLines(std::nullopt));
}

TEST(PersonalFoodDb, SurvivesBinaryData)
{
    // The fixed seed gives the same bytes on each run.
    std::mt19937 random(11);
    // 8 MiB cut into pieces of 118 make over 71000 entries even if no line feed turned up, so the
    // limit is surely reached.
    std::string bytes(8 << 20, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    const CScratchFile file(bytes);
    CPersonalFoodDb db;
    ASSERT_TRUE(db.Open(file.Path()));
    EXPECT_EQ(db.Count(), 64845);
    EXPECT_TRUE(db.WasTruncated());
    for (std::uint16_t k = 0; k < db.Count(); ++k) {
        // An entry has at most 118 characters, and its first is skipped.
        ASSERT_LE(db.Name(k).size(), 117u);
        // The serving weight divides amounts, so even random bytes must leave it at 1 or more;
        // what cannot be used becomes 100.
        ASSERT_GE(db.Values(k)[kWeight], 1);
    }
}

}  // namespace
