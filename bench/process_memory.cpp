// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/process_memory.h"

#include <fstream>
#include <sstream>

// Scans the status text line by line and keeps two of its figures in the order the kernel lists
// them. An unreadable file gives an empty string, not an error.
std::string ResidentMemoryLine()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    std::string line;
    std::ostringstream report;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        long kilobytes = 0;
        if (fields >> key >> kilobytes && (key == "VmRSS:" || key == "VmHWM:")) {
            key.pop_back();
            report << (report.tellp() > 0 ? " " : "") << key << ' ' << kilobytes;
        }
    }
    return report.str();
}
