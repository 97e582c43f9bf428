// SPDX-License-Identifier: GPL-3.0-or-later
// A list of food rows that keeps its selection the way a list box does: the
// user moves the selection but never clears it (no Ctrl+click, no click
// below the last row); only the program does, with SelectRow.
//
// Its rows are texts held in a model of its own, so that tens of thousands
// of them are listed in one step, without an item object for each.
#pragma once

#include <QListView>
#include <QStringList>

class CFoodRowDelegate;
class CRowListModel;

class CRowListBox : public QListView {
    Q_OBJECT
public:
    explicit CRowListBox(QWidget* parent = nullptr);

    int count() const;
    QString RowText(int row) const;
    // Where the row stands in the viewport.
    QRect RowRect(int row) const;

    // The selected row, or -1.
    int SelectedRow() const;
    QString SelectedText() const;

    // The program's own changes, which the view is not told about: only the
    // user's choices are notifications.
    void SelectRow(int row);
    void AddRow(const QString& text);
    // The list anew: these rows, none of them selected.
    void ShowRows(const QStringList& texts);
    void RemoveRow(int row);
    void RemoveAllRows();

    void doItemsLayout() override;

signals:
    // The user chose another row, or none.
    void SelectionChanged();
    void RowDoubleClicked();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    CRowListModel* m_rows;
    CFoodRowDelegate* m_delegate;
};
