// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/control_label.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "controls/ui_text.h"

using figurel::res::ControlKind;
using figurel::res::ControlTemplate;
using figurel::res::DialogTemplate;

namespace {

// Takes out every '&', then the spaces at both ends, then one closing ':', so "&Name: " becomes
// "Name". The trim has to come before the colon test, as a trailing space would hide the colon.
QString Cleaned(const char* text)
{
    QString name = DialogText(text).remove(QLatin1Char('&')).trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

QString Caption(const ControlTemplate& control)
{
    return Command3DCaption(control.text);
}

// Labels left of the control, left to right, that stand level with its
// middle; a unit of slack, as labels sit a little below the controls they name.
std::vector<const ControlTemplate*> LineLabels(const DialogTemplate& dialog, const ControlTemplate& control)
{
    constexpr int kSlack = 1;
    // A control at y 20 and 12 high has its middle at 26, so a label that starts at 27 still
    // counts thanks to the slack.
    const int middle = control.y + control.cy / 2;
    std::vector<const ControlTemplate*> labels;
    for (const ControlTemplate& other : dialog.controls) {
        if (other.kind == ControlKind::Label && other.x < control.x && middle >= other.y - kSlack &&
            middle <= other.y + other.cy + kSlack)
            labels.push_back(&other);
    }
    // Callers rely on this order: front() is the leftmost label, back() the one that starts
    // nearest the control. The pointers lead into dialog.controls and last only as long as it
    // does.
    std::sort(labels.begin(), labels.end(), [](auto* a, auto* b) { return a->x < b->x; });
    return labels;
}

// Labels on the line right above the control that overlap it across.
QString LabelsAbove(const DialogTemplate& dialog, const ControlTemplate& control)
{
    constexpr int kNearAbove = 16;  // dialog units between a heading's bottom and its list
    std::vector<const ControlTemplate*> labels;
    for (const ControlTemplate& other : dialog.controls) {
        const int bottom = other.y + other.cy;
        // For a control at y 40, label bottoms from 24 to 40 pass. The tests across are strict, so
        // a label that merely touches the control's left or right edge does not count.
        if (other.kind == ControlKind::Label && bottom <= control.y && bottom >= control.y - kNearAbove &&
            other.x < control.x + control.cx && other.x + other.cx > control.x)
            labels.push_back(&other);
    }
    std::sort(labels.begin(), labels.end(), [](auto* a, auto* b) { return a->x < b->x; });
    QStringList texts;
    for (const ControlTemplate* label : labels)
        texts << Cleaned(label->text);
    return texts.join(QLatin1Char(' '));
}

// A label that carries on a sentence ("from fat exceeds") begins with the
// label on the line above it that starts where it starts.
QString WithSentenceStart(const DialogTemplate& dialog, const ControlTemplate& label)
{
    const QString text = Cleaned(label.text);
    // A small first letter is the sign of a carried-on sentence. The empty test must come first,
    // since front() needs a character to read.
    if (text.isEmpty() || !text.front().isLower())
        return text;
    constexpr int kNearAbove = 8;  // dialog units from a line's bottom to the next line's top
    constexpr int kSameStart = 3;
    for (const ControlTemplate& other : dialog.controls) {
        const int bottom = other.y + other.cy;
        // The first match in template order wins. For a label at y 30, the line above must end
        // between 22 and 30.
        if (other.kind == ControlKind::Label && bottom <= label.y && bottom >= label.y - kNearAbove &&
            std::abs(other.x - label.x) <= kSameStart)
            return Cleaned(other.text) + QLatin1Char(' ') + text;
    }
    return text;
}

bool SharesCaption(const DialogTemplate& dialog, const ControlTemplate& control)
{
    // The count includes the control itself, so it takes more than one to mean that another
    // control of its kind has the same caption.
    return std::count_if(dialog.controls.begin(), dialog.controls.end(), [&](const ControlTemplate& other) {
               return other.kind == control.kind && Caption(other) == Caption(control);
           }) > 1;
}

}  // namespace

QString ControlLabel(const DialogTemplate& dialog, const ControlTemplate& control)
{
    const std::vector<const ControlTemplate*> line = LineLabels(dialog, control);
    const QString first = line.empty() ? QString() : Cleaned(line.front()->text);
    switch (control.kind) {
    case ControlKind::Edit:
        // Only the leftmost and the nearest label are used, and those between are passed over.
        // With a single label both would be the same one and its text would appear twice.
        if (line.size() > 1)
            return first + QLatin1Char(' ') + Cleaned(line.back()->text);
        return first;
    case ControlKind::SpinButton:
        // Passes on the label rather than its text, because the search for the line above needs
        // its position.
        return line.empty() ? QString() : WithSentenceStart(dialog, *line.front());
    case ControlKind::ListBox:
    case ControlKind::SortedListBox:
    case ControlKind::DropDownList:
        return LabelsAbove(dialog, control);
    case ControlKind::Command3D:
        if (SharesCaption(dialog, control) && !first.isEmpty())
            return Caption(control) + QLatin1Char(' ') + first;
        return Caption(control);
    default:
        // Kinds without a rule get an empty name, and BuildControls then sets no accessible name.
        return {};
    }
}

std::vector<const ControlTemplate*> SpinShownTexts(const DialogTemplate& dialog, const ControlTemplate& spin)
{
    constexpr int kSlack = 1;
    const int middle = spin.y + spin.cy / 2;
    std::vector<const ControlTemplate*> line;
    for (const ControlTemplate& other : dialog.controls) {
        const bool text = other.kind == ControlKind::Label || other.kind == ControlKind::Text ||
                          other.kind == ControlKind::RightText;
        if (text && other.x < spin.x && middle >= other.y - kSlack && middle <= other.y + other.cy + kSlack)
            line.push_back(&other);
    }
    std::sort(line.begin(), line.end(), [](auto* a, auto* b) { return a->x < b->x; });
    // Searches from the right, so the filled text nearest the spin is found and anything further
    // left is dropped.
    const auto filled = std::find_if(line.rbegin(), line.rend(), [](const ControlTemplate* control) {
        return control->kind != ControlKind::Label;
    });
    // Labels alone cannot show a number, so without a filled text there is nothing to return.
    if (filled == line.rend())
        return {};
    // base() points one past the element found, hence the step back. For label, text, label it
    // gives position 2, and the result starts at 1: the text and the label after it.
    return {filled.base() - 1, line.end()};
}
