// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/command_3d.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "controls/whole_pixels.h"

namespace {
constexpr int kBevel = 2;       // width of the light and dark edges
constexpr int kPadding = 3;     // between the edges and the content
const QColor kFace(192, 192, 192);
const QColor kShadow(128, 128, 128);
}  // namespace

CCommand3D::CCommand3D(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
    // The caption or picture goes inside the black line and the bevel.
    constexpr int kEdge = 1 + kBevel;
    setContentsMargins(kEdge, kEdge, kEdge, kEdge);
    connect(this, &QAbstractButton::clicked, this, &CCommand3D::Click);
}

void CCommand3D::SetPicture(const QPixmap& picture)
{
    m_picture = picture;
    updateGeometry();
    update();
}

QSize CCommand3D::sizeHint() const
{
    const QSize content = m_picture.isNull()
                              ? fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(2 * fontMetrics().averageCharWidth(), 0)
                              : m_picture.deviceIndependentSize().toSize();
    const QMargins edges = contentsMargins() + QMargins(kPadding, kPadding, kPadding, kPadding);
    return content + QSize(edges.left() + edges.right(), edges.top() + edges.bottom());
}

void CCommand3D::keyPressEvent(QKeyEvent* event)
{
    // Space is the base class's (press on key down, click on key up).
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

// Raised: light top and left, dark bottom and right. Sunk: one dark line at
// the top and left, the rest face.
void CCommand3D::DrawBevel(QPainter& painter, const QRect& frame, bool sunk) const
{
    if (sunk) {
        painter.setPen(kShadow);
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.topLeft(), frame.bottomLeft());
        return;
    }
    for (int i = 0; i < kBevel; ++i) {
        const QRect edge = frame.adjusted(i, i, -i, -i);
        painter.setPen(Qt::white);
        painter.drawLine(edge.topLeft(), edge.topRight() - QPoint(1, 0));
        painter.drawLine(edge.topLeft(), edge.bottomLeft() - QPoint(0, 1));
        painter.setPen(kShadow);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
}

QRect CCommand3D::DrawContent(QPainter& painter, const QRect& inside) const
{
    if (!m_picture.isNull()) {
        QSize size = m_picture.deviceIndependentSize().toSize();
        if (size.width() > inside.width() || size.height() > inside.height())
            size.scale(inside.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(), size);
        target.moveCenter(inside.center());
        QStyleOption option;
        option.initFrom(this);
        const QPixmap shown = isEnabled() ? m_picture
                                          : style()->generatedIconPixmap(QIcon::Disabled, m_picture, &option);
        painter.drawPixmap(target, shown);
        return target;
    }
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    QRect used;
    if (isEnabled()) {
        // Black on its own grey face, whatever the desktop's colours.
        painter.setPen(Qt::black);
        painter.drawText(inside, flags, text(), &used);
        return used;
    }
    // Disabled: the caption etched into the face.
    painter.setPen(Qt::white);
    painter.drawText(inside.translated(1, 1), flags, text());
    painter.setPen(kShadow);
    painter.drawText(inside, flags, text(), &used);
    return used;
}

void CCommand3D::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    const bool sunk = isDown();
    painter.save();
    SnapToWholePixels(painter, all, PixelGrid::Lines);
    painter.fillRect(all, kFace);
    painter.setPen(Qt::black);
    painter.drawRect(all.adjusted(0, 0, -1, -1));

    const QRect frame = all.adjusted(1, 1, -2, -2);
    DrawBevel(painter, frame, sunk);
    painter.restore();

    // Pressing moves the content down and right, as if pushed in.
    const QRect inside = contentsRect().translated(sunk ? 1 : 0, sunk ? 1 : 0);
    painter.setFont(font());
    const QRect content = DrawContent(painter, inside);

    // The focus mark goes round the caption or picture, inside the bevel.
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(content.adjusted(-2, -1, 1, 0).intersected(inside.adjusted(0, 0, -1, -1)));
    }
}
