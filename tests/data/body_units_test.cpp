// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/body_units.h"

#include "data/desirable_weight.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

namespace {

// Checks how heights and weights, stored in inches and pounds, are shown, read and written in
// metric units. The parameterised tests take each setting of kMeasures through its whole range,
// first by conversion alone and then through a profile file. The BodyUnitsFile tests write or
// plant single entries to see which value wins, and the remaining ones check the conversions and
// the desirable weights. One rule ties them together: a metric value remembered in the file counts
// only while it still stands for the stored pounds or inches.
struct MeasureCase {
    Setting setting;
    BodyMeasure measure;
    SettingBounds metric;  // the stored range in kilograms or centimetres, rounded inward
};

const MeasureCase kMeasures[] = {
    {Setting::RecommendedHeight, BodyMeasure::height, {145, 190}},
    {Setting::BmiHeight, BodyMeasure::height, {122, 215}},
    {Setting::BmiWeight, BodyMeasure::weight, {23, 181}},
    {Setting::CaloricNeedIdealWeight, BodyMeasure::weight, {46, 136}},
    {Setting::PlanCurrentWeight, BodyMeasure::weight, {46, 181}},
    {Setting::CalExpCurrentWeight, BodyMeasure::weight, {46, 136}},
};

class BodyMeasures : public ProfileFixture, public testing::WithParamInterface<MeasureCase> {};

TEST_P(BodyMeasures, RangesRoundInwardToValuesTheStoredRangeHolds)
{
    const MeasureCase& c = GetParam();
    // Inward means up at the low end and down at the high end, so that no metric choice converts
    // to a value outside the stored range. With a lowest weight of 100 lb, or 45.36 kg, the range
    // starts at 46, because 45 kg are only 99 lb.
    const SettingBounds metric = SettingRange(c.setting, BodyUnits::metric);
    EXPECT_EQ(metric.low, c.metric.low);
    EXPECT_EQ(metric.high, c.metric.high);
    const SettingBounds us = SettingRange(c.setting, BodyUnits::us);
    EXPECT_EQ(us.low, SettingRange(c.setting).low);
    EXPECT_EQ(us.high, SettingRange(c.setting).high);
    for (int shown = metric.low; shown <= metric.high; ++shown) {
        const int stored = StoredFromShown(c.measure, BodyUnits::metric, shown);
        ASSERT_GE(stored, us.low) << shown;
        ASSERT_LE(stored, us.high) << shown;
        // A pound is finer than a kilogram, so weights come back whole.
        if (c.measure == BodyMeasure::weight) {
            // Heights cannot promise this: an inch spans two or three centimetres, so several of
            // them share one stored value.
            ASSERT_EQ(ShownFromStored(c.measure, BodyUnits::metric, stored), shown);
        }
    }
}

// Every value of the range, stored under US units, survives being shown and
// confirmed in metric units; every metric value survives being stored.
TEST_P(BodyMeasures, SwitchingUnitsNeverDrifts)
{
    const MeasureCase& c = GetParam();
    const SettingBounds us = SettingRange(c.setting);
    for (int stored = us.low; stored <= us.high; ++stored) {
        // The profile object is new in each round but the path is the same, so a metric value
        // remembered in an earlier round may still be in the file and must not disturb this one.
        CProfileFile profile(m_path);
        ASSERT_TRUE(WriteSetting(profile, c.setting, BodyUnits::us, stored));
        const int shown = ReadSetting(profile, c.setting, BodyUnits::metric);
        // A reading is held to the metric range, so at its ends it may be one off the plain
        // conversion: a stored 100 lb converts to 45 kg but reads as 46 for the ideal weight.
        ASSERT_NEAR(shown, ShownFromStored(c.measure, BodyUnits::metric, stored), 1) << stored;
        ASSERT_TRUE(WriteSetting(profile, c.setting, BodyUnits::metric, shown));
        // Confirming what is shown must change nothing: 180 lb show as 82 kg, and although 82 kg
        // alone would convert to 181 lb, the file has to keep 180.
        ASSERT_EQ(ReadSetting(profile, c.setting), stored) << "metric confirmed " << shown;
    }
    const SettingBounds metric = SettingRange(c.setting, BodyUnits::metric);
    for (int shown = metric.low; shown <= metric.high; ++shown) {
        CProfileFile profile(m_path);
        ASSERT_TRUE(WriteSetting(profile, c.setting, BodyUnits::metric, shown));
        const int stored = ReadSetting(profile, c.setting);
        ASSERT_EQ(stored, StoredFromShown(c.measure, BodyUnits::metric, shown));
        // A height comes back only because the file remembers it: 171 cm are stored as 67 in,
        // which by themselves would show as 170.
        ASSERT_EQ(ReadSetting(profile, c.setting, BodyUnits::metric), shown);
        // Confirmed in US units, the value stays what it was in metric ones.
        ASSERT_TRUE(WriteSetting(profile, c.setting, BodyUnits::us, stored));
        ASSERT_EQ(ReadSetting(profile, c.setting, BodyUnits::metric), shown) << stored;
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, BodyMeasures, testing::ValuesIn(kMeasures));

class BodyUnitsFile : public ProfileFixture {};

// A pound or inch value changed in US units outweighs the remembered metric
// one, which no longer stands for it.
TEST_F(BodyUnitsFile, AChangeInUsUnitsWins)
{
    CProfileFile profile(m_path);
    ASSERT_TRUE(WriteSetting(profile, Setting::BmiHeight, BodyUnits::metric, 171));
    EXPECT_EQ(ReadSetting(profile, Setting::BmiHeight), 67);
    ASSERT_TRUE(WriteSetting(profile, Setting::BmiHeight, BodyUnits::us, 70));
    // 70 in are 177.8 cm. The entry of 171 cm is still in the file, as the next check shows, but
    // it stands for 67 in and is passed over.
    EXPECT_EQ(ReadSetting(profile, Setting::BmiHeight, BodyUnits::metric), 178);
    EXPECT_NE(Stored().find("Height (cm)=171"), std::string::npos) << Stored();
}

TEST_F(BodyUnitsFile, DamagedRememberedValuesAreIgnored)
{
    for (const char* remembered : {"Weight (kg)=9999", "Weight (kg)=-5", "Weight (kg)=abc", "Weight (kg)=90"}) {
        // The first two entries are out of range and the third is no number. 90 kg is a fair
        // weight but makes 198 lb, not the 225 stored beside it. Each time the reading falls back
        // on the pounds, whose 102.06 kg show as 102.
        Store(std::string("[BMI]\nWeight=225\n") + remembered + "\n");
        const CProfileFile profile(m_path);
        EXPECT_EQ(ReadSetting(profile, Setting::BmiWeight, BodyUnits::metric), 102) << remembered;
    }
    // A stored weight beyond the metric range reads at its nearest end.
    Store("[BMI]\nWeight=50\n");
    EXPECT_EQ(ReadSetting(CProfileFile(m_path), Setting::BmiWeight, BodyUnits::metric), 23);
    Store("[Caloric Need]\nIdeal Weight=100\n");
    EXPECT_EQ(ReadSetting(CProfileFile(m_path), Setting::CaloricNeedIdealWeight, BodyUnits::metric), 46);
}

// 82 kg, as 180 lb shows, stands for those 180 lb, though 82 kg are nearer
// 181; once moved, a value stands for its nearest pounds.
TEST_F(BodyUnitsFile, AShownValueStandsForWhatWritingStores)
{
    CProfileFile profile(m_path);
    // Nothing is stored yet, so this is the default of 180 lb, which is 81.65 kg.
    EXPECT_EQ(ReadSetting(profile, Setting::CaloricNeedIdealWeight, BodyUnits::metric), 82);
    EXPECT_EQ(StoredValueFor(profile, Setting::CaloricNeedIdealWeight, BodyUnits::metric, 82), 180);
    // 83 kg are 182.98 lb, and as 83 is not what the stored value shows, the plain conversion
    // applies.
    EXPECT_EQ(StoredValueFor(profile, Setting::CaloricNeedIdealWeight, BodyUnits::metric, 83), 183);
    // A value in US units passes through unchanged, and so does an age, which has no unit to
    // convert.
    EXPECT_EQ(StoredValueFor(profile, Setting::CaloricNeedIdealWeight, BodyUnits::us, 83), 83);
    EXPECT_EQ(StoredValueFor(profile, Setting::CaloricNeedAge, BodyUnits::metric, 41), 41);
    ASSERT_TRUE(WriteSetting(profile, Setting::CaloricNeedIdealWeight, BodyUnits::metric, 82));
    EXPECT_EQ(ReadSetting(profile, Setting::CaloricNeedIdealWeight), 180);
    // No metric entry is written, since 180 lb already show as 82 kg without one.
    EXPECT_EQ(Stored().find("(kg)"), std::string::npos) << Stored();
}

// Confirming a default writes it, as the first-run questions wait for.
TEST_F(BodyUnitsFile, ConfirmingAnUnstoredValueStoresIt)
{
    CProfileFile profile(m_path);
    const int shown = ReadSetting(profile, Setting::CalExpCurrentWeight, BodyUnits::metric);
    EXPECT_EQ(shown, 91);
    // This setting tells a stored weight from a default: it reads kNoCurrentWeight until a weight
    // has been written.
    ASSERT_EQ(ReadSetting(profile, Setting::CalExpStoredWeight), kNoCurrentWeight);
    ASSERT_TRUE(WriteSetting(profile, Setting::CalExpCurrentWeight, BodyUnits::metric, shown));
    // The default of 200 lb shows as 91 kg, which would convert back to 201; storing 200 shows
    // that the confirmed default itself was kept.
    EXPECT_EQ(ReadSetting(profile, Setting::CalExpStoredWeight), 200);
}

TEST_F(BodyUnitsFile, TheChoiceIsRemembered)
{
    CProfileFile profile(m_path);
    // No choice yet is an answer of its own, distinct from US units.
    EXPECT_EQ(ReadBodyUnits(profile), std::nullopt);
    ASSERT_TRUE(WriteBodyUnits(profile, BodyUnits::metric));
    EXPECT_EQ(ReadBodyUnits(profile), BodyUnits::metric);
    EXPECT_NE(Stored().find("[Settings]\nMetric Units=1\n"), std::string::npos) << Stored();
    ASSERT_TRUE(WriteBodyUnits(profile, BodyUnits::us));
    EXPECT_EQ(ReadBodyUnits(profile), BodyUnits::us);
    Store("[Settings]\nMetric Units=7\n");
    // A 7 reads as metric just as the 1 written above does.
    EXPECT_EQ(ReadBodyUnits(CProfileFile(m_path)), BodyUnits::metric);
}

TEST(BodyUnits, ConversionsAreTheDefinedOnes)
{
    EXPECT_EQ(ShownFromStored(BodyMeasure::weight, BodyUnits::metric, 225), 102);  // 102.06
    EXPECT_EQ(ShownFromStored(BodyMeasure::height, BodyUnits::metric, 66), 168);   // 167.64
    EXPECT_EQ(ShownFromStored(BodyMeasure::height, BodyUnits::metric, 75), 191);   // 190.5 rounds up
    EXPECT_EQ(StoredFromShown(BodyMeasure::weight, BodyUnits::metric, 102), 225);  // 224.87
    EXPECT_EQ(StoredFromShown(BodyMeasure::height, BodyUnits::metric, 171), 67);   // 67.32
    EXPECT_EQ(ShownFromStored(BodyMeasure::weight, BodyUnits::us, 225), 225);
    EXPECT_EQ(StoredFromShown(BodyMeasure::height, BodyUnits::us, 66), 66);
}

// Centimetres go to the nearest inch, whose table weight shows in kilograms.
TEST(BodyUnits, DesirableWeightInKilograms)
{
    for (int cm = 145; cm <= 190; ++cm)
        for (Sex sex : {Sex::male, Sex::female})
            for (int frame = 0; frame < kFrameCount; ++frame) {
                // The expected weight takes the same path as the stored settings: centimetres to
                // whole inches, the table's pounds for those inches, and only then kilograms.
                const int inches = StoredFromShown(BodyMeasure::height, BodyUnits::metric, cm);
                const int pounds = RecommendedWeight(inches, sex, frame);
                ASSERT_EQ(RecommendedWeight(cm, sex, frame, BodyUnits::metric),
                          ShownFromStored(BodyMeasure::weight, BodyUnits::metric, pounds));
            }
    // 168 cm are 66.14 in, which leads to the row for 66, and its 142 lb are 64.41 kg.
    EXPECT_EQ(RecommendedWeight(168, Sex::male, 1, BodyUnits::metric), 64);  // 66 in, 142 lb
}

}  // namespace
