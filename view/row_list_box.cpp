// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/row_list_box.h"

#include <QPalette>
#include <QSignalBlocker>

#include "view/food_row_delegate.h"

namespace {
// A row that assistive tools read as the screen shows it, without its number.
class CFoodRowItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    QVariant data(int role) const override
    {
        if (role == Qt::AccessibleTextRole)
            return RowDisplayText(text());
        return QListWidgetItem::data(role);
    }
};
}  // namespace

CRowListBox::CRowListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new CFoodRowDelegate(this));
    // Rows wrap to the list's width, so they are as high as their text needs.
    setWordWrap(true);
    setUniformItemSizes(false);
    setResizeMode(QListView::Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The rows' blue and red are drawn for a white list, whatever the desktop's theme.
    QPalette white = palette();
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);
}

int CRowListBox::SelectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

QString CRowListBox::SelectedText() const
{
    const int row = SelectedRow();
    return row < 0 ? QString() : item(row)->text();
}

void CRowListBox::SelectRow(int row)
{
    const QSignalBlocker quiet(this);
    if (row < 0 || row >= count()) {
        selectionModel()->clear();
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(row));
}

void CRowListBox::AddRow(const QString& text)
{
    const QSignalBlocker quiet(this);
    addItem(new CFoodRowItem(text));
}

void CRowListBox::AddRows(const QStringList& texts)
{
    const QSignalBlocker quiet(this);
    // Rows of our own kind, so each reads as shown; the list is laid out once,
    // after the last.
    setUpdatesEnabled(false);
    for (const QString& text : texts)
        addItem(new CFoodRowItem(text));
    setUpdatesEnabled(true);
}

void CRowListBox::RemoveRow(int row)
{
    const QSignalBlocker quiet(this);
    delete takeItem(row);
    // Taking the selected row selects the next one; a list box selects none.
    selectionModel()->clear();
}

void CRowListBox::RemoveAllRows()
{
    const QSignalBlocker quiet(this);
    clear();
}

QItemSelectionModel::SelectionFlags CRowListBox::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const
{
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return command;
}
