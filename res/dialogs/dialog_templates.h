// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog layouts as data, in dialog units: a dialog's size, caption and font,
// and its controls in creation order (which is also their tab order).
#pragma once

#include <cstdint>
#include <span>

namespace figurel::res {

// The id of controls the program never addresses.
inline constexpr std::uint16_t kNoId = 0xFFFF;

enum class ControlKind : std::uint8_t {
    Label,              // left-aligned static text
    RightText,          // right-aligned static text
    Text,               // static text the program fills, left-aligned
    PushButton,
    DefaultPushButton,
    OwnerDrawButton,    // drawn by the dialog, disabled
    AutoRadioButton,
    GroupBox,
    Edit,               // one line, scrolls horizontally
    ListBox,            // notifies its dialog
    SortedListBox,
    DropDownList,       // height includes the dropped list
    BlackRule,          // a black line one unit high
    SpinButton,         // text: the control's name
    Graph,              // text: the control's name
    Command3D,          // text: the control's name, then its caption after the last ';'
};

struct ControlTemplate {
    std::uint16_t id;
    ControlKind kind;
    const char* text;
    std::int16_t x, y, cx, cy;
};

enum class DialogFrame : std::uint8_t {
    Modal,       // modal frame with caption and system menu
    ThinBorder,  // no caption, a thin border
};

struct DialogTemplate {
    std::uint16_t id;
    std::int16_t x, y, cx, cy;
    const char* fontName;
    std::uint8_t pointSize;
    const char* caption;  // nullptr: no caption
    DialogFrame frame;
    std::span<const ControlTemplate> controls;
};

const DialogTemplate* FindDialogTemplate(unsigned id);
std::span<const DialogTemplate> AllDialogTemplates();

// The colour a spin control gets when its dialog is created, 0x00BBGGRR;
// 0 for none.
std::uint32_t SpinInitialColour(unsigned dialogId, unsigned controlId);

}  // namespace figurel::res
