// SPDX-License-Identifier: GPL-3.0-or-later
// At start, the days a run that ended left unsaved: each with its file (or
// "untitled"), when it was kept and how many foods it has, and the choice
// to recover them, discard them or keep them for the next start.
#pragma once

#include <vector>

#include "controls/dialog.h"
#include "data/recovery_journal.h"

class CRecoveryDlg : public CDialog {
    Q_OBJECT
public:
    enum class Answer { recover, discard, later };

    explicit CRecoveryDlg(std::vector<FoundJournal> journals, QWidget* owner = nullptr);

    // Runs the dialog; Esc and the close button are Later, which loses nothing.
    Answer Ask();
    // What the list shows of a journal.
    static QString DayText(const FoundJournal& journal);

protected:
    bool OnInitDialog() override;
    void OnOK() override { Finish(Answer::recover); }
    void OnCancel() override { Finish(Answer::later); }

private:
    void Finish(Answer answer);

    std::vector<FoundJournal> m_journals;
    Answer m_answer = Answer::later;
};
