// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/status_bar.h"

#include <QFontMetrics>
#include <QLabel>

#include "controls/ui_text.h"
#include "res/strings/string_ids.h"

namespace {

// Builds the bar from plain labels: a message pane that takes the spare width, and fixed panes at
// the right for the lock keys. The labels hold the only state, so the methods that return text
// read back what is on show. Inside, an indicator is an index from 0; callers name it by string
// number, and this constant converts between the two. It is an int so that a number below it gives
// a negative difference rather than a huge unsigned one.
constexpr int kFirstIndicator = static_cast<int>(figurel::strings::kFirstLockIndicator);

QString IndicatorName(int index)
{
    return UiText(figurel::strings::kFirstLockIndicator + static_cast<unsigned>(index));
}

// The label belongs to its parent, which deletes it, so nothing here frees a pane.
QLabel* Pane(QWidget* parent)
{
    auto* pane = new QLabel(parent);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setMargin(1);
    pane->setIndent(3);
    return pane;
}

}  // namespace

CStatusBar::CStatusBar(QWidget* parent) : QStatusBar(parent), m_message(Pane(this))
{
    setSizeGripEnabled(false);
    // The pane is ours: QStatusBar's own temporary messages would hide it.
    addWidget(m_message, 1);
    m_message->setText(UiText(figurel::strings::kIdlePrompt));
    for (int i = 0; i < kLockIndicatorCount; ++i) {
        QLabel* indicator = Pane(this);
        indicator->setAlignment(Qt::AlignCenter);
        // Wide enough for its text whether shown or not, so nothing shifts.
        indicator->setMinimumWidth(indicator->fontMetrics().horizontalAdvance(IndicatorName(i)) + 16);
        addPermanentWidget(indicator);
        m_indicators[i] = indicator;
    }
}

// An empty text blanks the pane here; only ShowPrompt turns it into the idle message.
void CStatusBar::SetMessageText(const QString& text)
{
    m_message->setText(text);
}

void CStatusBar::ShowPrompt(const QString& prompt)
{
    m_message->setText(prompt.isEmpty() ? UiText(figurel::strings::kIdlePrompt) : prompt);
}

QString CStatusBar::MessageText() const
{
    return m_message->text();
}

void CStatusBar::SetLockKeys(const CLockKeys& keys)
{
    // The order must match that of the strings from kFirstLockIndicator on, because one index
    // picks the key, the pane and the name. With only Num Lock on, pane 1 gets name 1 and panes 0
    // and 2 are emptied.
    const bool on[kLockIndicatorCount] = {keys.caps, keys.num, keys.scroll};
    for (int i = 0; i < kLockIndicatorCount; ++i)
        m_indicators[i]->setText(on[i] ? IndicatorName(i) : QString());
}

QString CStatusBar::IndicatorText(int indicator) const
{
    // kFirstIndicator + 2 gives index 2, the last pane. Numbers outside the range get an empty
    // string, the same answer as for a key that is off.
    const int index = indicator - kFirstIndicator;
    return index >= 0 && index < kLockIndicatorCount ? m_indicators[index]->text() : QString();
}
