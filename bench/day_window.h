// SPDX-License-Identifier: GPL-3.0-or-later
// A day's view, shown and initialised, for the benchmarks of what the user
// sees on screen.
#pragma once

#include <QApplication>
#include <QWidget>

#include "app/day_view_dialogs.h"
#include "data/day.h"
#include "data/document.h"
#include "view/kes_view.h"

// The control of a window by its object name; the benchmark cannot go on
// without it.
template <class Control>
Control& ControlOf(const QWidget& window, const char* name)
{
    auto* control = window.findChild<Control*>(QLatin1String(name));
    if (!control)
        qFatal("no control %s", name);
    return *control;
}

// A day's view in a window the size of a maximised day window.
struct DayWindow {
    CKesDoc document;
    CDayViewDialogs dialogs;
    QWidget window;
    CKesView* view = new CKesView(document, dialogs, &window);

    explicit DayWindow(const CDay& day = {})
    {
        document.Day() = day;
        window.resize(1280, 1000);
        view->setGeometry(window.rect());
        window.show();
        view->OnInitialUpdate();
        QApplication::processEvents();
    }

    // What the event loop does next (the lists' deferred layout, the updates
    // asked for), then the whole window painted once more, so the figure is
    // never less than the frame the user waits for.
    void ShowChanges()
    {
        QApplication::processEvents();
        window.repaint();
    }
};
