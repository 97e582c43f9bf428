// SPDX-License-Identifier: GPL-3.0-or-later
// A save of a day killed half-way through writing it, in a child process, as
// a power cut or a crash would end it.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "data/day_file.h"

inline void KillASaveHalfWay(const std::string& path)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WriteFileAtomically(path, [](CByteStream& stream) {
            stream.Write("\x05\x00\xFF\xFF", 4);
            ::raise(SIGKILL);
        });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}
