// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/settings.h"

#include "data/activities.h"
#include "data/profile_file.h"
#include "data/reference_intake.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// The file is written with the names as users see them, so a wrong string
// number shows up as a missed key.
struct ReadCase {
    Setting setting;
    const char* file;  // nullptr: no settings file
    // What the reader gets after any default or range correction, which may differ from the number
    // in the file.
    int expected;
};

// ProfileFixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SettingsRead : public ProfileFixture, public testing::WithParamInterface<ReadCase> {};

TEST_P(SettingsRead, AppliesDefaultAndRange)
{
    const ReadCase& c = GetParam();
    // Without a file text nothing is created, and the profile is opened on a path that does not
    // exist.
    if (c.file)
        Store(c.file);
    const CProfileFile profile(m_path);
    EXPECT_EQ(ReadSetting(profile, c.setting), c.expected) << (c.file ? c.file : "(no file)");
    // Reading corrects the value only for the reader; the file keeps it.
    if (c.file) {
        // Compares the bytes, so a read that wrote the corrected number back would fail.
        EXPECT_EQ(Stored(), c.file);
    }
}

// Heights are held between 57 and 75 and frames between 0 and 2. A negative number ends at the
// upper limit, not the lower: -1 gives 75, as it does when its 16 bits are taken as the unsigned
// number 65535.
INSTANTIATE_TEST_SUITE_P(
    SettingsRecommendedWeight, SettingsRead,
    testing::Values(ReadCase{Setting::RecommendedHeight, nullptr, 66},
                    ReadCase{Setting::RecommendedHeight, "[Recommended Weight]\nHeight=90\n", 75},
                    ReadCase{Setting::RecommendedHeight, "[Recommended Weight]\nHeight=50\n", 57},
                    ReadCase{Setting::RecommendedHeight, "[Recommended Weight]\nHeight=70\n", 70},
                    ReadCase{Setting::RecommendedHeight, "[Recommended Weight]\nHeight=-1\n", 75},
                    ReadCase{Setting::RecommendedFrame, nullptr, 1},
                    ReadCase{Setting::RecommendedFrame, "[Recommended Weight]\nFrame=0\n", 0},
                    ReadCase{Setting::RecommendedFrame, "[Recommended Weight]\nFrame=5\n", 2},
                    ReadCase{Setting::RecommendedFrame, "[Recommended Weight]\nFrame=-1\n", 2}));

// Two sets of settings share the same keys. The CaloricNeed ones fill in a default and correct the
// range, so Age=90 reads as 65. The Reference ones give the stored number as it is, 90, and 0 for
// a missing key, which lets a caller tell that nothing is stored.
INSTANTIATE_TEST_SUITE_P(
    SettingsCaloricNeed, SettingsRead,
    testing::Values(ReadCase{Setting::CaloricNeedAge, nullptr, 40},
                    ReadCase{Setting::CaloricNeedAge, "[Caloric Need]\nAge=90\n", 65},
                    ReadCase{Setting::CaloricNeedAge, "[Caloric Need]\nAge=10\n", 20},
                    ReadCase{Setting::CaloricNeedIdealWeight, nullptr, 180},
                    ReadCase{Setting::CaloricNeedIdealWeight, "[Caloric Need]\nIdeal Weight=50\n", 100},
                    ReadCase{Setting::CaloricNeedIdealWeight, "[Caloric Need]\nIdeal Weight=400\n", 300},
                    ReadCase{Setting::CaloricNeedActivity, nullptr, 5},
                    ReadCase{Setting::CaloricNeedActivity, "[Caloric Need]\nActivity=0\n", 1},
                    ReadCase{Setting::CaloricNeedActivity, "[Caloric Need]\nActivity=11\n", 10},
                    ReadCase{Setting::ReferenceAge, nullptr, 0},
                    ReadCase{Setting::ReferenceAge, "[Caloric Need]\nAge=90\n", 90},
                    ReadCase{Setting::ReferenceIdealWeight, nullptr, 0},
                    ReadCase{Setting::ReferenceIdealWeight, "[Caloric Need]\nIdeal Weight=50\n", 50},
                    ReadCase{Setting::ReferenceActivity, nullptr, 0},
                    ReadCase{Setting::ReferenceActivity, "[Caloric Need]\nActivity=11\n", 11}));

