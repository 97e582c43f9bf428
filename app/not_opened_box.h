// SPDX-License-Identifier: GPL-3.0-or-later
// One box for the handed-over days that could not be opened. It does not
// wait for an answer: hand-overs go on being taken and opened while it
// shows, and those that fail meanwhile are listed in it, not shown in a box
// of their own.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

class CNotOpenedBox : public QObject {
    Q_OBJECT
public:
    // The names listed; the others are counted.
    static constexpr qsizetype kMaxListed = 10;

    // owner: the window the box belongs to.
    explicit CNotOpenedBox(std::function<QWidget*()> owner, QObject* parent = nullptr);
    ~CNotOpenedBox() override;

    // message: why name could not be opened.
    void Add(const QString& message, const QString& name);
    // While it shows; nullptr otherwise.
    QMessageBox* Box() const { return m_box; }

private:
    void Refresh();

    std::function<QWidget*()> m_owner;
    QPointer<QMessageBox> m_box;
    QStringList m_listed;  // after the first, whose message the box shows
    long long m_more = 0;  // all after the first, listed or not
    // Laying the text out costs more than a failure: a flood of them
    // changes it a few times a second.
    QTimer m_refresh;
};
