// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/dialog_builder.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <vector>

#include "controls/command_3d.h"
#include "controls/control_label.h"
#include "controls/graph_control.h"
#include "controls/group_box.h"
#include "controls/list_box.h"
#include "controls/spin_button.h"
#include "controls/text_room.h"
#include "controls/ui_text.h"
#include "controls/dialog_style.h"

using figurel::res::ControlKind;
using figurel::res::ControlTemplate;
using figurel::res::DialogTemplate;

namespace {

int MulDiv(int value, int numerator, int denominator)
{
    // Widened first so the product cannot overflow an int. Half the denominator, with the
    // product's sign, rounds to the nearest and halves away from zero: 5 * 7 / 4 gives 37 / 4 = 9,
    // and -5 gives -9.
    const long long product = static_cast<long long>(value) * numerator;
    return static_cast<int>((product + (product >= 0 ? denominator / 2 : -denominator / 2)) / denominator);
}

QString ControlName(const char* text)
{
    // The template's text as it stands, without the conversion DialogText makes for shown texts,
    // so that widgets can be found by it as their object name.
    return QString::fromUtf8(text);
}

// Makes the widget for one control, owned by parent, without placing it; BuildControls does that.
// Every text kind becomes a QLabel and every spin a CSpinButton, which the casts in BuildControls
// rely on.
QWidget* CreateControl(QWidget& parent, const DialogTemplate& dialog, const ControlTemplate& control)
{
    const QString text = DialogText(control.text);
    switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::Text:
        return new QLabel(text, &parent);
    case ControlKind::RightText: {
        auto* label = new QLabel(text, &parent);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        return label;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
        auto* button = new QPushButton(text, &parent);
        button->setDefault(control.kind == ControlKind::DefaultPushButton);
        return button;
    }
    case ControlKind::OwnerDrawButton: {
        auto* button = new QPushButton(&parent);
        // Disabled, flat and without a text, it keeps its place and id but takes no clicks.
        button->setEnabled(false);
        button->setFlat(true);
        return button;
    }
    case ControlKind::AutoRadioButton: {
        // The circle is drawn in the style's own light field colours, as on
        // the white dialog it stands on: in a dark theme's it is filled, and
        // unchecked reads as checked.
        auto* radio = new QRadioButton(text, &parent);
        const QPalette light = radio->style()->standardPalette();
        QPalette palette = radio->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Text})
                palette.setColor(group, role, light.color(group, role));
        radio->setPalette(palette);
        return radio;
    }
    case ControlKind::GroupBox:
        return new CGroupBox(text, &parent);
    case ControlKind::Edit:
        return new QLineEdit(text, &parent);
    case ControlKind::ListBox:
    case ControlKind::SortedListBox: {
        auto* list = new CListBox(&parent);
        list->setSortingEnabled(control.kind == ControlKind::SortedListBox);
        return list;
    }
    case ControlKind::DropDownList:
        return new QComboBox(&parent);
    case ControlKind::BlackRule: {
        auto* rule = new QFrame(&parent);
        // A frame without a shape draws nothing itself; the black of the palette shows only
        // because the background is filled.
        rule->setAutoFillBackground(true);
        QPalette palette = rule->palette();
        palette.setColor(QPalette::Window, Qt::black);
        rule->setPalette(palette);
        return rule;
    }
    case ControlKind::SpinButton: {
        auto* spin = new CSpinButton(&parent);
        spin->setObjectName(ControlName(control.text));
        // Zero means that no colour is set for this spin, so black cannot be asked for this way.
        if (const std::uint32_t colour = figurel::res::SpinInitialColour(dialog.id, control.id))
            spin->SetInitialColour(ColourFromRef(colour));
        return spin;
    }
    case ControlKind::Graph: {
        auto* graph = new CGraphControl(&parent);
        graph->setObjectName(ControlName(control.text));
        return graph;
    }
    case ControlKind::Command3D: {
        auto* button = new CCommand3D(Command3DCaption(control.text), &parent);
        button->setObjectName(ControlName(control.text));
        return button;
    }
    }
    // Reached only by a kind without a case above. BuildControls uses the widget unchecked, so a
    // new kind needs its case here.
    return nullptr;
}

// The stock controls whose frame or bevel the style draws.
bool HasStockFrame(ControlKind kind)
{
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::Edit:
    case ControlKind::ListBox:
    case ControlKind::SortedListBox:
    case ControlKind::DropDownList:
        return true;
    default:
        return false;
    }
}

}  // namespace

