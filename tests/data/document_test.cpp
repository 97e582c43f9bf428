// SPDX-License-Identifier: GPL-3.0-or-later
// A day notices when another program wrote its file since it was read or
// saved, so the next save can ask before it overwrites that work.
#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "data/document.h"
#include "scratch_folder_test.h"

namespace {

// The file's modification time put a second later, as any later write has it.
void MakeLater(const std::string& path)
{
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    timespec times[2] = {info.st_atim, info.st_mtim};
    times[1].tv_sec += 1;
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

std::string DayOf(std::uint16_t food, std::uint16_t grams)
{
    CDay day;
    day.Add(0, CFood(food, grams));
    return DayFileBytes(day);
}

struct ChangeCase {
    const char* name;
    std::function<void(const std::string& path)> change;
    bool changed;
};

class DocumentOnDisk : public ScratchFolderTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(DocumentOnDisk, NoticesAnotherProgramsWrite)
{
    const std::string path = Write("day.fg3", DayOf(0, 100));
    CKesDoc document;
    ASSERT_TRUE(document.OnOpenDocument(path).Ok());
    EXPECT_FALSE(document.IsChangedOnDisk());

    GetParam().change(path);
    EXPECT_EQ(document.IsChangedOnDisk(), GetParam().changed);

    // Its own save makes the file its own again.
    document.Day().Add(1, CFood(5, 50));
    ASSERT_TRUE(document.OnSaveDocument(path).Ok());
    EXPECT_FALSE(document.IsChangedOnDisk());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DocumentOnDisk,
    testing::Values(
        ChangeCase{"untouched", [](const std::string&) {}, false},
        ChangeCase{"savedByAnotherDay",
                   [](const std::string& path) {
                       CKesDoc other;
                       other.Day().Add(0, CFood(27, 204));
                       ASSERT_TRUE(other.OnSaveDocument(path).Ok());
                   },
                   true},
        ChangeCase{"rewrittenInPlaceLonger",
                   [](const std::string& path) {
                       CDay day;
                       day.Add(0, CFood(0, 100));
                       day.Add(0, CFood(1, 100));
                       std::ofstream(path, std::ios::binary | std::ios::in) << DayFileBytes(day);
                   },
                   true},
        ChangeCase{"rewrittenInPlaceSameSize",
                   [](const std::string& path) {
                       std::ofstream(path, std::ios::binary | std::ios::in) << DayOf(0, 200);
                       MakeLater(path);
                   },
                   true},
        ChangeCase{"removed", [](const std::string& path) { std::filesystem::remove(path); }, false}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

TEST_F(ScratchFolderTest, ADayNeverReadOrSavedHasNoFileToMiss)
{
    CKesDoc document;
    EXPECT_FALSE(document.IsChangedOnDisk());
    const std::string path = Write("day.fg3", DayOf(0, 100));
    // A failed open remembers nothing either.
    ASSERT_FALSE(document.OnOpenDocument(PathOf("missing.fg3")).Ok());
    EXPECT_FALSE(document.IsChangedOnDisk());
    ASSERT_TRUE(document.OnOpenDocument(path).Ok());
    document.OnNewDocument();
    Write("day.fg3", DayOf(5, 50));
    EXPECT_FALSE(document.IsChangedOnDisk());
}

// A save killed before its rename leaves ".NAME.XXXXXX" beside the day;
// opening any day of that folder clears those left over a minute, and only
// those.
TEST_F(ScratchFolderTest, OpeningADayClearsWhatKilledSavesLeft)
{
    const std::string path = Write("day.fg3", DayOf(0, 100));
    for (const char* name : {".day.fg3.a1B2c3", ".other.fg3.Zz9yX8", ".fresh.fg3.q1w2e3", ".notes.txt.a1B2c3"})
        Write(name, "half a day");
    for (const char* name : {".day.fg3.a1B2c3", ".other.fg3.Zz9yX8", ".notes.txt.a1B2c3"}) {
        const timespec old[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 120, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, PathOf(name).c_str(), old, 0), 0);
    }
    CKesDoc document;
    ASSERT_TRUE(document.OnOpenDocument(path).Ok());
    EXPECT_EQ(Names(), (std::set<std::string>{"day.fg3", ".fresh.fg3.q1w2e3", ".notes.txt.a1B2c3"}));
}

}  // namespace

// A day brought back from its journal is changed, belongs to its file, and
// still knows how that file stood, so a write by another program meanwhile
// is noticed at the next save.
TEST_F(ScratchFolderTest, ARecoveredDayKeepsItsFileAndItsChange)
{
    const std::string path = Write("monday.fg3", DayOf(1, 100));
    CKesDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(path).Ok());
    const std::optional<FileIdentity> seen = opened.FileAsLastSeen();
    ASSERT_TRUE(seen);

    int heard = 0;
    CKesDoc recovered;
    recovered.SetModifiedListener([&heard] { ++heard; });
    recovered.OnRecoverDocument(DayOf(2, 50), path, seen);
    EXPECT_TRUE(recovered.IsModified());
    EXPECT_EQ(heard, 1) << "the mark of a change is where it is heard";
    EXPECT_EQ(recovered.GetPathName(), path);
    EXPECT_EQ(recovered.GetTitle(), "monday.fg3");
    EXPECT_EQ(recovered.Day()[0][0].GetNumber(), 2);
    EXPECT_FALSE(recovered.IsChangedOnDisk());
    MakeLater(path);
    EXPECT_TRUE(recovered.IsChangedOnDisk());

    const std::uint64_t before = recovered.ChangeCount();
    EXPECT_THROW(recovered.OnRecoverDocument("no day", "", std::nullopt), CArchiveException);
    EXPECT_EQ(recovered.Day().FoodCount(), 0u);
    EXPECT_EQ(recovered.ChangeCount(), before) << "a failed recovery marks nothing";
}
