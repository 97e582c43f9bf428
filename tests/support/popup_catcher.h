// SPDX-License-Identifier: GPL-3.0-or-later
// The popup menus a test meets: the next one's texts, and the item it
// chooses there.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <utility>

// The texts of the next popup menu, which it closes by choosing the item
// with the given text, or with Esc when there is none.
class PopupCatcher {
public:
    explicit PopupCatcher(QString choice = QString()) : m_choice(std::move(choice))
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
        m_poll.start();
    }
    QStringList Texts() const { return m_texts; }
    bool Opened() const { return m_opened; }

private:
    void Poll()
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || m_opened)
            return;
        m_opened = true;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            m_texts << action->text();
            if (action->text() == m_choice)
                chosen = action;
        }
        if (chosen) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    }

    QString m_choice;
    QTimer m_poll;
    QStringList m_texts;
    bool m_opened = false;
};
