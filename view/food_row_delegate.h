// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the rows of the meal and food lists: "number;name..." shown as
// "- name...", wrapped to the list's width, the selected row marked by a red
// second print of its text.
#pragma once

#include <QFont>
#include <QStyledItemDelegate>

#include <array>

// The text a row shows: the food number and its ';' give way to "- ". A row
// without a ';' is shown as it is.
QString RowDisplayText(const QString& rowText);

// A list drawn by it should wrap its item text (QListView::setWordWrap), so
// that it measures its rows again whenever its width changes.
class CFoodRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CFoodRowDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // As high as the wrapped text needs in the width of the list's viewport.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Whether a row of this text plainly fits on one line of a list this
    // wide, told without laying its text out.
    bool FitsOnOneLine(const QFont& font, const QString& rowText, int rowWidth) const;

private:
    // The widths of the printable ASCII characters in the font last measured
    // in, in 64ths of a pixel: a row whose characters plainly fit the line is
    // one line high without its text being laid out, which is most of what a
    // long list costs to fill.
    struct CharacterWidths {
        QFont font;
        bool known = false;
        std::array<int, 95> widths{};
        int slack = 0;    // what shaping, kerning and rounding may add
        int oneLine = 0;  // the height of a row of one line
    };
    const CharacterWidths& WidthsIn(const QFont& font) const;

    mutable CharacterWidths m_widths;
};