CDialogUnits::CDialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The average over the 52 letters, rounded to the nearest: a width of 390 gives 416 / 52 = 8.
    m_baseWidth = (width + 26) / 52;
    m_baseHeight = metrics.height();
}

QRect CDialogUnits::ToPixels(int x, int y, int cx, int cy) const
{
    const int left = MulDiv(x, m_baseWidth, 4);
    const int top = MulDiv(y, m_baseHeight, 8);
    // Converting the edge instead of the width makes neighbours meet. With a base width of 7, x 3
    // and cx 3 run from pixel 5 to 11, where a control at x 6 begins; cx converted alone would
    // give 5 and leave a gap.
    const int right = MulDiv(x + cx, m_baseWidth, 4);
    const int bottom = MulDiv(y + cy, m_baseHeight, 8);
    return QRect(left, top, right - left, bottom - top);
}

QFont DialogFont(const DialogTemplate& dialog)
{
    // The templates' size stands for the desktop's usual one. A desktop set to
    // read larger gets its own size, and the dialog units grow with the font.
    constexpr int kUsualDesktopPointSize = 9;
    const int desktop = QApplication::font().pointSize();
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // With a template size of 8, a desktop at 9 gives 8 and one at 12 gives 12. A desktop font
    // sized in pixels reports -1 and so leaves the template's size.
    font.setPointSize(desktop > kUsualDesktopPointSize ? std::max<int>(desktop, dialog.pointSize) : dialog.pointSize);
    return font;
}

QColor ColourFromRef(std::uint32_t colour)
{
    // The lowest byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

void ApplyDialogColours(QWidget& widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    widget.setPalette(palette);
    // An ordinary child widget paints its Window colour only with this on.
    widget.setAutoFillBackground(true);
}

std::map<int, QWidget*> BuildControls(QWidget& parent, const DialogTemplate& dialog, const CDialogUnits& units)
{
    std::map<int, QWidget*> items;
    // Keyed by the template's entry, since not every control has an id; the second pass finds its
    // widgets here.
    std::map<const ControlTemplate*, QWidget*> built;
    std::vector<CPlacedControl> placed;
    // One style serves all the framed controls. setStyle does not take ownership, so the parent is
    // given it at the end.
    auto* style = new CDialogStyle;
    for (const ControlTemplate& control : dialog.controls) {
        QWidget* widget = CreateControl(parent, dialog, control);
        if (HasStockFrame(control.kind))
            widget->setStyle(style);
        QRect rect = units.ToPixels(control.x, control.y, control.cx, control.cy);
        if (control.kind == ControlKind::DropDownList)
            rect.setHeight(widget->sizeHint().height());  // the template's height includes the list
        // A thin rule may round to a height of zero, which would make it vanish.
        if (control.kind == ControlKind::BlackRule)
            rect.setHeight(std::max(rect.height(), 1));
        widget->setGeometry(rect);
        if (control.kind == ControlKind::GroupBox)
            widget->lower();  // a frame behind the controls it surrounds
        // Gives assistive technology a name for controls that carry no text of their own, such as
        // fields and lists.
        if (const QString name = ControlLabel(dialog, control); !name.isEmpty())
            widget->setAccessibleName(name);
        // If an id appears twice, the later control is the one returned.
        if (control.id != figurel::res::kNoId)
            items[control.id] = widget;
        built[&control] = widget;
        placed.push_back({control.kind, widget});
    }
    // A second pass, because a spin's texts may come after it in the template and must exist
    // before they are handed over.
    for (const ControlTemplate& control : dialog.controls)
        if (control.kind == ControlKind::SpinButton) {
            std::vector<QPointer<QLabel>> shown;
            // The entries are pointers into the same dialog.controls that filled built, so each
            // lookup finds its widget.
            for (const ControlTemplate* text : SpinShownTexts(dialog, control))
                shown.emplace_back(qobject_cast<QLabel*>(built[text]));
            static_cast<CSpinButton*>(built[&control])->SetShownTexts(std::move(shown));
        }
    // The parent's last child, so that it goes after the controls it draws.
    style->setParent(&parent);
    // Only the size is taken: the template's x and y place the dialog itself, while its controls
    // count from the client area's corner.
    const QRect client(QPoint(), units.ToPixels(dialog.x, dialog.y, dialog.cx, dialog.cy).size());
    // Runs last, when every control has its place. The last argument is one dialog unit in pixels,
    // 2 for a base width of 7. CDialog shifts the controls for its border only after this, so
    // positions here still match client.
    GiveTextsRoom(placed, client, units.ToPixels(0, 0, 1, 0).width());
    return items;
}
