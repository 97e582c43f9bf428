// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/row_list_box.h"

#include <QAbstractListModel>
#include <QPalette>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

#include "controls/tiled_painting_style.h"
#include "view/food_row_delegate.h"

// The rows' texts; assistive tools read each as the screen shows it,
// without its number.
class CRowListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_texts.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_texts.size())
            return {};
        if (role == Qt::DisplayRole)
            return m_texts.at(index.row());
        if (role == Qt::AccessibleTextRole)
            return RowDisplayText(m_texts.at(index.row()));
        return {};
    }

    const QString& Text(int row) const { return m_texts.at(row); }
    const QStringList& Texts() const { return m_texts; }

    void Append(const QString& text)
    {
        const int row = rowCount();
        beginInsertRows({}, row, row);
        m_texts.append(text);
        endInsertRows();
    }
    void Remove(int row)
    {
        beginRemoveRows({}, row, row);
        m_texts.removeAt(row);
        endRemoveRows();
    }
    void Reset(QStringList texts)
    {
        beginResetModel();
        m_texts = std::move(texts);
        endResetModel();
    }

private:
    QStringList m_texts;
};

CRowListBox::CRowListBox(QWidget* parent)
    : QListView(parent), m_rows(new CRowListModel(this)), m_delegate(new CFoodRowDelegate(this))
{
    setModel(m_rows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(m_delegate);
    // Rows wrap to the list's width, so they are as high as their text needs
    // (doItemsLayout tells the view when they are all one line high).
    setWordWrap(true);
    setResizeMode(QListView::Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    CTiledPaintingStyle::LendTo(*verticalScrollBar());
    // The rows' blue and red are drawn for a white list, whatever the desktop's theme.
    QPalette white = palette();
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);
    // Told through the list itself, so that the program's own changes,
    // made with the list's signals blocked, are not told.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &CRowListBox::SelectionChanged);
    connect(this, &QAbstractItemView::doubleClicked, this, &CRowListBox::RowDoubleClicked);
}

int CRowListBox::count() const
{
    return m_rows->rowCount();
}

QString CRowListBox::RowText(int row) const
{
    return m_rows->Text(row);
}

QRect CRowListBox::RowRect(int row) const
{
    return visualRect(m_rows->index(row));
}

int CRowListBox::SelectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

QString CRowListBox::SelectedText() const
{
    const int row = SelectedRow();
    return row < 0 ? QString() : RowText(row);
}

void CRowListBox::SelectRow(int row)
{
    const QSignalBlocker quiet(this);
    if (row < 0 || row >= count()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex index = m_rows->index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void CRowListBox::AddRow(const QString& text)
{
    const QSignalBlocker quiet(this);
    m_rows->Append(text);
}

void CRowListBox::ShowRows(const QStringList& texts)
{
    const QSignalBlocker quiet(this);
    m_rows->Reset(texts);
}

void CRowListBox::RemoveRow(int row)
{
    const QSignalBlocker quiet(this);
    m_rows->Remove(row);
    // Taking the selected row selects the next one; a list box selects none.
    selectionModel()->clear();
}

void CRowListBox::RemoveAllRows()
{
    ShowRows({});
}

void CRowListBox::doItemsLayout()
{
    // Rows that all fit on one line are all one line high: then the list
    // measures one of them instead of each, which a long list needs. Told
    // again at each layout, as the width or the rows change.
    const int width = viewport()->width();
    const QStringList& texts = m_rows->Texts();
    setUniformItemSizes(std::all_of(texts.begin(), texts.end(), [this, width](const QString& text) {
        return m_delegate->FitsOnOneLine(font(), text, width);
    }));
    QListView::doItemsLayout();
}

QItemSelectionModel::SelectionFlags CRowListBox::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const
{
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return command;
}
