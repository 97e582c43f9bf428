// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_manager.h"

#include <QGuiApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>

namespace {

// The window named by the check property on `window`, if it has one.
std::optional<Window> CheckWindowOf(Display* display, Window window, Atom check)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                                          &remaining, &data);
    std::optional<Window> named;
    if (status == Success && type == XA_WINDOW && format == 32 && count == 1 && data)
        named = *reinterpret_cast<Window*>(data);
    if (data)
        XFree(data);
    return named;
}

// A window that goes while we ask about it must not end the program.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

}  // namespace

bool WindowManagerRunning()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return true;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    // The manager names a window of its own on the root window, and that
    // window names itself; a stale property left by a manager that ended
    // names a window that is gone.
    const std::optional<Window> child = CheckWindowOf(display, DefaultRootWindow(display), check);
    if (!child)
        return false;
    XSync(display, False);
    const auto previous = XSetErrorHandler(IgnoreError);
    const std::optional<Window> self = CheckWindowOf(display, *child, check);
    XSync(display, False);
    XSetErrorHandler(previous);
    return self == child;
}
