// SPDX-License-Identifier: GPL-3.0-or-later
// Writers at once, in processes of their own as two programs would be: each
// change reads the old bytes and writes them back with a line more, so any
// change that another one overtook shows as a lost line; and a reader meanwhile
// only ever sees whole files. Every change also rewrites a large head of the
// file with a letter of its own, so that a read part-way through a rewrite
// shows as a head of two letters.
#include "data/atomic_file.h"
#include "tests/data/scratch_folder_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/day_file.h"
#include "data/descriptor.h"
#include "res/strings/string_ids.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWriters = 3;
constexpr int kLinesEach = 60;
constexpr std::size_t kHeadSize = 64 * 1024;

std::string LineOf(int writer, int line)
{
    return "writer " + std::to_string(writer) + " line " + std::to_string(line) + "\n";
}

// Appends its lines one update at a time, giving the others every chance to
// come between the read and the write; exits 0 when every update succeeded.
[[noreturn]] void Writer(const std::string& path, int writer)
{
    bool ok = true;
    for (int line = 0; line < kLinesEach; ++line) {
        try {
            UpdateFileAtomically(path, [&](CByteStream* old, CByteStream& out) {
                const std::string bytes = old ? ReadBytes(*old) : std::string();
                const std::string lines = bytes.substr(std::min(bytes.size(), kHeadSize + 1)) + LineOf(writer, line);
                std::this_thread::yield();
                const std::string head = std::string(kHeadSize, static_cast<char>('a' + line % 26)) + "\n";
                out.Write(head.data(), head.size());
                out.Write(lines.data(), lines.size());
            });
        } catch (const CFileException&) {
            ok = false;
        }
    }
    ::_exit(ok ? 0 : 1);
}

// Reads the file over and over until told to stop through stop; exits 0 when
// every read was whole lines.
[[noreturn]] void Reader(const std::string& path, const int stop[2])
{
    ::close(stop[1]);
    bool whole = true;
    char signal = 0;
    while (::read(stop[0], &signal, 1) < 0) {
        try {
            CFile file;
            file.OpenForReading(path);
            const std::string bytes = ReadBytes(file);
            const bool oneHead = bytes.size() <= kHeadSize ||
                                 bytes.find_first_not_of(bytes[0]) == kHeadSize;
            whole = whole && oneHead && (bytes.empty() || bytes.back() == '\n') &&
                    bytes.find('\0') == std::string::npos;
        } catch (const CFileException&) {
            // Not made yet.
        }
    }
    ::_exit(whole ? 0 : 1);
}

pid_t Fork(const std::function<void()>& child)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        child();
    return pid;
}

int ExitStatus(pid_t pid)
{
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The writers and a reader at once: "" when every writer succeeded and every
// read was whole, else what went wrong.
std::string RunWritersAndReader(const std::string& path)
{
    int stop[2];
    if (::pipe2(stop, O_NONBLOCK) != 0)
        return "no pipe";
    const pid_t reader = Fork([&] { Reader(path, stop); });
    ::close(stop[0]);
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.push_back(Fork([&] {
            ::close(stop[1]);
            Writer(path, w);
        }));
    std::string failures;
    for (const pid_t writer : writers)
        if (ExitStatus(writer) != 0)
            failures += "a writer failed; ";
    ::close(stop[1]);
    if (ExitStatus(reader) != 0)
        failures += "a read saw part of a file";
    return failures;
}

// Hides /proc from this process, as where the file system makes only named
// temporary files: false where it may not have a mount namespace of its own.
bool HideProc()
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", "/proc", "tmpfs", 0, nullptr) == 0;
}

constexpr int kCannotHideProc = 77;

struct WritersCase {
    const char* label;
    bool exists;  // else the writers race to make it
    bool linked;  // a second name, so that it is rewritten in place
    bool named;   // temporary files with names, which other saves may see
};

using Locking = ScratchFolderTest;

TEST_F(Locking, WritersAtOnceLoseNothingAndReadersSeeWholeFiles)
{
    const WritersCase cases[] = {
        {"a new file", false, false, false},
        {"a file", true, false, false},
        {"a file with two names", true, true, false},
        {"a new file, named temporaries", false, false, true},
        {"a file, named temporaries", true, false, true},
    };
    std::set<std::string> names;  // what the folder is to hold at the end
    for (const WritersCase& c : cases) {
        const std::string path = PathOf(std::string(c.label) + ".txt");
        if (c.exists || !c.named)
            names.insert(std::string(c.label) + ".txt");
        if (c.linked)
            names.insert(std::string(c.label) + ".also");
        if (c.exists)
            Write(c.label + std::string(".txt"), "");
        if (c.linked) {
            ASSERT_EQ(::link(path.c_str(), PathOf(std::string(c.label) + ".also").c_str()), 0);
        }
        if (c.named) {
            const pid_t child = Fork([&] {
                if (!HideProc())
                    ::_exit(kCannotHideProc);
                ::_exit(RunWritersAndReader(path).empty() ? 0 : 1);
            });
            const int status = ExitStatus(child);
            if (status == kCannotHideProc) {
                std::cout << c.label << ": skipped, /proc cannot be hidden here\n";
                continue;
            }
            names.insert(std::string(c.label) + ".txt");
            EXPECT_EQ(status, 0) << c.label << ": a writer failed or a read saw part of a file";
        } else {
            EXPECT_EQ(RunWritersAndReader(path), "") << c.label;
        }

        std::multiset<std::string> lines, expected;
        const std::string bytes = Read(path);
        std::istringstream text(bytes.substr(std::min(bytes.size(), kHeadSize + 1)));
        for (std::string line; std::getline(text, line);)
            lines.insert(line + "\n");
        for (int w = 0; w < kWriters; ++w)
            for (int line = 0; line < kLinesEach; ++line)
                expected.insert(LineOf(w, line));
        EXPECT_EQ(lines, expected) << c.label;
        // Only the file and its other name.
        EXPECT_EQ(Names().count(fs::path(path).filename().string()), 1u) << c.label;
    }
    EXPECT_EQ(Names(), names) << "no temporary file is left";
}

// Another program, or another user who may read the file, holding its lock:
// after kLockWait the file is reported opened by someone else, and kept; from
// then on it is not waited for, but used again once the lock is free.
TEST_F(Locking, ALockHeldElsewhereIsReportedAndTheFileKept)
{
    const std::string old(12, '\0');
    const std::string path = Write("day.fg3", old);
    CDescriptor holder(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(holder.Get(), LOCK_EX), 0);
    const auto read = [&path] {
        CDay day;
        return ReadDayFile(path, day).messageId;
    };
    auto saved = std::async(std::launch::async, [&] { return WriteDayFile(path, CDay{}).messageId; });
    auto readAtOnce = std::async(std::launch::async, read);
    EXPECT_EQ(saved.get(), figurel::strings::kWriteAccessDenied);
    EXPECT_EQ(readAtOnce.get(), figurel::strings::kReadAccessDenied);
    EXPECT_EQ(read(), figurel::strings::kReadAccessDenied);
    EXPECT_EQ(Read(path), old);
    EXPECT_EQ(Names(), std::set<std::string>{"day.fg3"});

    ASSERT_TRUE(holder.Close());
    CDay day;
    day.Add(0, CFood(0, 100));
    EXPECT_TRUE(WriteDayFile(path, day).Ok());
    EXPECT_EQ(read(), 0u);
}

}  // namespace
