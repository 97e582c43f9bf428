// SPDX-License-Identifier: GPL-3.0-or-later
// LoadDayTotals over a year of day files, as the weight control plan totals them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/sample_day.h"
#include "data/day_file.h"

namespace {

constexpr unsigned kDaysInYear = 365;

struct Year {
    CBenchFolder folder{"day-totals"};
    std::vector<std::string> paths;

    Year()
    {
        for (unsigned d = 0; d < kDaysInYear; ++d) {
            paths.push_back(folder.PathOf("day" + std::to_string(d) + ".fg3"));
            // Between 10 and 49 foods, as real days vary.
            WriteWholeFile(paths.back(), DayFileBytes(MakeSampleDay(10 + d * 7 % 40, d)));
        }
    }
};

void BM_LoadDayTotalsOfYear(benchmark::State& state)
{
    // Static, so the files are written once, before the timed loop, even if the library calls this
    // function repeatedly.
    static const Year year;
    for (auto _ : state) {
        CNutrients sum;
        for (const std::string& path : year.paths) {
            const auto totals = LoadDayTotals(path);
            if (!totals)
                state.SkipWithError("a day file did not read");
            else
                sum += *totals;
        }
        benchmark::DoNotOptimize(sum);
    }
    // An item is one day file.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kDaysInYear));
}
BENCHMARK(BM_LoadDayTotalsOfYear)->Unit(benchmark::kMillisecond);

}  // namespace
