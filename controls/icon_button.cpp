// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/icon_button.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include "controls/dialog.h"

namespace {
// The stock dark grey brush.
const QColor kShadow(64, 64, 64);
constexpr int kShadowWidth = 4;
}  // namespace

bool CIconButton::SubclassDlgItem(int id, CDialog& dialog)
{
    QWidget* button = dialog.GetDlgItem(id);
    if (!button)
        return false;
    if (m_button)
        m_button->removeEventFilter(this);
    m_button = button;
    // The button paints nothing of its own; what lies behind it shows
    // through around and inside the icon.
    m_button->installEventFilter(this);
    const QSize icon = IconSize(*m_button);
    m_button->resize(2 * icon.width() + 8, 2 * icon.height() + 8);
    m_button->update();
    return true;
}

QSize CIconButton::IconSize(const QWidget& widget)
{
    const int size = widget.style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, &widget);
    return QSize(size, size);
}

void CIconButton::DrawItem(QPainter& painter, QSize size, const QIcon& icon)
{
    if (icon.isNull())
        return;
    const int w = size.width();
    const int h = size.height();
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // The frame's right and bottom lines lie just inside (w - 4, h - 4).
    painter.drawRect(0, 0, w - 5, h - 5);
    painter.fillRect(QRect(w - kShadowWidth, kShadowWidth, kShadowWidth, h - kShadowWidth), kShadow);
    painter.fillRect(QRect(kShadowWidth, h - kShadowWidth, w - kShadowWidth, kShadowWidth), kShadow);
    // The icon at twice its size; drawn from the icon's own larger picture,
    // so it stays sharp.
    const QRect inner(2, 2, w - 8, h - 8);
    icon.paint(&painter, inner, Qt::AlignCenter);
    painter.restore();
}

bool CIconButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_button)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Paint) {
        QPainter painter(m_button);
        DrawItem(painter, m_button->size(), QApplication::windowIcon());
        return true;
    }
    return false;
}
