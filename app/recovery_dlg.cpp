// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/recovery_dlg.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>

#include "controls/ui_text.h"
#include "res/dialogs/ids/recovery.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

using namespace figurel::ids::recovery;
namespace strings = figurel::strings;

// Lists the journals found and gets one answer that covers them all. The constructor ties each
// button to its Answer, OnInitDialog fills in the texts and the list, and Ask runs the dialog and
// returns what Finish stored.
CRecoveryDlg::CRecoveryDlg(std::vector<FoundJournal> journals, QWidget* owner)
    : CDialog(IDD, owner), m_journals(std::move(journals))
{
    setWindowTitle(UiText(strings::kRecoveryCaption));
    const struct {
        int id;
        unsigned text;
        Answer answer;
    } buttons[] = {
        {IDC_RECOVER, strings::kRecoveryRecover, Answer::recover},
        {IDC_DISCARD, strings::kRecoveryDiscard, Answer::discard},
        {IDC_LATER, strings::kRecoveryLater, Answer::later},
    };
    for (const auto& button : buttons) {
        auto* widget = Item<QAbstractButton>(button.id);
        widget->setText(UiText(button.text));
        // The answer is copied into the lambda because the buttons table is gone once the
        // constructor returns.
        connect(widget, &QAbstractButton::clicked, this, [this, answer = button.answer] { Finish(answer); });
    }
}

CRecoveryDlg::Answer CRecoveryDlg::Ask()
{
    InitDialog();
    exec();
    // Still later unless Finish ran, so a dialog ended any other way discards nothing.
    return m_answer;
}

QString CRecoveryDlg::DayText(const FoundJournal& journal)
{
    const JournalEntry& entry = journal.entry;
    // A journal without a path is named by its title; a path is decoded from the file system's
    // bytes into text.
    const std::string day =
        entry.path.empty() ? FormatMessage1(LoadString(strings::kRecoveryUntitled), entry.title)
                           : QFile::decodeName(QByteArray::fromStdString(entry.path)).toStdString();
    const std::string when =
        QLocale().toString(QDateTime::fromSecsSinceEpoch(entry.writtenAt), QLocale::ShortFormat).toStdString();
    // One food has a string of its own without a number; every other count, 0 included, goes into
    // the plural one.
    const std::string text =
        journal.foodCount == 1
            ? FormatMessage(LoadString(strings::kRecoveryDayOneFood), {day, when})
            : FormatMessage(LoadString(strings::kRecoveryDayFoods), {day, when, std::to_string(journal.foodCount)});
    return QString::fromStdString(text);
}

bool CRecoveryDlg::OnInitDialog()
{
    CenterWindow();
    SetDlgItemText(IDC_INTRO, UiText(strings::kRecoveryIntro));
    SetDlgItemText(IDC_CHOICES, UiText(strings::kRecoveryChoices));
    auto* days = Item<QListWidget>(IDC_DAYS);
    days->setAccessibleName(UiText(strings::kRecoveryListName));
    for (const FoundJournal& journal : m_journals)
        days->addItem(DayText(journal));
    days->setCurrentRow(0);
    GetDlgItem(IDC_RECOVER)->setFocus();
    return false;
}

void CRecoveryDlg::Finish(Answer answer)
{
    // Stored before the dialog ends, since Ask reads it as soon as exec returns. The result code
    // cannot replace it: discard and later both end with IDCANCEL.
    m_answer = answer;
    EndDialog(answer == Answer::recover ? IDOK : IDCANCEL);
}