// The rows lie one or two steps outside each limit: weights run from 100 to 400, activity levels
// from 1 to 10 and days from 7 to 365.
INSTANTIATE_TEST_SUITE_P(
    SettingsWeightControlPlan, SettingsRead,
    testing::Values(ReadCase{Setting::PlanCurrentWeight, nullptr, 180},
                    ReadCase{Setting::PlanCurrentWeight, "[Weight Control Plan]\nCurrent Weight=99\n", 100},
                    ReadCase{Setting::PlanCurrentWeight, "[Weight Control Plan]\nCurrent Weight=401\n", 400},
                    ReadCase{Setting::PlanActivityLevel, nullptr, 5},
                    ReadCase{Setting::PlanActivityLevel, "[Weight Control Plan]\nActivity Level=0\n", 1},
                    ReadCase{Setting::PlanActivityLevel, "[Weight Control Plan]\nActivity Level=12\n", 10},
                    ReadCase{Setting::PlanDays, nullptr, 60},
                    ReadCase{Setting::PlanDays, "[Weight Control Plan]\nDays=6\n", 7},
                    ReadCase{Setting::PlanDays, "[Weight Control Plan]\nDays=366\n", 365}));

// CalExpCurrentWeight and CalExpStoredWeight read the same key. The first always gives a usable
// weight from 100 to 300, with 200 as the default. The second gives -1 when the key is missing,
// and also for 65535, whose 16 bits are -1 as a signed number.
INSTANTIATE_TEST_SUITE_P(
    SettingsCalExp, SettingsRead,
    testing::Values(ReadCase{Setting::CalExpCurrentWeight, nullptr, 200},
                    ReadCase{Setting::CalExpCurrentWeight, "[CalExp]\nCurrent Weight=99\n", 100},
                    ReadCase{Setting::CalExpCurrentWeight, "[CalExp]\nCurrent Weight=301\n", 300},
                    ReadCase{Setting::CalExpStoredWeight, nullptr, -1},
                    ReadCase{Setting::CalExpStoredWeight, "[CalExp]\nCurrent Weight=150\n", 150},
                    ReadCase{Setting::CalExpStoredWeight, "[CalExp]\nCurrent Weight=65535\n", -1},
                    ReadCase{Setting::CalExpDuration, nullptr, 45},
                    ReadCase{Setting::CalExpDuration, "[CalExp]\nDuration=9\n", 10},
                    ReadCase{Setting::CalExpDuration, "[CalExp]\nDuration=181\n", 180}));

// Height has the same default as under Recommended Weight, 66, but a range of its own, 48 to 85,
// so the two must not share their limits.
INSTANTIATE_TEST_SUITE_P(
    SettingsBmi, SettingsRead,
    testing::Values(ReadCase{Setting::BmiHeight, nullptr, 66}, ReadCase{Setting::BmiHeight, "[BMI]\nHeight=47\n", 48},
                    ReadCase{Setting::BmiHeight, "[BMI]\nHeight=86\n", 85},
                    ReadCase{Setting::BmiWeight, nullptr, 225},
                    ReadCase{Setting::BmiWeight, "[BMI]\nWeight=49\n", 50},
                    ReadCase{Setting::BmiWeight, "[BMI]\nWeight=401\n", 400}));

