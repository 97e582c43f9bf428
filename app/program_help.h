// SPDX-License-Identifier: GPL-3.0-or-later
// The program's help: its one help window, F1 for the topic of where the
// user is, and the context-help mode in which the next click asks for the
// topic of what it points at instead of acting.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>

class CHelpWindow;
class QWidget;

class CProgramHelp : public QObject {
    Q_OBJECT
public:
    // frame gives the window the help window stands over (nullptr for none).
    // Sees the whole program's input from now on.
    explicit CProgramHelp(std::function<QWidget*()> frame);
    ~CProgramHelp() override;

    void ShowTopic(const QString& topic);
    void ShowIndex();
    void ShowUsingHelp();
    // The topic of the highlighted menu item, else of receiver or the focus.
    void ShowContextHelp(QWidget* receiver = nullptr);

    void EnterContextMode();
    void LeaveContextMode();
    bool InContextMode() const { return m_contextMode; }

    // nullptr until help is first asked for.
    CHelpWindow* Window() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CHelpWindow& Open();
    void MoveWindowTo(QWidget* owner);
    void WatchModalOwner(QWidget* owner);
    // Who takes the window when the modal dialog closing goes.
    QWidget* OwnerAfter(const QWidget& closing) const;
    bool OnKey(QWidget& widget, const class QKeyEvent& key);
    bool OnContextClick(QWidget& widget, QPoint globalPos);

    std::function<QWidget*()> m_frame;
    // Held as a widget: while it is being destroyed the filter still sees
    // its events, when it is no longer a help window.
    QPointer<QWidget> m_window;
    // A modal dialog the window stands over for now, since nothing else can
    // take input while the dialog runs; the window goes back to the frame
    // when it closes.
    QPointer<QWidget> m_modalOwner;
    QSize m_size;
    bool m_contextMode = false;
    bool m_swallowRelease = false;
};
