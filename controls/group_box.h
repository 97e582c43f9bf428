// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog's group box in the classic look: a thin grey frame with the
// title set into its top line, on the dialog's own colours; the frame is
// drawn whole at any scale.
#pragma once

#include <QGroupBox>

class CGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit CGroupBox(const QString& title, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