// Out of range does not mean the same for each key. FatWarningPercent is cut to 99, while
// FatWarningLevel gives the same stored number unchanged, even -5. GraphNutrient falls back to its
// default 1 for 7 instead of going to 4, the highest number accepted here. ColorViewLW gives the
// unsigned 16 bits, so -32768 becomes 0x8000.
INSTANTIATE_TEST_SUITE_P(
    SettingsOthers, SettingsRead,
    testing::Values(ReadCase{Setting::FatWarningPercent, nullptr, 30},
                    ReadCase{Setting::FatWarningPercent, "[Fat Warning]\nPercent=45\n", 45},
                    ReadCase{Setting::FatWarningPercent, "[Fat Warning]\nPercent=100\n", 99},
                    ReadCase{Setting::FatWarningPercent, "[Fat Warning]\nPercent=-1\n", 99},
                    ReadCase{Setting::FatWarningLevel, nullptr, 30},
                    ReadCase{Setting::FatWarningLevel, "[Fat Warning]\nPercent=100\n", 100},
                    ReadCase{Setting::FatWarningLevel, "[Fat Warning]\nPercent=-5\n", -5},
                    ReadCase{Setting::GraphNutrient, nullptr, 1},
                    ReadCase{Setting::GraphNutrient, "[CalvaneGraph]\nNutrient=7\n", 1},
                    ReadCase{Setting::GraphNutrient, "[CalvaneGraph]\nNutrient=-1\n", 1},
                    ReadCase{Setting::GraphNutrient, "[CalvaneGraph]\nNutrient=0\n", 0},
                    ReadCase{Setting::GraphNutrient, "[CalvaneGraph]\nNutrient=4\n", 4},
                    ReadCase{Setting::ColorViewLW, nullptr, 0xFFFF},
                    ReadCase{Setting::ColorViewLW, "[Color]\nView LW=-32768\n", 0x8000},
                    ReadCase{Setting::ColorViewHW, nullptr, 0},
                    ReadCase{Setting::ColorViewHW, "[Color]\nView HW=255\n", 255},
                    ReadCase{Setting::PreviewPages, nullptr, 0},
                    ReadCase{Setting::PreviewPages, "[Settings]\nPreviewPages=2\n", 2}));

struct SexCase {
    SexSetting setting;
    const char* file;  // nullptr: no settings file
    Sex expected;
};

class SettingsReadSex : public ProfileFixture, public testing::WithParamInterface<SexCase> {};

TEST_P(SettingsReadSex, AnyNumberButZeroIsTheSexStoredAsOne)
{
    const SexCase& c = GetParam();
    if (c.file)
        Store(c.file);
    // The profile is a temporary opened after the file was stored, so it can only find this case's
    // text.
    EXPECT_EQ(ReadSetting(CProfileFile(m_path), c.setting), c.expected) << (c.file ? c.file : "(no file)");
    if (c.file) {
        EXPECT_EQ(Stored(), c.file);
    }
}

// The two keys store the sexes the opposite way round: 1 is female under Recommended Weight but
// male under BMI. A missing key is male for both, so BMI needs 1 as its default where Recommended
// Weight needs 0. 65536 has 0 in its low 16 bits and reads just like a stored 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsReadSex,
    testing::Values(SexCase{SexSetting::Recommended, nullptr, Sex::male},
                    SexCase{SexSetting::Recommended, "[Recommended Weight]\nSex=7\n", Sex::female},
                    SexCase{SexSetting::Recommended, "[Recommended Weight]\nSex=0\n", Sex::male},
                    // Only the low 16 bits count.
                    SexCase{SexSetting::Recommended, "[Recommended Weight]\nSex=65536\n", Sex::male},
                    SexCase{SexSetting::Bmi, nullptr, Sex::male},
                    SexCase{SexSetting::Bmi, "[BMI]\nSex=0\n", Sex::female},
                    SexCase{SexSetting::Bmi, "[BMI]\nSex=7\n", Sex::male},
                    SexCase{SexSetting::Bmi, "[BMI]\nSex=65536\n", Sex::female}));

struct ActivityCase {
    ActivitySetting setting;
    const char* file;
    int expected;
};

class SettingsActivityRead : public ProfileFixture, public testing::WithParamInterface<ActivityCase> {};

TEST_P(SettingsActivityRead, StaysInTheActivityList)
{
    const ActivityCase& c = GetParam();
    if (c.file)
        Store(c.file);
    // The reader is given the length of the list, so the highest index it may return is one less.
    EXPECT_EQ(ReadSetting(CProfileFile(m_path), c.setting, kActivityCount), c.expected)
        << (c.file ? c.file : "(no file)");
}

