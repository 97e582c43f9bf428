// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the rows of the meal and food lists: "number;name..." shown as
// "- name...", wrapped to the list's width, the selected row marked by a red
// second print of its text.
#pragma once

#include <QFont>
#include <QStyledItemDelegate>

#include <array>
#include <initializer_list>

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

private:
    // The widths of the printable ASCII characters in the font last measured
    // in: a row whose characters plainly fit the line is one line high without
    // its text being laid out, which is most of what a long list costs to fill.
    struct CharacterWidths {
        QFont font;
        bool known = false;
        std::array<qreal, 95> widths{};
        qreal slack = 0;  // what shaping, kerning and rounding may add
        int oneLine = 0;  // the height of a row of one line
    };
    // The height of a row of one line when the text surely fits in width, else 0.
    int OneLineHeightIfFits(const QFont& font, std::initializer_list<QStringView> parts, int width) const;

    mutable CharacterWidths m_widths;
};
