// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/bitmap_button.h"

#include <QPainter>

namespace {
// The pictures carry their own edges: 1 pixel of outline and up to 2 of bevel.
constexpr int kFocusInset = 4;
const QColor kShade(128, 128, 128);
}  // namespace

CBitmapButton::CBitmapButton(const QPixmap& picture, const QString& caption, QWidget* parent)
    : QAbstractButton(parent)
{
    // A stop of Tab like every other control, pressed by Space once reached.
    setFocusPolicy(Qt::StrongFocus);
    setText(caption);
    SetPicture(picture);
}

void CBitmapButton::SetPicture(const QPixmap& picture)
{
    m_picture = picture;
    setFixedSize(sizeHint());
    update();
}

QSize CBitmapButton::sizeHint() const
{
    return m_picture.deviceIndependentSize().toSize();
}

void CBitmapButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (isDown()) {
        // Pushed in: the picture one pixel down and right, shade where it was.
        painter.fillRect(QRect(0, 0, width(), 1), kShade);
        painter.fillRect(QRect(0, 0, 1, height()), kShade);
        painter.drawPixmap(1, 1, m_picture);
    } else {
        painter.drawPixmap(0, 0, m_picture);
    }
    if (hasFocus()) {
        QPen dots(Qt::black, 1, Qt::CustomDashLine);
        dots.setDashPattern({1, 1});
        painter.setPen(dots);
        const int shift = isDown() ? 1 : 0;
        painter.drawRect(rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1)
                             .translated(shift, shift));
    }
}
