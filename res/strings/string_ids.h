// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers of the program's texts, named by what they say. Where a run of
// texts is numbered by an index (meals, groups, nutrients, units,
// activities, foods), the first number is named and the index added to it.
#pragma once

namespace figurel::strings {

// Main frame and document template.
inline constexpr unsigned kAppTitle = 2;
inline constexpr unsigned kDocTemplate = 3;

// Printing and the about box.
inline constexpr unsigned kNoPrinterContext = 16;
inline constexpr unsigned kNoPrinterDefaults = 17;
inline constexpr unsigned kUnavailable = 18;
inline constexpr unsigned kDiskFree = 19;
inline constexpr unsigned kNoCoprocessor = 20;
inline constexpr unsigned kCoprocessor = 21;
inline constexpr unsigned kMemoryFree = 22;

// Runs numbered by an index.
inline constexpr unsigned kFirstActivityName = 500;       // + activity, 0..129
inline constexpr unsigned kFirstMealName = 700;           // + meal, 0..5
inline constexpr unsigned kFirstGroupName = 706;          // + food group, 0..50
inline constexpr unsigned kFirstColumnHead = 770;         // the analysis panel's six heads
inline constexpr unsigned kDayFilePattern = 799;
inline constexpr unsigned kFirstNutrientName = 800;       // + nutrient
inline constexpr unsigned kFirstNutrientNameLow = 850;    // + nutrient, on screens up to 600 pixels high
inline constexpr unsigned kFirstNutrientShortName = 860;  // + nutrient
inline constexpr unsigned kFirstUnitName = 900;           // + nutrient
inline constexpr unsigned kFirstShortUnit = 950;          // + nutrient
inline constexpr unsigned kFirstFoodName = 1000;          // + built-in food number

// Messages, settings sections and keys, control property names.
inline constexpr unsigned kCurrentDay = 20001;
inline constexpr unsigned kFoodItem = 20002;
inline constexpr unsigned kGraphTitle = 20003;
inline constexpr unsigned kNutrientsFrom = 20004;
inline constexpr unsigned kNumPoints = 20005;
inline constexpr unsigned kLabelText = 20006;
inline constexpr unsigned kGraphData = 20007;
inline constexpr unsigned kDrawMode = 20008;
inline constexpr unsigned kCalories = 20009;
inline constexpr unsigned kSearchPrompt = 20010;
inline constexpr unsigned kSortAscending = 20011;
inline constexpr unsigned kSortDescending = 20012;
inline constexpr unsigned kGraphType = 20013;
inline constexpr unsigned kGraphStyle = 20014;
inline constexpr unsigned kLegendText = 20015;
inline constexpr unsigned kDataReset = 20016;
inline constexpr unsigned kPercentageFromEachMeal = 20017;
inline constexpr unsigned kPrintStyle = 20018;
inline constexpr unsigned kKeyNutrient = 20019;
inline constexpr unsigned kSectionGraph = 20020;
inline constexpr unsigned kForeColor = 20029;
inline constexpr unsigned kSectionNip = 20031;
inline constexpr unsigned kSectionCaloricNeed = 20032;
inline constexpr unsigned kKeyAge = 20033;
inline constexpr unsigned kDelay = 20034;
inline constexpr unsigned kKeyHeight = 20035;
inline constexpr unsigned kKeyFrame = 20036;
inline constexpr unsigned kKeySex = 20037;
inline constexpr unsigned kSpinOrientation = 20038;
inline constexpr unsigned kBorderThickness = 20039;
inline constexpr unsigned kTdThickness = 20040;
inline constexpr unsigned kKeyCurrentWeight = 20041;
inline constexpr unsigned kKeyActivityLevel = 20042;
inline constexpr unsigned kKeyDays = 20043;
inline constexpr unsigned kNotEnoughMemory = 20044;
inline constexpr unsigned kNameMissing = 20045;
inline constexpr unsigned kDeletedFood = 20046;
inline constexpr unsigned kPer100g = 20047;
inline constexpr unsigned kKeyWeight = 20048;
inline constexpr unsigned kKeyActivity = 20049;
inline constexpr unsigned kOneUnit = 20050;
inline constexpr unsigned kUnits = 20052;
inline constexpr unsigned kFindLowest = 20053;
inline constexpr unsigned kFindHighest = 20054;
inline constexpr unsigned kNoEntryFound = 20055;
inline constexpr unsigned kNoPersonalFoods = 20056;
inline constexpr unsigned kNoFoodInFile = 20057;
inline constexpr unsigned kMealEmpty = 20058;
inline constexpr unsigned kClipboardEmpty = 20059;
inline constexpr unsigned kKeyDuration = 20061;
inline constexpr unsigned kKeyFavoriteActivity = 20062;
inline constexpr unsigned kSectionCalExp = 20063;
inline constexpr unsigned kSectionWeightControlPlan = 20064;
inline constexpr unsigned kSectionRecommendedWeight = 20065;
inline constexpr unsigned kSectionBmi = 20066;
inline constexpr unsigned kKeyIdealWeight = 20067;
inline constexpr unsigned kPickFavorite = 20068;
inline constexpr unsigned kNoDefaultPrinterQuestion = 20100;
inline constexpr unsigned kPersonalFoodsNotAFile = 20110;    // %1 the file
inline constexpr unsigned kPersonalFoodsTruncated = 20111;   // %1 the file, %2 entries unread, %3 the most read
inline constexpr unsigned kDayFull = 20112;                  // %1 the most foods a day holds
inline constexpr unsigned kPersonalFoodsUnreadable = 20113;  // %1 the file, %2 the system's reason
inline constexpr unsigned kPersonalFoodsUncounted = 20114;   // %1 the file, %2 the most read

// Names that assistive tools read for controls that show a picture or whose
// label is drawn elsewhere.
inline constexpr unsigned kNameFatWarning = 20120;
inline constexpr unsigned kNameFoodGraph = 20121;
inline constexpr unsigned kNameSortAscending = 20122;
inline constexpr unsigned kNameSortDescending = 20123;
inline constexpr unsigned kNameNormalOrder = 20124;
inline constexpr unsigned kNameReverseOrder = 20125;
inline constexpr unsigned kNameGlobalSearch = 20126;
inline constexpr unsigned kNameLocalSearch = 20127;
inline constexpr unsigned kNameAmount = 20128;
inline constexpr unsigned kNameSearchText = 20129;
inline constexpr unsigned kNameMealChoice = 20130;
inline constexpr unsigned kNameFoodGroupChoice = 20131;
inline constexpr unsigned kNameMealFoods = 20132;
inline constexpr unsigned kNameFoods = 20133;
inline constexpr unsigned kNamePlanGraph = 20134;
inline constexpr unsigned kNameAnalysisPanel = 20135;
inline constexpr unsigned kNameCaloricAnalysis = 20136;
inline constexpr unsigned kNameNutrientChoice = 20137;
inline constexpr unsigned kNamePlanDays = 20138;

// Days handed to the program that runs already.
inline constexpr unsigned kMoreNotOpened = 20170;  // %1 how many more days could not be opened
inline constexpr unsigned kMoreNotListed = 20171;  // %1 how many of them the list leaves out
inline constexpr unsigned kDayNotTaken = 20172;    // %1 the day's file
inline constexpr unsigned kSocketFolderNotPrivate = 20173;  // %1 the folder
inline constexpr unsigned kSocketReplaced = 20174;          // %1 the socket's path
inline constexpr unsigned kSocketInTheWay = 20175;          // %1 the socket's path
inline constexpr unsigned kSocketNotLocked = 20176;         // %1 the lock file
// Saving over a day file that another program wrote since it was read.
inline constexpr unsigned kAskToOverwriteChanged = 20190;
// A settings file that could not be written; %1 its path.
inline constexpr unsigned kSettingsNotWritten = 20191;
// What the fat warning button says, beside its picture, to assistive tools.
inline constexpr unsigned kFatAboveWarning = 20200;
inline constexpr unsigned kFatWithinWarning = 20201;
// The band of a % RDA bar, which its colour shows, in words.
inline constexpr unsigned kBandUnder = 20202;
inline constexpr unsigned kBandWithin = 20203;
inline constexpr unsigned kBandALittleOver = 20204;
inline constexpr unsigned kBandOver = 20205;
// The status prompt of each open day listed at the end of the Window menu.
inline constexpr unsigned kDayEntryPrompt = 20250;
// The weight control plan's list, %1 the number of its days.
inline constexpr unsigned kNamePlanList = 20251;
// Adding a food to the personal food file: why one is refused (each after
// "%1; nothing was written"), and the USDA foods window.
inline constexpr unsigned kNothingWritten = 20300;      // %1 the reason
inline constexpr unsigned kFoodNameEmpty = 20301;
inline constexpr unsigned kEntryValueOutOfRange = 20302;  // %1 nutrient, %2 value, %3 unit, %4 least, %5 most
inline constexpr unsigned kUsdaGivesNoValue = 20303;      // %1 the nutrients, %2 the NDB number
inline constexpr unsigned kPersonalFoodsFull = 20304;     // %1 the file, %2 the most foods
inline constexpr unsigned kNotARegularFile = 20305;       // %1 the path
inline constexpr unsigned kLineMisread = 20306;
inline constexpr unsigned kCannotBeRead = 20307;          // %1 the path
inline constexpr unsigned kNameShortened = 20308;         // %1 the entry's length, %2 the name written
inline constexpr unsigned kUsdaValueColumn = 20309;      // %1 nutrient, %2 its unit
inline constexpr unsigned kUsdaFoodsTitle = 20310;
inline constexpr unsigned kUsdaSearchLabel = 20311;
inline constexpr unsigned kUsdaFoodColumn = 20312;
inline constexpr unsigned kUsdaMeasuresLabel = 20313;
inline constexpr unsigned kUsdaGramsLabel = 20314;
inline constexpr unsigned kUsdaAddToMyFoods = 20315;
inline constexpr unsigned kUsdaAddAndEat = 20316;
inline constexpr unsigned kUsdaHundredGrams = 20317;      // %1 the values in 100 g
inline constexpr unsigned kUsdaMeasureRow = 20318;        // %1 measure, %2 grams, %3 the values of one
inline constexpr unsigned kUsdaFoodsListed = 20319;       // %1 listed, %2 of all
inline constexpr unsigned kUsdaTableUnreadable = 20320;   // %1 why
inline constexpr unsigned kPersonalFoodsToBeMade = 20321; // %1 the file
inline constexpr unsigned kPersonalFoodAdded = 20322;     // %1 the food number, %2 its name
inline constexpr unsigned kGramsNotANumber = 20323;
inline constexpr unsigned kNoValueGiven = 20324;
inline constexpr unsigned kNameUsdaSearch = 20325;
inline constexpr unsigned kNameUsdaFoods = 20326;
inline constexpr unsigned kNameUsdaMeasures = 20327;
inline constexpr unsigned kNameUsdaGrams = 20328;
inline constexpr unsigned kUsdaServingValues = 20329;     // %1..%4 energy to fat
inline constexpr unsigned kSaveMealAsFoodTitle = 20330;
inline constexpr unsigned kSaveMealAsFoodPrompt = 20331;
inline constexpr unsigned kMealFoodName = 20332;          // %1 the meal, %2 the date
inline constexpr unsigned kMealSavedAsFood = 20333;       // %1 the food number, %2 its name, %3 its grams
inline constexpr unsigned kPersonalFoodsLost = 20334;     // %1 the file, %2 foods before, %3 now
// The days overview.
inline constexpr unsigned kDayUnreadable = 20350;
inline constexpr unsigned kDaysOverviewTitle = 20351;
inline constexpr unsigned kDaysColumnFile = 20352;
inline constexpr unsigned kDaysColumnDate = 20353;
inline constexpr unsigned kDaysColumnFoods = 20354;
inline constexpr unsigned kDaysColumnEnergyRda = 20355;
inline constexpr unsigned kDaysAverageRow = 20356;        // %1 the number of days
inline constexpr unsigned kDaysFolderLabel = 20357;
inline constexpr unsigned kDaysChooseFolder = 20358;
inline constexpr unsigned kDaysOpenDay = 20359;
inline constexpr unsigned kDaysExportCsv = 20360;
inline constexpr unsigned kDaysAddToPlan = 20361;
inline constexpr unsigned kDaysPrintChart = 20362;
inline constexpr unsigned kDaysChartTitle = 20363;
inline constexpr unsigned kDaysTableName = 20364;         // %1 the folder
inline constexpr unsigned kDaysCsvFilter = 20365;
inline constexpr unsigned kDaysExportFailed = 20366;      // %1 the file
inline constexpr unsigned kDaysUnreadableRow = 20367;     // %1 the reason
inline constexpr unsigned kDaysChartReference = 20368;    // %1 kcal
inline constexpr unsigned kDaysChartPreferred = 20369;    // %1 to %2 kcal
inline constexpr unsigned kDaysChartPoint = 20370;        // %1 the date, %2 kcal
inline constexpr unsigned kDaysChooseFolderCaption = 20371;
inline constexpr unsigned kDaysFolderNotRead = 20372;     // %1 the folder
inline constexpr unsigned kDaysCountText = 20373;         // %1 days, %2 unreadable
inline constexpr unsigned kDaysFolderNotMade = 20374;     // %1 the folder
inline constexpr unsigned kDaysClose = 20375;

// The journal of unsaved days, and the dialog that offers them back.
inline constexpr unsigned kRecoveryCaption = 20400;
inline constexpr unsigned kRecoveryIntro = 20401;
inline constexpr unsigned kRecoveryRecover = 20402;
inline constexpr unsigned kRecoveryDiscard = 20403;
inline constexpr unsigned kRecoveryLater = 20404;
inline constexpr unsigned kRecoveryDayOneFood = 20405;  // %1 the day, %2 when it was kept
inline constexpr unsigned kRecoveryDayFoods = 20406;    // %1 the day, %2 when, %3 how many foods
inline constexpr unsigned kRecoveryUntitled = 20407;    // %1 the title it had, CV1, CV2, ...
inline constexpr unsigned kRecoveryListName = 20408;
inline constexpr unsigned kJournalFolderRefused = 20409;  // %1 the folder
inline constexpr unsigned kJournalNotWritten = 20410;     // %1 the folder, %2 the system's reason
inline constexpr unsigned kJournalSkipped = 20411;        // %1 the file, %2 one of the reasons below
inline constexpr unsigned kFirstJournalSkipReason = 20412;  // + SkippedJournal::Reason, 0..5
inline constexpr unsigned kRecoveryChoices = 20418;

// How often an activity is repeated to lose a pound.
inline constexpr unsigned kRepeatTimes = 20500;    // %1 the count, one decimal
inline constexpr unsigned kRepeatUnknown = 20501;  // no activity chosen
// The status bar's caloric equivalence of the selected food.
inline constexpr unsigned kCaloricEquivalence = 20502;  // %1 minutes, %2 the favourite activity
// A height in centimetres, as the calculators show it.
inline constexpr unsigned kHeightCentimetres = 20510;  // %1 the height

// The status bar and the frame's messages.
inline constexpr unsigned kIdlePrompt = 57345;
inline constexpr unsigned kFirstLockIndicator = 59137;  // + CAP, NUM, SCRL
inline constexpr unsigned kAskToSave = 61699;
inline constexpr unsigned kParseInt = 61712;
inline constexpr unsigned kParseIntRange = 61713;

// Day file errors; %1 is the file's path where the text has one.
inline constexpr unsigned kInvalidFilename = 61696;
inline constexpr unsigned kFailedToOpen = 61697;
inline constexpr unsigned kFailedToSave = 61698;
inline constexpr unsigned kUnexpectedFormat = 61728;
inline constexpr unsigned kFileNotFound = 61729;
inline constexpr unsigned kDiskFull = 61730;
inline constexpr unsigned kReadAccessDenied = 61731;
inline constexpr unsigned kWriteAccessDenied = 61732;
inline constexpr unsigned kReadError = 61733;
inline constexpr unsigned kWriteError = 61734;

}  // namespace figurel::strings
