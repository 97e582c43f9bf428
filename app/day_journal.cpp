// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/day_journal.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include "app/document_manager.h"
#include "data/document.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

namespace {

// Said once a run: a disk that is full stays full for every later write.
void ReportFailure(const std::string& folder, int error)
{
    // test_and_set returns the old value, so just one caller gets past it, even if two threads
    // fail at once.
    static std::atomic_flag told = ATOMIC_FLAG_INIT;
    if (told.test_and_set())
        return;
    const std::string text = FormatMessage(LoadString(figurel::strings::kJournalNotWritten),
                                           {folder, std::strerror(error)});
    std::fprintf(stderr, "figurel: %s\n", text.c_str());
}

}  // namespace

CDayJournal::CDayJournal(CDocManager& documents, const CRecoveryFolder& folder)
    : m_documents(documents),
      m_writer(folder, [path = folder.Path()](const std::string&, int error) { ReportFailure(path, error); })
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &CDayJournal::WriteChanged);
    connect(&m_documents, &CDocManager::DayMarked, this, &CDayJournal::OnDayMarked);
    connect(&m_documents, &CDocManager::DocumentsChanged, this, &CDayJournal::OnDocumentsChanged);
}

CDayJournal::~CDayJournal()
{
    // Disconnecting first keeps the journals of days that close later during shutdown. Changes
    // still waiting for the timer are dropped here, so a caller that needs them on disk calls
    // WriteNow before.
    Keep();
    m_writer.Flush();
}

bool CDayJournal::WriteNow()
{
    // Compared again after the flush, so failures counted earlier in the run do not make this call
    // return false.
    const std::size_t failures = m_writer.Failures();
    m_delay.stop();
    WriteChanged();
    m_writer.Flush();
    return m_writer.Failures() == failures;
}

void CDayJournal::Keep()
{
    m_delay.stop();
    disconnect(&m_documents, nullptr, this, nullptr);
}

void CDayJournal::RemoveJournals(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        m_writer.Remove(name);
}

void CDayJournal::OnDayMarked(CKesDoc* document)
{
    if (document->IsModified()) {
        // Not restarted by later changes: a day edited without a pause is
        // still written every second.
        if (!m_delay.isActive())
            m_delay.start();
    } else if (const auto kept = m_kept.find(document); kept != m_kept.end()) {
        Forget(kept);
    }
}

// The signal does not say which day went, so each kept pointer is looked for among the open
// documents. It is only compared, never followed, as its document may be gone already.
void CDayJournal::OnDocumentsChanged()
{
    for (auto kept = m_kept.begin(); kept != m_kept.end();) {
        bool open = false;
        for (int i = 0; i < m_documents.GetCount() && !open; ++i)
            open = m_documents.Document(i) == kept->first;
        // Taken before Forget, which erases the entry and so invalidates its iterator.
        const auto next = std::next(kept);
        if (!open)
            Forget(kept);
        kept = next;
    }
}

void CDayJournal::WriteChanged()
{
    for (int i = 0; i < m_documents.GetCount(); ++i) {
        const CKesDoc& document = *m_documents.Document(i);
        if (!document.IsModified())
            continue;
        // A day keeps its journal name until Forget; changed again after a save, it gets a new
        // number. If it was last written at change count 5 and still stands at 5, it is skipped.
        auto [kept, added] = m_kept.try_emplace(&document);
        if (added)
            kept->second.name = CRecoveryFolder::NameFor(ThisRun(), ++m_serial);
        else if (kept->second.changes == document.ChangeCount())
            continue;
        kept->second.changes = document.ChangeCount();
        m_writer.Write(kept->second.name, JournalEntryOf(document));
    }
}

void CDayJournal::Forget(std::map<const CKesDoc*, Kept>::iterator kept)
{
    // The name lives in the entry, so the journal is removed before the entry is erased.
    m_writer.Remove(kept->second.name);
    m_kept.erase(kept);
}
