// SPDX-License-Identifier: GPL-3.0-or-later
// A list of food rows that keeps its selection the way a list box does: the
// user moves the selection but never clears it (no Ctrl+click, no click
// below the last row); only the program does, with SelectRow.
#pragma once

#include <QListWidget>

class CRowListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CRowListBox(QWidget* parent = nullptr);

    // The selected row, or -1.
    int SelectedRow() const;
    QString SelectedText() const;

    // The program's own changes, which the view is not told about: only the
    // user's choices are notifications.
    void SelectRow(int row);
    void AddRow(const QString& text);
    // Adds the rows at the end in one step, as a long list needs.
    void AddRows(const QStringList& texts);
    void RemoveRow(int row);
    void RemoveAllRows();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
};
