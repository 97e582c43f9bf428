// SPDX-License-Identifier: GPL-3.0-or-later
// What the editing thread pays to journal a changed day of 1,000 foods: its
// bytes made and handed to the journal's writer, which writes and syncs them
// on its own thread. The writer's own work is measured apart.
#include <benchmark/benchmark.h>

#include "bench/bench_folder.h"
#include "bench/sample_day.h"
#include "data/document.h"
#include "data/journal_writer.h"
#include "data/recovery_journal.h"

namespace {

constexpr std::size_t kFoodsInDay = 1000;

CKesDoc& SampleDocument()
{
    static CKesDoc document = [] {
        CKesDoc made;
        made.Day() = MakeSampleDay(kFoodsInDay, 1);
        made.SetTitle("CV1");
        made.SetModifiedFlag();
        return made;
    }();
    return document;
}

void BM_JournalOnTheEditingThread(benchmark::State& state)
{
    CBenchFolder folder("journal");
    const CRecoveryFolder recovery(folder.PathOf("recovery"));
    recovery.Prepare();
    CJournalWriter writer(recovery, [&state](const std::string&, int) { state.SkipWithError("a write failed"); });
    const CKesDoc& document = SampleDocument();
    for (auto _ : state)
        writer.Write("day.journal", JournalEntryOf(document));
    // Outside the loop, so not timed: the writer catches up.
    writer.Flush();
}
BENCHMARK(BM_JournalOnTheEditingThread);

// The writer's part: the journal replaced atomically and synced.
void BM_JournalWrittenToDisk(benchmark::State& state)
{
    CBenchFolder folder("journal");
    const CRecoveryFolder recovery(folder.PathOf("recovery"));
    recovery.Prepare();
    const JournalEntry entry = JournalEntryOf(SampleDocument());
    for (auto _ : state)
        recovery.Write("day.journal", entry);
}
BENCHMARK(BM_JournalWrittenToDisk);

}  // namespace
