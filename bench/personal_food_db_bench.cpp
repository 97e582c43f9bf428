// A personal food file of 100,000 lines: counting it at start-up, and
// looking up its first and its last reachable food.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/bench_folder.h"
#include "data/food.h"
#include "data/personal_food_db.h"

namespace {

constexpr std::size_t kLinesInFile = 100000;
// More lines than food numbers, so the last reachable food is 65535.
constexpr auto kLastReachableFood = static_cast<std::uint16_t>(kFirstPersonalFood + kMaxPersonalFoods - 1);
static_assert(kLinesInFile > kMaxPersonalFoods);

struct PersonalFoodFile {
    CBenchFolder folder{"userfood"};
    std::string path = folder.PathOf(kPersonalFoodFileName);

    PersonalFoodFile()
    {
        std::string text;
        std::uint32_t state = 7;
        for (std::size_t k = 0; k < kLinesInFile; ++k) {
            state = state * 1664525u + 1013904223u;
            text += "\"Home-made dish number " + std::to_string(k) + "\"," + std::to_string(state % 400 + 1) + "," +
                    std::to_string(state % 900) + "," + std::to_string(state % 40) + "," +
                    std::to_string(state % 90) + "," + std::to_string(state % 30) + "\n";
        }
        WriteWholeFile(path, text);
    }
};

const PersonalFoodFile& File()
{
    static const PersonalFoodFile file;
    return file;
}

// The lookups go through the program's one database, opened once.
bool OpenProgramDatabase()
{
    static const bool opened = PersonalFoods().Open(File().path) && PersonalFoods().Count() == kMaxPersonalFoods;
    return opened;
}

void BM_OpenPersonalFoodDb(benchmark::State& state)
{
    const std::string& path = File().path;
    CPersonalFoodDb database;
    for (auto _ : state) {
        if (!database.Open(path))
            state.SkipWithError("Open failed");
    }
    state.counters["entries"] = database.Count();
    state.counters["truncated"] = database.WasTruncated();
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * database.Count()));
}
BENCHMARK(BM_OpenPersonalFoodDb)->Unit(benchmark::kMillisecond);

void BM_PersonalFoodValues(benchmark::State& state)
{
    if (!OpenProgramDatabase())
        state.SkipWithError("the personal food file did not open in full");
    const auto number = static_cast<std::uint16_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(CFood::GetValues(number, 45));
}
BENCHMARK(BM_PersonalFoodValues)->ArgName("food")->Arg(kFirstPersonalFood)->Arg(kLastReachableFood);

void BM_PersonalFoodName(benchmark::State& state)
{
    if (!OpenProgramDatabase())
        state.SkipWithError("the personal food file did not open in full");
    const auto number = static_cast<std::uint16_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(CFood::GetName(number));
}
BENCHMARK(BM_PersonalFoodName)->ArgName("food")->Arg(kFirstPersonalFood)->Arg(kLastReachableFood);

}  // namespace
