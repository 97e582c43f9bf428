// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup_notice.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

#include <algorithm>
#include <cstring>

namespace {

// A value of a startup message, quoted when it holds a space, quote or
// backslash.
QByteArray MessageValue(const QByteArray& value)
{
    if (!value.contains(' ') && !value.contains('"') && !value.contains('\\'))
        return value;
    QByteArray quoted = value;
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + quoted + '"';
}

}  // namespace

QByteArray StartupNotificationId()
{
    return qgetenv("DESKTOP_STARTUP_ID");
}

void EndStartupNotification(const QByteArray& id)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (id.isEmpty() || !display)
        return;
    // The message, with its terminating zero, goes to the root window in
    // pieces of 20 bytes, from a window of the sender's own.
    const QByteArray message = "remove: ID=" + MessageValue(id) + '\0';
    const Window root = DefaultRootWindow(display);
    const Window sender = XCreateSimpleWindow(display, root, -100, -100, 1, 1, 0, 0, 0);
    const Atom first = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom next = XInternAtom(display, "_NET_STARTUP_INFO", False);
    constexpr qsizetype kPiece = sizeof(XClientMessageEvent::data.b);
    for (qsizetype offset = 0; offset < message.size(); offset += kPiece) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = sender;
        event.xclient.message_type = offset == 0 ? first : next;
        event.xclient.format = 8;
        std::memcpy(event.xclient.data.b, message.constData() + offset,
                    static_cast<std::size_t>(std::min(kPiece, message.size() - offset)));
        XSendEvent(display, root, False, PropertyChangeMask, &event);
    }
    XDestroyWindow(display, sender);
    XFlush(display);
}
