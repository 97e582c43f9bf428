// SPDX-License-Identifier: GPL-3.0-or-later
// A day of 1,000 foods read and written through the archive, against moving
// the same bytes without it, on disk and in memory.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/sample_day.h"
#include "data/day_file.h"
#include "data/file.h"

namespace {

// Pairs each operation on a sample day with a plain one on the same bytes: write and read on disk,
// store and load in memory. The benchmarks share one sample, built on first use. Its serialised
// bytes are the payload of the plain side and the size behind each throughput figure, so the two
// rates of a pair compare directly.
constexpr std::size_t kFoodsInDay = 1000;

// Members initialise in this order and depend on those above: the bytes come from the day, the
// paths from the folder. Reading and writing use separate files, so the write benchmarks leave the
// file to be read as it was.
struct DayOnDisk {
    CBenchFolder folder{"day-file"};
    CDay day = MakeSampleDay(kFoodsInDay, 1);
    std::string bytes = DayFileBytes(day);
    std::string readPath = folder.PathOf("read.fg3");
    std::string writePath = folder.PathOf("write.fg3");

    DayOnDisk() { WriteWholeFile(readPath, bytes); }
};

// Built on the first call and kept until the program ends, when its folder goes too. Benchmarks
// call it before their loop, which keeps the set-up out of the timing.
const DayOnDisk& Sample()
{
    static const DayOnDisk sample;
    return sample;
}

void CountBytes(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Sample().bytes.size()));
}

// The save's counterpart: the bytes written and synced, as a save must.
bool PlainWrite(const std::string& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    // A short write counts as failure, and the sync is then skipped.
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                         ::fsync(fd) == 0;
    // The close comes first in the condition, so the descriptor is released even after a failed
    // write.
    return ::close(fd) == 0 && written;
}

// Returns the bytes read up to the end of the file or an error, and 0 if it does not open. The
// buffer must be larger than the file: once full, it makes read ask for zero bytes, which looks
// like the end.
std::size_t PlainRead(const std::string& path, std::vector<char>& buffer)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    std::size_t size = 0;
    ssize_t n = 0;
    while ((n = ::read(fd, buffer.data() + size, buffer.size() - size)) > 0)
        size += static_cast<std::size_t>(n);
    ::close(fd);
    return size;
}

void BM_WriteDayFile(benchmark::State& state)
{
    const DayOnDisk& sample = Sample();
    for (auto _ : state) {
        if (!WriteDayFile(sample.writePath, sample.day).Ok())
            state.SkipWithError("WriteDayFile failed");
    }
    CountBytes(state);
}
BENCHMARK(BM_WriteDayFile);

void BM_WriteBytesPlain(benchmark::State& state)
{
    const DayOnDisk& sample = Sample();
    for (auto _ : state) {
        if (!PlainWrite(sample.writePath, sample.bytes))
            state.SkipWithError("write failed");
    }
    CountBytes(state);
}
BENCHMARK(BM_WriteBytesPlain);

void BM_ReadDayFile(benchmark::State& state)
{
    const DayOnDisk& sample = Sample();
    for (auto _ : state) {
        // A new day each round, so no foods carry over; making and destroying it is timed as well.
        CDay day;
        if (!ReadDayFile(sample.readPath, day).Ok() || day.FoodCount() != kFoodsInDay)
            state.SkipWithError("ReadDayFile failed");
        benchmark::DoNotOptimize(day);
    }
    CountBytes(state);
}
BENCHMARK(BM_ReadDayFile);

void BM_ReadBytesPlain(benchmark::State& state)
{
    const DayOnDisk& sample = Sample();
    // The spare byte lets a file longer than expected show up as a wrong size: for 1,000 bytes
    // expected, up to 1,001 can be read.
    std::vector<char> buffer(sample.bytes.size() + 1);
    for (auto _ : state) {
        if (PlainRead(sample.readPath, buffer) != sample.bytes.size())
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(buffer.data());
    }
    CountBytes(state);
}
BENCHMARK(BM_ReadBytesPlain);

void BM_StoreDayInMemory(benchmark::State& state)
{
    const DayOnDisk& sample = Sample();
    for (auto _ : state) {
        const std::string bytes = DayFileBytes(sample.day);
        benchmark::DoNotOptimize(bytes.data());
    }
    CountBytes(state);
}
BENCHMARK(BM_StoreDayInMemory);

void BM_WriteBytesInMemory(benchmark::State& state)
{
    const DayOnDisk& sample = Sample();
    for (auto _ : state) {
        // Starts empty each round, so any growth of its storage belongs to the measured time.
        CMemoryFile memory;
        memory.Write(sample.bytes.data(), sample.bytes.size());
        benchmark::DoNotOptimize(memory.Bytes().data());
    }
    CountBytes(state);
}
BENCHMARK(BM_WriteBytesInMemory);

void BM_LoadDayFromMemory(benchmark::State& state)
{
    const DayOnDisk& sample = Sample();
    for (auto _ : state) {
        CDay day;
        ReadDayFileBytes(sample.bytes, day);
        benchmark::DoNotOptimize(day);
    }
    CountBytes(state);
}
BENCHMARK(BM_LoadDayFromMemory);

void BM_ReadBytesFromMemory(benchmark::State& state)
{
    const DayOnDisk& sample = Sample();
    std::vector<char> buffer(sample.bytes.size());
    for (auto _ : state) {
        CMemoryFile memory(sample.bytes);
        benchmark::DoNotOptimize(memory.Read(buffer.data(), buffer.size()));
        benchmark::DoNotOptimize(buffer.data());
    }
    CountBytes(state);
}
BENCHMARK(BM_ReadBytesFromMemory);

}  // namespace
