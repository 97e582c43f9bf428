// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a journal of each changed open day: a second after the first change
// of a burst, the day's bytes go to its journal, so a kill, a crash or a
// power cut costs at most the last moments. A saved day, or one closed
// unsaved, loses its journal; the program's normal end leaves none.
#pragma once

#include <QObject>
#include <QTimer>

#include <map>
#include <string>
#include <vector>

#include "data/journal_writer.h"

class CDocManager;
class CKesDoc;

class CDayJournal : public QObject {
    Q_OBJECT
public:
    // How long after a change its day is written.
    static constexpr int kDelayMs = 1000;

    // Follows the days of documents, which outlives the journal; writes
    // into folder, which Prepare() has made ready.
    CDayJournal(CDocManager& documents, const CRecoveryFolder& folder);
    // Waits for the writes asked for; the journals of days still open stay.
    ~CDayJournal() override;

    const CRecoveryFolder& Folder() const { return m_writer.Folder(); }

    // Every changed day's journal is on disk when this returns; false when
    // one could not be written.
    bool WriteNow();
    // No longer follows the days, so that the journals on disk stay when
    // the program ends without asking: a signal or the end of the session.
    void Keep();
    // The journals of a run that has ended, after this run's own of the
    // days they brought back.
    void RemoveJournals(const std::vector<std::string>& names);

private:
    struct Kept {
        std::string name;
        std::uint64_t changes = 0;
    };

    void OnDayMarked(CKesDoc* document);
    void OnDocumentsChanged();
    void WriteChanged();
    void Forget(std::map<const CKesDoc*, Kept>::iterator kept);

    CDocManager& m_documents;
    CJournalWriter m_writer;
    QTimer m_delay;
    std::map<const CKesDoc*, Kept> m_kept;
    int m_serial = 0;
};
