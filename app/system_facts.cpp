// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/system_facts.h"

#include <sys/statvfs.h>

#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>

namespace {

// A program built to use hardware floating point runs only where there is
// one; other builds ask the kernel.
#if defined(__x86_64__) || defined(__SSE2__) || defined(__ARM_FP) || defined(__riscv_flen) || \
    defined(__mips_hard_float)
constexpr bool kBuiltForHardwareFloat = true;
#else
constexpr bool kBuiltForHardwareFloat = false;
#endif

// Serves both as the bound tested before a multiplication and as the answer when a byte count
// would not fit.
constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

// The result points into the caller's text and is valid only while that text lives and is
// unchanged. Text of blanks alone gives an empty view.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// "key<blanks>: value" as the files of /proc write it.
bool SplitProcLine(std::string_view line, std::string_view& key, std::string_view& value)
{
    // Splits at the first colon, so a value may hold more of them.
    const auto colon = line.find(':');
    if (colon == std::string_view::npos)
        return false;
    key = Trimmed(line.substr(0, colon));
    value = Trimmed(line.substr(colon + 1));
    return true;
}

}  // namespace

// Reads up to the first MemAvailable line and trusts no other. "MemAvailable:   8000 kB" splits
// into the key and "8000 kB"; from_chars takes 8000 and stops at the blank, the rest trims to
// "kB", and the answer is 8000 * 1024 = 8192000.
std::optional<std::uint64_t> MemAvailableBytes(std::istream& meminfo)
{
    std::string line;
    while (std::getline(meminfo, line)) {
        std::string_view key, value;
        if (!SplitProcLine(line, key, value) || key != "MemAvailable")
            continue;
        std::uint64_t kilobytes = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), kilobytes);
        // A value without digits, a number too large, or another unit gives no answer rather than
        // a wrong one. The last test keeps the multiplication by 1024 from wrapping round.
        if (error != std::errc() || Trimmed(std::string_view(end, value.data() + value.size() - end)) != "kB" ||
            kilobytes > kMax / 1024)
            return std::nullopt;
        return kilobytes * 1024;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> FreeDiskBytes(const std::string& directory)
{
    struct statvfs disk {};
    if (statvfs(directory.c_str(), &disk) != 0)
        return std::nullopt;
    // f_bavail leaves out the blocks reserved for the superuser, which f_bfree would count.
    const std::uint64_t blocks = disk.f_bavail;
    // The block counts are in units of f_frsize; f_bsize is the preferred transfer size and may
    // differ.
    const std::uint64_t blockSize = disk.f_frsize;
    // Larger than anything a byte count can hold: say the most it can.
    if (blockSize != 0 && blocks > kMax / blockSize)
        return kMax;
    // A block size of 0 skips the division above and comes out here as 0 bytes.
    return blocks * blockSize;
}

bool CpuInfoListsFpu(std::istream& cpuinfo)
{
    std::string line;
    while (std::getline(cpuinfo, line)) {
        std::string_view key, value;
        // x86 calls its feature list "flags", ARM "Features".
        if (!SplitProcLine(line, key, value) || (key != "flags" && key != "Features"))
            continue;
        // Compares whole words, so a longer feature name such as "vfpv3" does not pass for "vfp".
        // The first match on any processor's line settles it.
        std::istringstream words{std::string(value)};
        for (std::string word; words >> word;)
            if (word == "fpu" || word == "vfp" || word == "fp")
                return true;
    }
    return false;
}

CSystemFacts ReadSystemFacts()
{
    CSystemFacts facts;
    // If the file cannot be opened, the stream yields no lines and the fact stays empty.
    std::ifstream meminfo("/proc/meminfo");
    facts.freeMemoryBytes = MemAvailableBytes(meminfo);
    // Decided at compile time: a build for hardware floating point never opens /proc/cpuinfo.
    if constexpr (kBuiltForHardwareFloat) {
        facts.coprocessor = true;
    } else {
        std::ifstream cpuinfo("/proc/cpuinfo");
        facts.coprocessor = CpuInfoListsFpu(cpuinfo);
    }
    facts.freeDiskBytes = FreeDiskBytes(".");
    return facts;
}