// The list ends at index 129. CalExpActivity has to name an entry, so 500 and -1 both become 129
// and a missing key gives 0. FavoriteActivity may be absent, so 130, -5 and a missing key all give
// -1 instead of some other activity.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsActivityRead,
    testing::Values(ActivityCase{ActivitySetting::CalExpActivity, nullptr, 0},
                    ActivityCase{ActivitySetting::CalExpActivity, "[CalExp]\nActivity=129\n", 129},
                    ActivityCase{ActivitySetting::CalExpActivity, "[CalExp]\nActivity=500\n", 129},
                    ActivityCase{ActivitySetting::CalExpActivity, "[CalExp]\nActivity=-1\n", 129},
                    ActivityCase{ActivitySetting::FavoriteActivity, nullptr, -1},
                    ActivityCase{ActivitySetting::FavoriteActivity, "[CalExp]\nFavorite Activity=0\n", 0},
                    ActivityCase{ActivitySetting::FavoriteActivity, "[CalExp]\nFavorite Activity=129\n", 129},
                    ActivityCase{ActivitySetting::FavoriteActivity, "[CalExp]\nFavorite Activity=130\n", -1},
                    ActivityCase{ActivitySetting::FavoriteActivity, "[CalExp]\nFavorite Activity=-5\n", -1}));

struct TextCase {
    NumberedSetting setting;
    // Becomes part of the key: 3 with a lower bound reads F3, and 2 with a recent file reads
    // File2.
    int number;
    const char* expected;
};

class SettingsNumberedRead : public ProfileFixture, public testing::WithParamInterface<TextCase> {};

TEST_P(SettingsNumberedRead, BuildsTheKeyAndGivesItsDefault)
{
    const TextCase& c = GetParam();
    // One text serves all rows. It has gaps on purpose, so F1, T1, T4 and File1 have to come from
    // the defaults.
    Store("[NIP]\nF3=250\nT2=400\n\n[Recent File List]\nFile2=/home/u/monday.fg3\n");
    EXPECT_EQ(ReadSetting(CProfileFile(m_path), c.setting, c.number), c.expected);
}

// The default depends on who asks, not only on the key. For a missing F1 the dialog gets 0, the
// day view 1 and the "if stored" reader an empty text; a missing upper bound is 99999 in the
// dialog and 9999 in the day view. A stored number such as F3=250 comes back the same for the
// dialog and the "if stored" reader.
INSTANTIATE_TEST_SUITE_P(Settings, SettingsNumberedRead,
                         testing::Values(TextCase{NumberedSetting::NipLowerInDialog, 3, "250"},
                                         TextCase{NumberedSetting::NipLowerInDialog, 1, "0"},
                                         TextCase{NumberedSetting::NipLowerInDayView, 1, "1"},
                                         TextCase{NumberedSetting::NipLowerIfStored, 1, ""},
                                         TextCase{NumberedSetting::NipLowerIfStored, 3, "250"},
                                         TextCase{NumberedSetting::NipUpperInDialog, 2, "400"},
                                         TextCase{NumberedSetting::NipUpperInDialog, 1, "99999"},
                                         TextCase{NumberedSetting::NipUpperInDayView, 4, "9999"},
                                         TextCase{NumberedSetting::RecentFile, 2, "/home/u/monday.fg3"},
                                         TextCase{NumberedSetting::RecentFile, 1, ""}));

class Settings : public ProfileFixture {};

TEST_F(Settings, WritesUnderTheNamesItReads)
{
    // The file does not exist yet, so the first write has to create it.
    CProfileFile profile(m_path);
    ASSERT_TRUE(WriteSetting(profile, Setting::RecommendedHeight, 75));
    ASSERT_TRUE(WriteSetting(profile, Setting::FatWarningPercent, 45));
    ASSERT_TRUE(WriteSetting(profile, ActivitySetting::FavoriteActivity, 12));
    ASSERT_TRUE(WriteSetting(profile, NumberedSetting::NipLowerInDialog, 2, "120"));
    ASSERT_TRUE(WriteSetting(profile, NumberedSetting::RecentFile, 1, "/home/u/monday.fg3"));
    // Written as the signed 16-bit number -1. Read back as the stored weight it is -1 again, the
    // same answer as for a missing key.
    ASSERT_TRUE(WriteSetting(profile, Setting::CalExpCurrentWeight, 0xFFFF));
    // Sections stand in the order of their first write, with a blank line between them. Current
    // Weight was written last, yet it joins the CalExp section already there instead of opening a
    // second one.
    EXPECT_EQ(Stored(),
              "[Recommended Weight]\nHeight=75\n\n"
              "[Fat Warning]\nPercent=45\n\n"
              "[CalExp]\nFavorite Activity=12\nCurrent Weight=-1\n\n"
              "[NIP]\nF2=120\n\n"
              "[Recent File List]\nFile1=/home/u/monday.fg3\n");
    EXPECT_EQ(ReadSetting(profile, Setting::CalExpStoredWeight), -1);
}

