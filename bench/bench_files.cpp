// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the files the start-up timing has the program open:
// figurel_bench_files day PATH FOODS       a sample day of that many foods
// figurel_bench_files userfood PATH LINES  a personal food file of that many lines
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "bench/bench_folder.h"
#include "bench/personal_food_file.h"
#include "bench/sample_day.h"
#include "data/day_file.h"

int main(int argc, char** argv)
{
    const std::string_view kind = argc == 4 ? argv[1] : "";
    if (kind != "day" && kind != "userfood") {
        std::fputs("usage: figurel_bench_files day PATH FOODS | userfood PATH LINES\n", stderr);
        return 2;
    }
    try {
        const std::size_t count = std::stoul(argv[3]);
        WriteWholeFile(argv[2], kind == "day" ? DayFileBytes(MakeSampleDay(count, 1)) : PersonalFoodLines(count));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "figurel_bench_files: %s\n", e.what());
        return 1;
    }
    return 0;
}
