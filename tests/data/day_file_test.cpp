// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/day_file.h"
#include "tests/data/killed_save.h"
#include "tests/data/scratch_folder_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <csignal>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <optional>
#include <stdexcept>
#include <vector>

#include "data/archive.h"

namespace fs = std::filesystem;

namespace {

// Pins the bytes a saved day consists of, and what reading, saving and updating report when the
// file or disk fails them. The tests build days with small helpers, push them through the day file
// functions and compare the result with bytes written out by hand or read from a scratch folder.
// Functions that take a path answer with a status whose message id is checked, while reading
// straight from bytes throws. Saves that fail must also leave the old file untouched and no
// temporary file beside it.
CFood Food(std::uint16_t number, std::uint16_t amount)
{
    CFood food;
    food.Set(number, amount);
    return food;
}

// Takes ints so that values such as 0xFF and character literals can share one list; each is cut to
// a single byte. Zero bytes are kept, since the string is filled by push_back and not from a C
// string.
std::string Bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

using DayFile = ScratchFolderTest;

TEST_F(DayFile, EmptyDayIsTwelveZeroBytes)
{
    const std::string path = PathOf("empty.fg3");
    ASSERT_TRUE(WriteDayFile(path, CDay{}).Ok());
    // Six meals, each a two-byte count of zero; without a food no class description is written.
    EXPECT_EQ(Read(path), std::string(12, '\0'));

    // The day starts with a food in it, so the read has to replace the old contents and not add to
    // them.
    CDay day;
    day.Add(2, Food(1, 1));
    ASSERT_TRUE(ReadDayFile(path, day).Ok());
    EXPECT_EQ(day.FoodCount(), 0u);
}

TEST_F(DayFile, WorkedExampleIsByteExact)
{
    CDay day;
    day.Add(0, Food(0, 100));
    day.Add(0, Food(27, 204));
    // Numbers are little-endian. Meal 0 counts 2 foods; FF FF announces a new class, followed by
    // schema 0, name length 5 and the name. Then come food 0 with amount 0x64 = 100, the reference
    // 0x8001 back to class 1, and food 0x1B = 27 with amount 0xCC = 204. The last ten zeros are
    // the counts of the five empty meals.
    const std::string expected = Bytes({0x02, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 'C', 'F', 'o', 'o', 'd', 0x00,
                                        0x00, 0x64, 0x00, 0x01, 0x80, 0x1B, 0x00, 0xCC, 0x00, 0, 0, 0, 0, 0, 0, 0, 0,
                                        0, 0});
    EXPECT_EQ(DayFileBytes(day), expected);

    const std::string path = PathOf("example.fg3");
    ASSERT_TRUE(WriteDayFile(path, day).Ok());
    EXPECT_EQ(Read(path), expected);
}

TEST_F(DayFile, ClassIsDescribedWhereTheFirstFoodFalls)
{
    CDay day;
    day.Add(4, Food(5, 50));
    day.Add(5, Food(6, 60));
    const std::string expected = Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00, 0xFF, 0xFF, 0, 0, 5, 0, 'C', 'F', 'o', 'o',
                                        'd', 5, 0, 50, 0, 0x01, 0x00, 0x01, 0x80, 6, 0, 60, 0});
    EXPECT_EQ(DayFileBytes(day), expected);
    // Six counts take 12 bytes. The first food takes 15: tag, schema and name length (6), name
    // (5), number and amount (4). A later food takes 6: class reference (2), number and amount
    // (4).
    EXPECT_EQ(expected.size(), 12u + 15u + 6u);
}

TEST_F(DayFile, FoodsRoundTripUnchanged)
{
    CDay day;
    // Includes both ends of the 16-bit range for number and amount, so a signed or narrower field
    // on the way would show.
    const CFood foods[] = {Food(0, 0), Food(690, 65535), Food(691, 12), Food(65535, 1), Food(355, 100)};
    for (int meal = 0; meal < kMealCount; ++meal)
        for (const CFood& food : foods)
            day.Add(meal, food);
    const std::string path = PathOf("round.fg3");
    ASSERT_TRUE(WriteDayFile(path, day).Ok());

    CDay back;
    ASSERT_TRUE(ReadDayFile(path, back).Ok());
    for (int meal = 0; meal < kMealCount; ++meal) {
        ASSERT_EQ(back[meal].GetSize(), std::size(foods));
        for (std::size_t i = 0; i < std::size(foods); ++i) {
            EXPECT_EQ(back[meal][i].GetNumber(), foods[i].GetNumber());
            EXPECT_EQ(back[meal][i].GetAmount(), foods[i].GetAmount());
        }
    }
}