TEST_F(Settings, WritesEachSexAsItsKeyStoresIt)
{
    struct Case {
        SexSetting setting;
        Sex sex;
        const char* stored;
    };
    const Case cases[] = {
        {SexSetting::Recommended, Sex::male, "[Recommended Weight]\nSex=0\n"},
        {SexSetting::Recommended, Sex::female, "[Recommended Weight]\nSex=1\n"},
        {SexSetting::Bmi, Sex::male, "[BMI]\nSex=1\n"},
        {SexSetting::Bmi, Sex::female, "[BMI]\nSex=0\n"},
    };
    for (const Case& c : cases) {
        // Empties the file, so that the stored text compared below holds this case's section
        // alone.
        Store("");
        CProfileFile profile(m_path);
        ASSERT_TRUE(WriteSetting(profile, c.setting, c.sex));
        EXPECT_EQ(Stored(), c.stored);
        // Reads through the same object that wrote, which has to see its own change.
        EXPECT_EQ(ReadSetting(profile, c.setting), c.sex) << c.stored;
    }
}

TEST_F(Settings, WindowColourDefaultsToYellow)
{
    // With no file both halves take their defaults, low word 0xFFFF and high word 0. In the
    // Windows colour order, red in the lowest byte, that is full red and green without blue.
    EXPECT_EQ(ReadWindowColour(CProfileFile(m_path)), 0x0000FFFFu);
}

TEST_F(Settings, WindowColourRoundTrips)
{
    struct Case {
        std::uint32_t colour;
        const char* lowText;
        const char* highText;
    };
    // Each half is stored as a signed 16-bit decimal. 0x00FF8000 splits into 0x8000, written as
    // -32768, and 0x00FF, written as 255; 0x00123456 gives 0x3456 = 13398 and 0x12 = 18.
    const Case cases[] = {
        {0x0000FFFF, "-1", "0"},
        {0x00FF8000, "-32768", "255"},
        {0x00123456, "13398", "18"},
        {0x00FFFFFF, "-1", "255"},
        {0x00000000, "0", "0"},
    };
    for (const Case& c : cases) {
        // The cases share one file, so each write also has to replace the halves left by the case
        // before.
        CProfileFile profile(m_path);
        ASSERT_TRUE(WriteWindowColour(profile, c.colour));
        EXPECT_EQ(profile.GetProfileString("Color", "View LW"), c.lowText) << std::hex << c.colour;
        EXPECT_EQ(profile.GetProfileString("Color", "View HW"), c.highText) << std::hex << c.colour;
        EXPECT_EQ(ReadWindowColour(profile), c.colour) << std::hex << c.colour;
    }
}

TEST(SettingsWindowColour, ComposesFromHalves)
{
    // The low word comes first. Its top bit is set, so a sign-extended low half would turn the
    // upper half into 0xFFFF instead of 0x00FE.
    EXPECT_EQ(ComposeWindowColour({0x8001, 0x00FE}), 0x00FE8001u);
    const WindowColourWords words = DecomposeWindowColour(0x00FE8001u);
    EXPECT_EQ(words.low, 0x8001);
    EXPECT_EQ(words.high, 0x00FE);
}

