// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/display_tests.h"

#include <QGuiApplication>
#include <QScreen>

// Asked afresh at every call: the display mode may have changed since the
// last window was laid out. Without a screen every answer is no.

bool IsMonochromeDisplay()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr && screen->depth() == 1;
}

bool IsLowResolutionDisplay()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr && screen->geometry().height() < 480;
}

bool IsHighResolutionDisplay()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr && screen->geometry().height() > 600;
}