// The archive's buffer decides only how often the bytes are read: a food
// split across two fills reads as any other, and a damaged day fails alike.
TEST_F(DayFile, BytesReadBackWhateverTheBuffer)
{
    CDay day;
    day.Add(0, Food(0, 100));
    day.Add(0, Food(27, 204));
    day.Add(4, Food(691, 0));
    const std::string bytes = DayFileBytes(day);
    for (const std::size_t buffer : {std::size_t{2}, std::size_t{3}, std::size_t{7}, CArchive::kDefaultBufferSize}) {
        CDay back;
        ReadDayFileBytes(bytes, back, buffer);
        EXPECT_EQ(DayFileBytes(back), bytes) << "buffer " << buffer;

        // The last two bytes are the count of the empty meal 5, so dropping one leaves half a
        // count to read.
        CDay truncated;
        EXPECT_THROW(ReadDayFileBytes(bytes.substr(0, bytes.size() - 1), truncated, buffer), CArchiveException)
            << "buffer " << buffer;
    }
}

TEST_F(DayFile, TrailingBytesAreIgnored)
{
    // The twelve zeros are already a whole day of six empty meals, so reading ends before the
    // tail.
    const std::string path = Write("tail.fg3", std::string(12, '\0') + "garbage");
    CDay day;
    EXPECT_TRUE(ReadDayFile(path, day).Ok());
}

// Damaged day files, one case per file of tests/data/damaged_days, named
// after what is wrong with it.
std::vector<std::string> DamagedDayFiles()
{
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(FIGUREL_DAMAGED_DAYS_DIR))
        files.push_back(entry.path().string());
    // Directory order is unspecified; sorting keeps the order of the cases the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

// Needs no scratch folder: the parameter is the path of a corpus file, which is only read.
class DamagedDayFile : public testing::TestWithParam<std::string> {};

