// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/lock_keys.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

#include <array>

namespace {

// In the order of the fields of CLockKeys, which CurrentLockKeys fills by position.
constexpr const char* kIndicatorNames[] = {"Caps Lock", "Num Lock", "Scroll Lock"};

// Where each lock key's light is in the keyboard's indicator mask; -1 when
// the keyboard has no such light. Asked once: it does not change.
const std::array<int, 3>& IndicatorIndices(Display* display)
{
    static const std::array<int, 3> indices = [display] {
        std::array<int, 3> found{-1, -1, -1};
        for (std::size_t i = 0; i < found.size(); ++i) {
            // True asks for an existing atom only; a name the server does not know gives None and
            // leaves the index at -1.
            const Atom atom = XInternAtom(display, kIndicatorNames[i], True);
            int index = -1;
            if (atom != None && XkbGetNamedIndicator(display, atom, &index, nullptr, nullptr, nullptr))
                found[i] = index;
        }
        return found;
    }();
    return indices;
}

}  // namespace

CLockKeys CurrentLockKeys()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    unsigned state = 0;
    if (!display || XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success)
        return {};
    const std::array<int, 3>& indices = IndicatorIndices(display);
    // The test for -1 must come before the shift. With index 1 the mask is 2, so a state of 3
    // means on and a state of 1 means off.
    const auto on = [state](int index) { return index >= 0 && (state & (1u << index)) != 0; };
    return {on(indices[0]), on(indices[1]), on(indices[2])};
}
