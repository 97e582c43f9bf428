// SPDX-License-Identifier: GPL-3.0-or-later
// The global search over the built-in foods and a full personal food file,
// against lower-casing each of the same names and looking for the text in it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/personal_food_file.h"
#include "data/food_search.h"
#include "data/food_table.h"
#include "data/personal_food_db.h"

namespace {

// Found in no built-in name and in 1,111 personal ones ("number 7...");
// the other pair searches for a name the built-in table holds.
constexpr const char* kSearchText = "Ber 7";
constexpr const char* kSearchTextOfBuiltIns = "cheese";

// The names the search reads: the built-in rows without their number, then
// the personal foods.
const std::vector<std::string>& SearchedNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (std::uint16_t n = 0; n < kBuiltInFoods; ++n) {
            const std::string_view row = FoodRowText(figurel::res::kFoodStrings[n]);
            all.emplace_back(row.substr(row.find(';') + 1));
        }
        for (std::uint16_t k = 0; k < PersonalFoods().Count(); ++k)
            all.push_back(PersonalFoods().Name(k));
        return all;
    }();
    return names;
}

void SearchWithMatcher(benchmark::State& state, const char* text)
{
    if (!OpenLargePersonalFoods())
        state.SkipWithError("the personal food file did not open in full");
    const auto matcher = CFoodMatcher::FromSearchText(text);
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<std::uint16_t> foods = SearchFoods(*matcher);
        found = foods.size();
        benchmark::DoNotOptimize(foods.data());
    }
    state.counters["found"] = static_cast<double>(found);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * (kBuiltInFoods + PersonalFoods().Count())));
}

void ScanPlainly(benchmark::State& state, const char* text)
{
    if (!OpenLargePersonalFoods())
        state.SkipWithError("the personal food file did not open in full");
    const std::vector<std::string>& names = SearchedNames();
    const std::string needle = LowerCase(text);
    std::size_t found = 0;
    for (auto _ : state) {
        std::vector<std::uint16_t> foods;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (LowerCase(names[i]).find(needle) != std::string::npos)
                foods.push_back(static_cast<std::uint16_t>(i));
        found = foods.size();
        benchmark::DoNotOptimize(foods.data());
    }
    state.counters["found"] = static_cast<double>(found);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * names.size()));
}

void BM_GlobalSearch(benchmark::State& state) { SearchWithMatcher(state, kSearchText); }
BENCHMARK(BM_GlobalSearch)->Unit(benchmark::kMillisecond);

void BM_PlainLowerCaseScan(benchmark::State& state) { ScanPlainly(state, kSearchText); }
BENCHMARK(BM_PlainLowerCaseScan)->Unit(benchmark::kMillisecond);

void BM_GlobalSearchBuiltInName(benchmark::State& state) { SearchWithMatcher(state, kSearchTextOfBuiltIns); }
BENCHMARK(BM_GlobalSearchBuiltInName)->Unit(benchmark::kMillisecond);

void BM_PlainLowerCaseScanBuiltInName(benchmark::State& state) { ScanPlainly(state, kSearchTextOfBuiltIns); }
BENCHMARK(BM_PlainLowerCaseScanBuiltInName)->Unit(benchmark::kMillisecond);

}  // namespace
