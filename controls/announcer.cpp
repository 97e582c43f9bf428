// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/announcer.h"

#include <QAccessible>

// Keeps a hidden, unfocusable widget whose accessible name is the text to speak; Say records it
// even when no assistive tool is active, but then sends no event.
CAnnouncer::CAnnouncer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void CAnnouncer::Say(const QString& text)
{
    if (text.isEmpty() || text == m_said)
        return;
    m_said = text;
    setAccessibleName(text);
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
