// SPDX-License-Identifier: GPL-3.0-or-later
// The facts about the machine that the about box shows, read from the
// system, or handed in by a test.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>

struct CSystemFacts {
    std::optional<std::uint64_t> freeMemoryBytes;  // none when the system does not say
    bool coprocessor = false;                      // hardware floating point
    std::optional<std::uint64_t> freeDiskBytes;    // none when the query failed
};

using SystemFactsProvider = std::function<CSystemFacts()>;

// This machine's facts, with the free disk space of the current directory.
CSystemFacts ReadSystemFacts();

// The memory the kernel could give a program without swapping: the
// MemAvailable line of /proc/meminfo, in bytes.
std::optional<std::uint64_t> MemAvailableBytes(std::istream& meminfo);
// The space an ordinary user may still write on the file system holding
// the directory; none when it cannot be asked.
std::optional<std::uint64_t> FreeDiskBytes(const std::string& directory);
// Whether /proc/cpuinfo lists a floating-point unit among the processor's
// features.
bool CpuInfoListsFpu(std::istream& cpuinfo);
