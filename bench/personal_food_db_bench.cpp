// SPDX-License-Identifier: GPL-3.0-or-later
// A personal food file of 100,000 lines: counting it at start-up, and
// looking up its first and its last reachable food; and start-up with a
// sparse file of 2 GiB.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/personal_food_file.h"
#include "data/food.h"
#include "data/personal_food_db.h"

namespace {

// More lines than food numbers, so the last reachable food is 65535.
constexpr auto kLastReachableFood = static_cast<std::uint16_t>(kFirstPersonalFood + kMaxPersonalFoods - 1);

void BM_OpenPersonalFoodDb(benchmark::State& state)
{
    // Fetched before the loop, so that writing the file on the first call is not timed.
    const std::string& path = LargePersonalFoodFile();
    // A database of its own leaves the shared PersonalFoods() alone; the same object is opened
    // again in each pass.
    CPersonalFoodDb database;
    for (auto _ : state) {
        if (!database.Open(path))
            state.SkipWithError("Open failed");
    }
    state.counters["entries"] = database.Count();
    state.counters["truncated"] = database.WasTruncated();
    // Items are the foods counted by the last Open, not the lines of the file, which are more than
    // there are food numbers.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * database.Count()));
}
BENCHMARK(BM_OpenPersonalFoodDb)->Unit(benchmark::kMillisecond);

// Start-up with a file of 2 GiB of holes: its entries are read only as far
// as food numbers reach, and what lies past them is not counted.
void BM_OpenSparsePersonalFoodFile(benchmark::State& state)
{
    const std::string& path = SparsePersonalFoodFile();
    CPersonalFoodDb database;
    for (auto _ : state) {
        if (!database.Open(path))
            state.SkipWithError("Open failed");
    }
    state.counters["entries"] = database.Count();
    state.counters["counted"] = database.UnreadEntries().has_value();
}
BENCHMARK(BM_OpenSparsePersonalFoodFile)->Unit(benchmark::kMillisecond);

void BM_PersonalFoodValues(benchmark::State& state)
{
    if (!OpenLargePersonalFoods())
        state.SkipWithError("the personal food file did not open in full");
    // The food number comes from the Arg values registered below; the first and the last reachable
    // food show what the position in the file costs.
    const auto number = static_cast<std::uint16_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(CFood::GetValues(number, 45));
}
BENCHMARK(BM_PersonalFoodValues)->ArgName("food")->Arg(kFirstPersonalFood)->Arg(kLastReachableFood);

void BM_PersonalFoodName(benchmark::State& state)
{
    // Shares the one opening with BM_PersonalFoodValues, so whichever runs first pays for it,
    // outside its timed loop.
    if (!OpenLargePersonalFoods())
        state.SkipWithError("the personal food file did not open in full");
    const auto number = static_cast<std::uint16_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(CFood::GetName(number));
}
BENCHMARK(BM_PersonalFoodName)->ArgName("food")->Arg(kFirstPersonalFood)->Arg(kLastReachableFood);

}  // namespace
