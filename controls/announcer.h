// SPDX-License-Identifier: GPL-3.0-or-later
// Says a short text once to assistive tools, the way a desktop notification
// is said: a hidden object with the notification role that "shows" with the
// text as its name. Screen readers speak such a showing wherever the focus
// is, which they do for no change of a control that lacks the focus.
#pragma once

#include <QString>
#include <QWidget>

class CAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit CAnnouncer(QWidget* parent);

    // Says text; the same text twice in a row is said once.
    void Say(const QString& text);
    // Forgets what was said, so the next Say speaks even the same text.
    void Forget() { m_said.clear(); }
    QString LastSaid() const { return m_said; }

private:
    QString m_said;
};
