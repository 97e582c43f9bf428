// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks that drive the program's windows share one main()
// (bench/widget_bench_main.cpp); each gives the workspace it runs in.
#pragma once

#include "bench/bench_workspace.h"

CBenchWorkspace& Workspace();
