// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/journal_writer.h"

#include <algorithm>
#include <cerrno>

#include "data/file.h"

// Queues journal writes and removals under one mutex and carries them out one at a time on a
// single worker thread. Post adds or merges a task and wakes Run, which takes the front task and
// releases the mutex while it works on the disk. Flush and the worker wait on the same condition
// variable, so notifications go to all waiters. The destructor lets the queue run empty before it
// joins the thread.
CJournalWriter::CJournalWriter(CRecoveryFolder folder, FailureReport report)
    : m_folder(std::move(folder)), m_report(std::move(report)), m_thread([this] { Run(); })
{
}

CJournalWriter::~CJournalWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        // Set under the mutex so that the worker cannot miss it between testing its condition and
        // going to sleep.
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void CJournalWriter::Write(const std::string& name, JournalEntry entry)
{
    Post({name, std::move(entry)});
}

void CJournalWriter::Remove(const std::string& name)
{
    Post({name, std::nullopt});
}

void CJournalWriter::Post(Task task)
{
    {
        const std::lock_guard lock(m_mutex);
        // Only the last thing asked of a journal counts, so a write waiting
        // behind no removal of the same journal takes the newer bytes.
        const auto last = std::find_if(m_tasks.rbegin(), m_tasks.rend(),
                                       [&task](const Task& waiting) { return waiting.name == task.name; });
        // The search runs from the back. After write, remove, write of one name the newest match
        // is the removal, so the second write is queued behind it; a merged write keeps its
        // earlier place in the queue.
        if (last != m_tasks.rend() && last->entry && task.entry)
            last->entry = std::move(task.entry);
        else
            m_tasks.push_back(std::move(task));
    }
    m_changed.notify_all();
}

void CJournalWriter::Flush()
{
    std::unique_lock lock(m_mutex);
    // An empty queue is not enough: Run takes a task off before doing it, and m_busy covers that
    // gap.
    m_changed.wait(lock, [this] { return m_tasks.empty() && !m_busy; });
}

void CJournalWriter::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
        // Stopping alone does not end the loop; tasks still queued are done first.
        if (m_tasks.empty())
            return;
        Task task = std::move(m_tasks.front());
        m_tasks.pop_front();
        m_busy = true;
        lock.unlock();
        int error = 0;
        if (!task.entry) {
            m_folder.Remove(task.name);
        } else if (!m_folder.Prepare()) {
            // Prepare gives only success or failure here, so every failure is reported as EACCES.
            error = EACCES;
        } else {
            try {
                m_folder.Write(task.name, *task.entry);
            } catch (const CFileException& e) {
                error = e.m_osError;
            }
        }
        if (error != 0) {
            ++m_failures;
            // Called without the mutex, so the report may queue more work; calling Flush from it
            // would wait forever, because m_busy is still set.
            m_report(task.name, error);
        }
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}
