// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/row_list_box.h"

#include <QAbstractListModel>
#include <QPalette>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

#include "controls/tiled_painting_style.h"
#include "view/food_row_delegate.h"

// The rows, each with its text made once from its number; assistive tools
// read each as the screen shows it, without its number.
class CRowListModel : public QAbstractListModel {
public:
    CRowListModel(RowTextOf textOf, QObject* parent) : QAbstractListModel(parent), m_textOf(textOf) {}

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

    const CFoodRow& Row(int row) const { return m_rows.at(static_cast<std::size_t>(row)); }
    const QString& Text(int row) const { return m_texts.at(row); }
    const QStringList& Texts() const { return m_texts; }

    void Append(CFoodRow row)
    {
        const int at = rowCount();
        beginInsertRows({}, at, at);
        m_rows.push_back(row);
        m_texts.append(m_textOf(row.number));
        endInsertRows();
    }
    void Remove(int row)
    {
        beginRemoveRows({}, row, row);
        m_rows.erase(m_rows.begin() + row);
        m_texts.removeAt(row);
        endRemoveRows();
    }
    void SetGrams(int row, std::uint16_t grams) { m_rows.at(static_cast<std::size_t>(row)).grams = grams; }
    void Reset(const std::vector<CFoodRow>& rows) { Reset(rows, m_textOf); }
    void Reset(const std::vector<CFoodRow>& rows, RowTextOf textOf)
    {
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(rows.size()));
        for (const CFoodRow& row : rows)
            texts << textOf(row.number);
        Reset(rows, std::move(texts));
    }
    // The rows whose texts are kept, their texts as they were.
    void Keep(const std::function<bool(const QString&)>& keep)
    {
        std::vector<CFoodRow> rows;
        QStringList texts;
        for (int i = 0; i < rowCount(); ++i)
            if (keep(m_texts.at(i))) {
                rows.push_back(Row(i));
                texts << m_texts.at(i);
            }
        Reset(std::move(rows), std::move(texts));
    }

private:
    void Reset(std::vector<CFoodRow> rows, QStringList texts)
    {
        beginResetModel();
        m_rows = std::move(rows);
        m_texts = std::move(texts);
        endResetModel();
    }

    RowTextOf m_textOf;
    std::vector<CFoodRow> m_rows;
    QStringList m_texts;
};

std::vector<CFoodRow> ServingRows(const std::vector<std::uint16_t>& numbers)
{
    std::vector<CFoodRow> rows;
    rows.reserve(numbers.size());
    for (const std::uint16_t number : numbers)
        rows.push_back({number, 0});
    return rows;
}

CRowListBox::CRowListBox(RowTextOf textOf, QWidget* parent)
    : QListView(parent), m_rows(new CRowListModel(textOf, this)), m_delegate(new CFoodRowDelegate(this))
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

const CFoodRow& CRowListBox::Row(int row) const
{
    return m_rows->Row(row);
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
    // Asks the selection model, because Qt keeps a current row apart from the selection, and it
    // can exist with nothing selected.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void CRowListBox::SelectRow(int row)
{
    const QSignalBlocker quiet(this);
    if (row < 0 || row >= count()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex index = m_rows->index(row);
    if (hasFocus())
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void CRowListBox::AddRow(CFoodRow row)
{
    const QSignalBlocker quiet(this);
    m_rows->Append(row);
}

void CRowListBox::ShowRows(const std::vector<CFoodRow>& rows)
{
    const QSignalBlocker quiet(this);
    m_rows->Reset(rows);
}

void CRowListBox::ShowRows(const std::vector<CFoodRow>& rows, RowTextOf textOf)
{
    const QSignalBlocker quiet(this);
    m_rows->Reset(rows, textOf);
}

void CRowListBox::KeepRows(const std::function<bool(const QString& text)>& keep)
{
    const QSignalBlocker quiet(this);
    m_rows->Keep(keep);
}

void CRowListBox::SetRowGrams(int row, std::uint16_t grams)
{
    m_rows->SetGrams(row, grams);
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

void CRowListBox::focusInEvent(QFocusEvent* event)
{
    // The keys go on from the selected row, which is now the focused one.
    if (const int selected = SelectedRow(); selected >= 0)
        selectionModel()->setCurrentIndex(m_rows->index(selected), QItemSelectionModel::NoUpdate);
    QListView::focusInEvent(event);
}

void CRowListBox::focusOutEvent(QFocusEvent* event)
{
    selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    QListView::focusOutEvent(event);
}

QItemSelectionModel::SelectionFlags CRowListBox::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const
{
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return command;
}
