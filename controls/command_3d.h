// SPDX-License-Identifier: GPL-3.0-or-later
// A raised 3-D push button showing a caption or a picture, drawn the same
// on every desktop style.
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QString>

class CCommand3D : public QAbstractButton {
    Q_OBJECT
public:
    explicit CCommand3D(const QString& caption, QWidget* parent = nullptr);

    // Shown centred instead of the caption; a null pixmap brings the caption
    // back. Scaled down only when the button is too small for it.
    void SetPicture(const QPixmap& picture);
    QPixmap Picture() const { return m_picture; }

    QSize sizeHint() const override;

signals:
    // Clicked with the mouse, or with Space, Return or Enter while focused.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DrawBevel(QPainter& painter, const QRect& frame, bool sunk) const;
    // Draws the caption or picture centred in inside; returns where it went.
    QRect DrawContent(QPainter& painter, const QRect& inside) const;

    QPixmap m_picture;
};
