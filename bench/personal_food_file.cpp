// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/personal_food_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include <unistd.h>

#include "bench/bench_folder.h"
#include "data/personal_food_db.h"

// Generates food lines from a repeatable number sequence and keeps two files for the benchmarks,
// one full of such lines and one that is a single hole. Each is made on first request, in a folder
// that lasts until the program ends. The assertion keeps the large file longer than the food
// limit.
static_assert(kLinesInPersonalFoodFile > kMaxPersonalFoods);

namespace {

struct PersonalFoodFile {
    CBenchFolder folder{"userfood"};
    std::string path = folder.PathOf(kPersonalFoodFileName);

    PersonalFoodFile() { WriteWholeFile(path, PersonalFoodLines(kLinesInPersonalFoodFile)); }
};

struct SparseFile {
    CBenchFolder folder{"sparse-userfood"};
    std::string path = folder.PathOf(kPersonalFoodFileName);

    SparseFile()
    {
        WriteWholeFile(path, {});
        // truncate needs an existing file, hence the empty one written first.
        if (::truncate(path.c_str(), kSparsePersonalFoodFileSize) != 0)
            throw std::runtime_error("cannot make " + path + " sparse: " + std::strerror(errno));
    }
};

}  // namespace

std::string PersonalFoodLines(std::size_t count)
{
    std::string text;
    std::uint32_t state = 7;
    for (std::size_t k = 0; k < count; ++k) {
        // Wraps modulo 2^32. The first state is 1025555898, so dish 0 gets 299,498,18,48,18.
        state = state * 1664525u + 1013904223u;
        text += "\"Home-made dish number " + std::to_string(k) + "\"," + std::to_string(state % 400 + 1) + "," +
                std::to_string(state % 900) + "," + std::to_string(state % 40) + "," + std::to_string(state % 90) +
                "," + std::to_string(state % 30) + "\n";
    }
    return text;
}

const std::string& LargePersonalFoodFile()
{
    static const PersonalFoodFile file;
    return file.path;
}

bool OpenLargePersonalFoods()
{
    // Runs once; later calls repeat the first result without reopening the file.
    static const bool opened =
        PersonalFoods().Open(LargePersonalFoodFile()) && PersonalFoods().Count() == kMaxPersonalFoods;
    return opened;
}

const std::string& SparsePersonalFoodFile()
{
    static const SparseFile file;
    return file.path;
}
