// SPDX-License-Identifier: GPL-3.0-or-later
// A list of food rows that keeps its selection the way a list box does: the
// user moves the selection but never clears it (no Ctrl+click, no click
// below the last row); only the program does, with SelectRow.
//
// Each row is a food number and its grams, held in a model of its own, so
// that tens of thousands of them are listed in one step, without an item
// object for each; the text a row shows is drawn from its number.
//
// The list has a current row only while it has the keyboard focus: the
// current row is what assistive tools hear as focused, and after a button
// changed the list the focus is on the button, not on the row.
#pragma once

#include <QListView>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class CFoodRowDelegate;
class CRowListModel;

struct CFoodRow {
    std::uint16_t number = 0;
    std::uint16_t grams = 0;  // 0 stands for one serving
};

// One serving of each food, in their order.
std::vector<CFoodRow> ServingRows(const std::vector<std::uint16_t>& numbers);

// The text of a food's row: "number;name", the number hidden when drawn.
using RowTextOf = QString (*)(std::uint16_t number);

class CRowListBox : public QListView {
    Q_OBJECT
public:
    explicit CRowListBox(RowTextOf textOf, QWidget* parent = nullptr);

    int count() const;
    const CFoodRow& Row(int row) const;
    QString RowText(int row) const;
    // Where the row stands in the viewport.
    QRect RowRect(int row) const;

    // The selected row, or -1.
    int SelectedRow() const;

    // The program's own changes, which the view is not told about: only the
    // user's choices are notifications.
    void SelectRow(int row);
    void AddRow(CFoodRow row);
    // The list anew: these rows, none of them selected.
    void ShowRows(const std::vector<CFoodRow>& rows);
    // The same, each row's text made by textOf rather than as the list makes it.
    void ShowRows(const std::vector<CFoodRow>& rows, RowTextOf textOf);
    // Only the rows whose text keep accepts, in their order, none selected.
    void KeepRows(const std::function<bool(const QString& text)>& keep);
    void SetRowGrams(int row, std::uint16_t grams);
    void RemoveRow(int row);
    void RemoveAllRows();

    void doItemsLayout() override;

signals:
    // The user chose another row, or none.
    void SelectionChanged();
    void RowDoubleClicked();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    CRowListModel* m_rows;
    CFoodRowDelegate* m_delegate;
};
