// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a dialog template into widgets at the positions its dialog units give.
#pragma once

#include <QFont>
#include <QRect>
#include <QWidget>

#include <map>

#include "res/dialogs/dialog_templates.h"

// Dialog units of a font: a quarter of its average character width across,
// an eighth of its height down.
class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);
    CDialogUnits(int baseWidth, int baseHeight) : m_baseWidth(baseWidth), m_baseHeight(baseHeight) {}

    // The corners are converted one by one, as the system did.
    QRect ToPixels(int x, int y, int cx, int cy) const;
    int BaseWidth() const { return m_baseWidth; }
    int BaseHeight() const { return m_baseHeight; }

private:
    int m_baseWidth;
    int m_baseHeight;
};

// The templates name fonts of another system; all of them become the
// desktop's sans-serif at the template's size, or at the desktop's own size
// where that is set larger than usual.
QFont DialogFont(const figurel::res::DialogTemplate& dialog);

// RGB from a colour value 0x00BBGGRR.
QColor ColourFromRef(std::uint32_t colour);

// The program's dialog colours: white background, blue text.
void ApplyDialogColours(QWidget& widget);

// Creates every control of the template as a child of parent, in template
// order (which is the tab order), and returns those that have an id.
std::map<int, QWidget*> BuildControls(QWidget& parent, const figurel::res::DialogTemplate& dialog,
                                      const CDialogUnits& units);