TEST_P(DamagedDayFile, IsAnUnexpectedFormatAndOpensNothing)
{
    const std::string& path = GetParam();
    CDay day;
    const DayFileStatus status = ReadDayFile(path, day);
    EXPECT_EQ(status.messageId, 61728u);
    EXPECT_EQ(status.Message(path), "Unexpected file format.");
    EXPECT_EQ(day.FoodCount(), 0u);
    // No value means the day could not be read, which differs from the zero totals a missing file
    // gives.
    EXPECT_EQ(LoadDayTotals(path), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Corpus, DamagedDayFile, testing::ValuesIn(DamagedDayFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and refuses duplicates. A new corpus file therefore needs a
                             // stem of letters, digits, hyphens and underscores that stays unique
                             // once hyphens become underscores.
                             std::string name = fs::path(info.param).stem().string();
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST_F(DayFile, OpeningErrorsNameThePath)
{
    CDay day;
    const std::string missing = PathOf("missing.fg3");
    const DayFileStatus notFound = ReadDayFile(missing, day);
    EXPECT_EQ(notFound.messageId, 61729u);
    EXPECT_EQ(notFound.Message(missing),
              missing + "\nCannot find this file.\nPlease verify that the correct path and file name are given.");

    EXPECT_EQ(ReadDayFile(PathOf("missing-folder/day.fg3"), day).messageId, 61729u);
    EXPECT_EQ(ReadDayFile(m_dir.string(), day).messageId, 61733u);  // a folder is no day

    // Opening a FIFO for reading normally blocks until a writer opens it, and here no writer ever
    // comes.
    const std::string pipe = PathOf("pipe.fg3");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(ReadDayFile(pipe, day).messageId, 61733u);  // and must not hang
}

TEST_F(DayFile, SavingErrors)
{
    EXPECT_EQ(WriteDayFile(PathOf("missing-folder/day.fg3"), CDay{}).messageId, 61729u);
    fs::create_directory(PathOf("folder.fg3"));
    EXPECT_EQ(WriteDayFile(PathOf("folder.fg3"), CDay{}).messageId, 61732u);
}

// An update reads the day, changes it and saves it; a day that does not read
// is told as a read is and left as it was, and so is one whose change fails.
TEST_F(DayFile, UpdateSavesTheChangedDayOrLeavesTheFile)
{
    CDay changed;
    changed.Add(0, Food(0, 100));
    struct UpdateCase {
        const char* label;
        std::optional<std::string> old;  // nothing: no such file
        bool changeFails;
        unsigned message;
        std::optional<std::string> after;
    };
    const std::string empty(12, '\0');
    const UpdateCase cases[] = {
        {"a day", empty, false, 0, DayFileBytes(changed)},
        {"no day", std::nullopt, false, 61729, std::nullopt},
        {"not a day", "junk", false, 61728, "junk"},
        {"a change that fails", empty, true, 0, empty},
    };
    for (const UpdateCase& c : cases) {
        const std::string path = PathOf("day.fg3");
        // The cases share one path, so whatever the previous one left has to go first.
        fs::remove(path);
        if (c.old)
            Write("day.fg3", *c.old);
        unsigned message = 0;
        try {
            // An exception from the change passes through to the caller, so no status comes back
            // and message keeps its 0.
            message = UpdateDayFile(path, [&c](CDay& day) {
                if (c.changeFails)
                    throw std::runtime_error("the day is full");
                day.Add(0, Food(0, 100));
            }).messageId;
        } catch (const std::runtime_error&) {
            EXPECT_TRUE(c.changeFails) << c.label;
        }
        EXPECT_EQ(message, c.message) << c.label;
        EXPECT_EQ(fs::exists(path) ? std::optional(Read(path)) : std::nullopt, c.after) << c.label;
        // Counts everything in the folder, so a leftover temporary file fails the case too.
        EXPECT_EQ(Names().size(), c.after ? 1u : 0u) << c.label;
    }
}

TEST_F(DayFile, FailedSaveLeavesTheOldFileIntact)
{
    CDay day;
    day.Add(0, Food(0, 100));
    const std::string path = PathOf("day.fg3");
    ASSERT_TRUE(WriteDayFile(path, day).Ok());
    const std::string before = Read(path);

    // Two bytes are written before the throw, so the save fails with partial output already made.
    // The length is passed explicitly because the second byte is zero.
    const DayFileStatus status = WriteFileAtomically(path, [](CByteStream& stream) {
        stream.Write("\x01\x00", 2);
        throw CFileException(CFileException::diskFull, ENOSPC);
    });
    EXPECT_EQ(status.messageId, 61730u);
    EXPECT_EQ(status.Message(path), "Destination disk drive is full.");
    EXPECT_EQ(Read(path), before);
    EXPECT_EQ(Names().size(), 1u);  // no temporary file left behind

    const DayFileStatus ioError = WriteFileAtomically(path, [](CByteStream&) {
        throw CFileException(CFileException::hardIO, EIO);
    });
    EXPECT_EQ(ioError.Message(path), "An unexpected error occured while writing " + path + ".");
    EXPECT_EQ(Read(path), before);
}

TEST_F(DayFile, KilledSaveLeavesTheOldFile)
{
    CDay day;
    day.Add(0, Food(0, 100));
    const std::string path = PathOf("day.fg3");
    ASSERT_TRUE(WriteDayFile(path, day).Ok());
    const std::string before = Read(path);

    // A fatal assertion inside the helper only returns from the helper; this wrapper makes it stop
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(KillASaveHalfWay(path));
    EXPECT_EQ(Read(path), before);
    CDay back;
    EXPECT_TRUE(ReadDayFile(path, back).Ok());
}

TEST_F(DayFile, FullDiskLeavesTheOldFile)
{
    // A tiny file system of our own; only where the test may mount one.
    const std::string small = PathOf("small");
    fs::create_directory(small);
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    const std::string path = small + "/day.fg3";
    CDay day;
    day.Add(0, Food(0, 100));
    ASSERT_TRUE(WriteDayFile(path, day).Ok());
    const std::string before = Read(path);

    CDay big;
    // 10000 foods take 12 + 15 + 9999 * 6 = 60021 bytes, far more than the 16 KiB the file system
    // holds.
    for (int i = 0; i < 10000; ++i)
        big.Add(i % kMealCount, Food(1, 2));
    const DayFileStatus status = WriteDayFile(path, big);
    // The file and the entry count must be taken before the unmount, after which the folder no
    // longer shows them.
    const std::string after = Read(path);
    const std::size_t entries = static_cast<std::size_t>(
        std::distance(fs::directory_iterator(small), fs::directory_iterator()));
    ::umount(small.c_str());
    EXPECT_EQ(status.messageId, 61730u);
    EXPECT_EQ(after, before);
    EXPECT_EQ(entries, 1u);
}

TEST_F(DayFile, SaveKeepsPermissionsAndLinks)
{
    const std::string real = PathOf("real.fg3");
    ASSERT_TRUE(WriteDayFile(real, CDay{}).Ok());
    ::chmod(real.c_str(), 0640);
    const std::string link = PathOf("link.fg3");
    fs::create_symlink(real, link);

    CDay day;
    day.Add(1, Food(3, 30));
    // Saving through the link must write to its target: the link stays a link, and the target
    // keeps its mode.
    ASSERT_TRUE(WriteDayFile(link, day).Ok());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(real), DayFileBytes(day));
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(DayFile, IndexLimit)
{
    // Class 1, foods 2 .. 0x7FFE: the largest day a file can hold.
    constexpr std::size_t kMostFoods = CArchive::kIndexLimit - 2;
    CDay day;
    for (std::size_t i = 0; i < kMostFoods; ++i) {
        // At this point the day holds 32763 foods, two short of the limit, so two more fit and
        // three do not.
        if (i + 2 == kMostFoods) {
            EXPECT_TRUE(DayHasRoomFor(day, 2));
            EXPECT_FALSE(DayHasRoomFor(day, 3));
        }
        day.Add(static_cast<int>(i % kMealCount), Food(1, 2));
    }
    const std::string path = PathOf("full.fg3");
    ASSERT_TRUE(WriteDayFile(path, day).Ok());
    CDay back;
    ASSERT_TRUE(ReadDayFile(path, back).Ok());
    EXPECT_EQ(back.FoodCount(), kMostFoods);

    // The limit callers check before adding is the one the file sets.
    EXPECT_TRUE(DayHasRoomFor(day, 0));
    EXPECT_FALSE(DayHasRoomFor(day, 1));
    // Adding SIZE_MAX to the count would wrap round to 32764 and seem to fit.
    EXPECT_FALSE(DayHasRoomFor(day, SIZE_MAX));
    EXPECT_EQ(DayFullMessage(), "A day holds at most 32765 foods!\nNothing was added.");

    const std::string before = Read(path);
    // The day in memory accepts the extra food; it is the save that refuses, leaving the file as
    // it was.
    day.Add(0, Food(1, 2));
    EXPECT_FALSE(DayHasRoomFor(day, 0));
    EXPECT_EQ(WriteDayFile(path, day).messageId, 61728u);
    EXPECT_EQ(Read(path), before);

    // The same day written by hand, one food past the limit, fails to read.
    std::string oversized = before;
    // Meal 0 holds 5461 = 0x1555 foods, so raising the low byte from 0x55 to 0x56 needs no carry.
    // The extra food goes in after the count (2 bytes) and the first food with its class
    // description (15), where a reference to class 1 is already valid.
    oversized[0] = static_cast<char>(static_cast<unsigned char>(oversized[0]) + 1);
    oversized.insert(2 + 15, Bytes({0x01, 0x80, 1, 0, 2, 0}));
    const std::string tooBig = Write("toobig.fg3", oversized);
    EXPECT_EQ(ReadDayFile(tooBig, back).messageId, 61728u);
}

TEST_F(DayFile, LoadDayTotals)
{
    // A missing file counts as an empty day with zero totals, not as a failure.
    EXPECT_EQ(LoadDayTotals(PathOf("missing.fg3")), CNutrients{});

    CDay day;
    day.Add(0, Food(0, 100));
    day.Add(3, Food(0, 150));
    const std::string path = PathOf("totals.fg3");
    ASSERT_TRUE(WriteDayFile(path, day).Ok());
    // Weight, energy, protein, carbohydrate and fat, summed over the meals: the weight is 100 +
    // 150 = 250.
    EXPECT_EQ(LoadDayTotals(path), (CNutrients{250, 175, 2, 17, 10}));
}

}  // namespace
