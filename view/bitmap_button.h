// SPDX-License-Identifier: GPL-3.0-or-later
// A button that is nothing but its picture, sized to it. Its caption is not
// drawn; it names the button for assistive tools and gives the Alt+letter
// shortcut ("&Normal" is clicked by Alt+N).
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QString>

class CBitmapButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CBitmapButton(const QPixmap& picture, const QString& caption = QString(), QWidget* parent = nullptr);

    // Shows another picture, taking its size: the sort and order buttons
    // switch between their idle and active pictures.
    void SetPicture(const QPixmap& picture);
    QPixmap Picture() const { return m_picture; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};
