// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/dialogs/metric_templates.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "res/dialogs/ids/body_mass_index.h"
#include "res/strings/translatable.h"

namespace figurel::res {
namespace {

// Builds a second set of dialog templates for metric units by copying the templates from
// AllDialogTemplates and editing the copies. Each control's text is swapped when it equals a US
// label in one table, and its rectangle is replaced when its dialog and id stand in another. The
// set is made once, on the first lookup or listing, and later calls share it. The copied templates
// keep their ids, so a caller finds the metric form of a dialog under the same number.
struct MetricText {
    std::string_view us;
    const char* metric;
};

constexpr MetricText kMetricTexts[] = {
    {"lbs.", FIGUREL_TEXT("dialogs", "kg")},
    {"lbs. per week.", FIGUREL_TEXT("dialogs", "kg per week.")},
    {"lbs. per month.", FIGUREL_TEXT("dialogs", "kg per month.")},
    {"lbs. per quarter.", FIGUREL_TEXT("dialogs", "kg per quarter.")},
    {"lbs. in", FIGUREL_TEXT("dialogs", "kg in")},
    {"Ideal weight (lbs.):", FIGUREL_TEXT("dialogs", "Ideal weight (kg):")},
    {"Your weight (lbs.):", FIGUREL_TEXT("dialogs", "Your weight (kg):")},
    {"pound weight loss if repeated", FIGUREL_TEXT("dialogs", "kilogram weight loss if repeated")},
};

// Controls whose metric figure needs more room than the US one had.
struct MetricPlace {
    unsigned dialog;
    std::uint16_t control;
    std::int16_t x, y, cx, cy;
};

// The text ends at 58 + 28 = 86, two units short of the spin.
constexpr MetricPlace kMetricPlaces[] = {
    // "168 cm" is wider than 5'6"; the spin begins at 88.
    {ids::body_mass_index::IDD, ids::body_mass_index::IDC_TEXTHEIGHT, 58, 41, 28, 8},
};

// Matches on dialog and control id together, since the same control number occurs in several
// dialogs. A row replaces the whole rectangle, so it must give all four values, even those that
// stay the same.
void PlaceForMetric(unsigned dialog, ControlTemplate& control)
{
    for (const MetricPlace& place : kMetricPlaces)
        if (place.dialog == dialog && place.control == control.id) {
            control.x = place.x;
            control.y = place.y;
            control.cx = place.cx;
            control.cy = place.cy;
        }
}

// Compares the whole string, so "lbs. in" does not match the "lbs." row, and "999" comes back as
// the same pointer. The text must not be null, because its length is measured.
const char* MetricTextOf(const char* text)
{
    const auto* found = std::ranges::find(kMetricTexts, std::string_view(text), &MetricText::us);
    return found == std::end(kMetricTexts) ? text : found->metric;
}

// Each template's span points into a control vector held here, so a member-wise copy of this
// object would still refer to the controls of the first one.
class CMetricTemplates {
public:
    CMetricTemplates()
    {
        const std::span<const DialogTemplate> all = AllDialogTemplates();
        m_controls.reserve(all.size());
        for (const DialogTemplate& dialog : all) {
            std::vector<ControlTemplate>& controls = m_controls.emplace_back(dialog.controls.begin(), dialog.controls.end());
            for (ControlTemplate& control : controls) {
                control.text = MetricTextOf(control.text);
                PlaceForMetric(dialog.id, control);
            }
            DialogTemplate& metric = m_dialogs.emplace_back(dialog);
            // The copied span still shows the US controls until this line. The vector must not
            // grow or shrink afterwards, or the span would go stale.
            metric.controls = controls;
        }
    }

    std::span<const DialogTemplate> All() const { return m_dialogs; }

private:
    std::vector<std::vector<ControlTemplate>> m_controls;
    std::vector<DialogTemplate> m_dialogs;
};

const CMetricTemplates& MetricTemplates()
{
    // Lives until the program ends, so the pointers and spans handed out stay valid.
    static const CMetricTemplates templates;
    return templates;
}

}  // namespace

const DialogTemplate* FindMetricDialogTemplate(unsigned id)
{
    const std::span<const DialogTemplate> all = MetricTemplates().All();
    const auto found = std::ranges::find(all, id, &DialogTemplate::id);
    return found == all.end() ? nullptr : &*found;
}

std::span<const DialogTemplate> AllMetricDialogTemplates()
{
    return MetricTemplates().All();
}

}  // namespace figurel::res
