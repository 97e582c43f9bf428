// Draws the rows of the meal and food lists: "number;name..." shown as
// "- name...", wrapped to the list's width, the selected row marked by a red
// second print of its text.
#pragma once

#include <QStyledItemDelegate>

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
};