// The caloric need dialog stand-in: answers on the call given, writing the
// three values the dialog would store; a call beyond the limit means the
// asking never stops.
class ReferenceIntake : public ProfileFixture {
protected:
    // Returns a callback that does nothing before the given call and stores the three values on
    // that call and any later one. It captures the fixture by pointer, so it must not outlive the
    // test.
    std::function<void()> AnswerOnCall(int answeringCall, int age, int idealWeight, int activity)
    {
        return [=, this] {
            ++m_calls;
            // Turns an endless loop into an exception that ends the test; no test here needs more
            // than two calls.
            if (m_calls > 5)
                throw std::runtime_error("asked again and again");
            if (m_calls < answeringCall)
                return;
            // Opens the file a second time, so the answers reach the code under test only through
            // the disk, and its own profile object has to notice the change.
            CProfileFile profile(m_path);
            WriteSetting(profile, Setting::CaloricNeedAge, age);
            WriteSetting(profile, Setting::CaloricNeedIdealWeight, idealWeight);
            WriteSetting(profile, Setting::CaloricNeedActivity, activity);
        };
    }

    // Each test gets a new fixture object, so counting starts at 0 again, but it runs on across
    // the cases of a loop inside one test.
    int m_calls = 0;
};

TEST_F(ReferenceIntake, AsksUntilAgeAndIdealWeightAreStored)
{
    CProfileFile profile(m_path);
    // The first answer is Esc: nothing written, so the dialog comes back.
    const CNutrients intake = GetReferenceIntake(profile, AnswerOnCall(2, 40, 180, 5));
    EXPECT_EQ(m_calls, 2);
    // The same intake as for a file that already holds 40, 180 and 5, so the answers were used as
    // stored values are.
    EXPECT_EQ(intake, (CNutrients{1, 2649, 65, 331, 88}));
}

TEST_F(ReferenceIntake, UsesStoredValuesWithoutAsking)
{
    struct Case {
        const char* file;
        CNutrients expected;
    };
    // Age and ideal weight are enough to go without asking. An activity of 0 or a missing one
    // counts as 1, which is why the first three rows expect the same intake.
    const Case cases[] = {
        {"[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=1\n", {1, 2010, 65, 251, 67}},
        {"[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=0\n", {1, 2010, 65, 251, 67}},
        {"[Caloric Need]\nAge=40\nIdeal Weight=180\n", {1, 2010, 65, 251, 67}},
        {"[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\n", {1, 2649, 65, 331, 88}},
    };
    for (const Case& c : cases) {
        Store(c.file);
        CProfileFile profile(m_path);
        // The callback would answer at once with other values, 20, 100 and 1, so an unwanted
        // question would overwrite the file as well as raise the count.
        EXPECT_EQ(GetReferenceIntake(profile, AnswerOnCall(1, 20, 100, 1)), c.expected) << c.file;
        EXPECT_EQ(m_calls, 0) << c.file;
    }
}

TEST_F(ReferenceIntake, AsksWhileOnlyTheAgeIsStored)
{
    // The ideal weight is missing and reads as 0, so the stored age does not spare the question.
    Store("[Caloric Need]\nAge=40\n");
    CProfileFile profile(m_path);
    EXPECT_EQ(GetReferenceIntake(profile, AnswerOnCall(1, 40, 180, 5)), (CNutrients{1, 2649, 65, 331, 88}));
    EXPECT_EQ(m_calls, 1);
}

TEST_F(ReferenceIntake, StopsAskingWhenTheAnswersCannotBeStored)
{
    // The file has to exist before its mode can be changed; its content has none of the three
    // keys.
    Store("[Fat Warning]\nPercent=30\n");
    // Replaces the whole mode, leaving the owner's read permission as the only one.
    fs::permissions(m_path, fs::perms::owner_read);
    CProfileFile profile(m_path);
    // Declared outside the macro, because a variable declared in its statement would end with that
    // statement's block.
    CNutrients intake;
    // The callback throws on its sixth call, so asking without end shows up here as a failure.
    ASSERT_NO_THROW(intake = GetReferenceIntake(profile, AnswerOnCall(1, 40, 180, 5)));
    // One question is asked, and then the intake is worked out although the keys may still be
    // missing. The defaults 40, 180 and 5 are the same numbers as the answers given, so both lead
    // to the intake expected below.
    EXPECT_EQ(m_calls, 1);
    // What the dialog shows for a file without these keys.
    EXPECT_EQ(intake, (CNutrients{1, 2649, 65, 331, 88}));
}

}  // namespace
