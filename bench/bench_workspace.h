// SPDX-License-Identifier: GPL-3.0-or-later
// A whole-program benchmark's surroundings: a folder of its own as the
// current directory, so no personal food file is read, holding a settings
// file with every first-run answer, so no question waits for a user.
#pragma once

#include <string>
#include <string_view>

#include "bench/bench_folder.h"

class CBenchWorkspace {
public:
    explicit CBenchWorkspace(std::string_view purpose);
    ~CBenchWorkspace();
    CBenchWorkspace(const CBenchWorkspace&) = delete;
    CBenchWorkspace& operator=(const CBenchWorkspace&) = delete;

    std::string PathOf(std::string_view name) const { return m_folder.PathOf(name); }

private:
    CBenchFolder m_folder;
    std::string m_previous;
};
