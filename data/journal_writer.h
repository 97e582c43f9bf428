// SPDX-License-Identifier: GPL-3.0-or-later
// Writes and removes journals of unsaved days on a thread of its own, in
// the order they were asked for, so that an edit never waits on the disk.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "data/recovery_journal.h"

class CJournalWriter {
public:
    // Told, on the writer's thread, of each write that failed: the journal's
    // name and the system's error number.
    using FailureReport = std::function<void(const std::string& name, int error)>;

    CJournalWriter(CRecoveryFolder folder, FailureReport report);
    // Finishes what was asked first.
    ~CJournalWriter();
    CJournalWriter(const CJournalWriter&) = delete;
    CJournalWriter& operator=(const CJournalWriter&) = delete;

    const CRecoveryFolder& Folder() const { return m_folder; }

    // A later write of the same journal replaces one not yet done.
    void Write(const std::string& name, JournalEntry entry);
    void Remove(const std::string& name);
    // Returns once everything asked before is done.
    void Flush();
    // How many writes have failed so far.
    std::size_t Failures() const { return m_failures; }

private:
    struct Task {
        std::string name;
        std::optional<JournalEntry> entry;  // nothing: remove it
    };

    void Post(Task task);
    void Run();

    const CRecoveryFolder m_folder;
    const FailureReport m_report;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Task> m_tasks;
    bool m_busy = false;
    bool m_stopping = false;
    std::atomic<std::size_t> m_failures = 0;
    std::thread m_thread;  // last: it starts once the rest is made
};
