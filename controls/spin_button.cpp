// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/spin_button.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyle>

#include "controls/dialog_builder.h"
#include "controls/whole_pixels.h"

namespace {
constexpr int kShortestRepeat = 20;  // ms; a held button never floods its dialog
// A click lasts up to a few hundred milliseconds; repeating starts only once
// the press is plainly a hold, as keys repeat only after the keyboard's delay.
constexpr int kHoldBeforeRepeat = 400;  // ms

// A Delay of 0 gives 20 ms; 250 stays 250.
int RepeatInterval(int delay) { return std::max(delay, kShortestRepeat); }
}  // namespace

CSpinButton::CSpinButton(QWidget* parent) : QWidget(parent)
{
    // A click does not take the keyboard focus away from the field being edited; only tabbing
    // brings it here.
    setFocusPolicy(Qt::TabFocus);
    m_repeat.setSingleShot(false);
    connect(&m_repeat, &QTimer::timeout, this, &CSpinButton::Repeat);
    // Before the dialog's own handlers, which change what it shows.
    connect(this, &CSpinButton::SpinUp, this, &CSpinButton::RememberShownTexts);
    connect(this, &CSpinButton::SpinDown, this, &CSpinButton::RememberShownTexts);
}

void CSpinButton::RememberShownTexts()
{
    // Reads from the top-level window, because the results of a step may stand anywhere in the
    // dialog and not just beside the spin.
    m_shownBefore = ReadShownTexts(*window());
}

QString CSpinButton::ShownText() const
{
    QStringList texts;
    // A label that was destroyed leaves a null QPointer behind and is skipped, as is an empty one,
    // so the joined text has no stray spaces.
    for (const QPointer<QLabel>& label : m_shown)
        if (label && !label->text().isEmpty())
            texts << label->text();
    return texts.join(QLatin1Char(' '));
}

void CSpinButton::NotifyValueChanged()
{
    if (!m_value.read)
        return;
    QAccessibleValueChangeEvent event(this, m_value.read());
    QAccessible::updateAccessibility(&event);
    const QString results = ChangedResults(m_shownBefore, m_shown);
    // The snapshot serves one change only. SpinUp and SpinDown take a new one before the dialog's
    // handlers run; a change made any other way needs its own RememberShownTexts call first.
    m_shownBefore.clear();
    if (results.isEmpty())
        return;
    // Stored before the event goes out, since the event carries no text and a listener may ask for
    // it at once.
    m_announcement = results;
    QAccessibleEvent told(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&told);
}

void CSpinButton::SetProperty(std::string_view name, int value)
{
    // Values out of range are adjusted, not refused: a negative Delay becomes 0, an orientation
    // other than 1 means up/down, and both thicknesses stay within 0 to 8.
    if (name == "Delay")
        m_delay = std::max(value, 0);
    else if (name == "SpinOrientation")
        m_orientation = value == 1 ? 1 : 0;
    else if (name == "ForeColor")
        m_foreColour = ColourFromRef(static_cast<std::uint32_t>(value));
    else if (name == "BorderThickness")
        m_borderThickness = std::clamp(value, 0, 8);
    else if (name == "TdThickness")
        m_bevelThickness = std::clamp(value, 0, 8);
    update();
}

// The halves meet without overlap, and an odd pixel goes to the second one: at height 25, up has
// rows 0 to 11 and down has rows 12 to 24. In the left/right layout down is the left half, so the
// order of the two is reversed.
QRect CSpinButton::HalfRect(Half half) const
{
    const QRect all = rect();
    if (m_orientation == 1) {
        const int middle = all.width() / 2;
        return half == Half::down ? QRect(0, 0, middle, all.height())
                                  : QRect(middle, 0, all.width() - middle, all.height());
    }
    const int middle = all.height() / 2;
    return half == Half::up ? QRect(0, 0, all.width(), middle)
                            : QRect(0, middle, all.width(), all.height() - middle);
}

// The two halves cover the whole widget, so none means that the point lies outside it.
CSpinButton::Half CSpinButton::HalfAt(const QPoint& point) const
{
    if (HalfRect(Half::up).contains(point))
        return Half::up;
    if (HalfRect(Half::down).contains(point))
        return Half::down;
    return Half::none;
}

void CSpinButton::Fire(Half half)
{
    if (half == Half::up)
        emit SpinUp();
    else if (half == Half::down)
        emit SpinDown();
}

void CSpinButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = HalfAt(event->position().toPoint());
    if (m_pressed == Half::none)
        return;
    m_pointerOnPressed = true;
    update();
    // The first step comes at once, before the timer starts. With a Delay of 250 the first repeat
    // waits 400 ms; with 600 it waits 600.
    Fire(m_pressed);
    m_repeat.start(std::max(kHoldBeforeRepeat, RepeatInterval(m_delay)));
}

void CSpinButton::Repeat()
{
    // Repeat only while the pointer stays on the half that was pressed.
    if (m_pressed != Half::none && m_pointerOnPressed)
        Fire(m_pressed);
    // The first tick has used up the longer hold time, so the timer now drops to Delay's own pace.
    // The interval is set only when it differs, because setting it restarts a running timer.
    if (m_repeat.interval() != RepeatInterval(m_delay))
        m_repeat.setInterval(RepeatInterval(m_delay));
}

void CSpinButton::mouseMoveEvent(QMouseEvent* event)
{
    // Leaving the pressed half only pauses the stepping: the timer runs on, and Repeat fires again
    // once the pointer is back.
    m_pointerOnPressed = HalfAt(event->position().toPoint()) == m_pressed;
}

// Ends a hold however it came to an end; calling it with nothing pressed does no harm beyond a
// repaint.
void CSpinButton::Release()
{
    m_repeat.stop();
    m_pressed = Half::none;
    update();
}

void CSpinButton::mouseReleaseEvent(QMouseEvent*)
{
    Release();
}

void CSpinButton::focusOutEvent(QFocusEvent* event)
{
    // If the focus goes during a hold, the mouse release may never arrive here, and the timer
    // would keep stepping the value.
    Release();
    QWidget::focusOutEvent(event);
}

// Keys bypass m_pressed and the timer: a held key repeats through the keyboard's own repeated
// press events, and no half is drawn sunk.
void CSpinButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Plus:
        emit SpinUp();
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Minus:
        emit SpinDown();
        break;
    default:
        // The base class ignores the event, which passes keys such as Enter and Escape on to the
        // dialog.
        QWidget::keyPressEvent(event);
    }
}

void CSpinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    SnapToWholePixels(painter, rect(), PixelGrid::Lines);
    // The style's own light face, not the desktop's: the arrows' colours are
    // chosen for it and must stay visible under a dark theme.
    const QPalette light = style()->standardPalette();
    const QColor face = light.color(QPalette::Button);
    for (Half half : {Half::up, Half::down}) {
        const QRect box = HalfRect(half);
        const bool sunk = m_pressed == half;
        painter.fillRect(box, face);
        // A raised bevel, sunk while pressed.
        for (int i = 0; i < m_bevelThickness; ++i) {
            // Each ring lies one pixel inside the one before, starting within the outline: with
            // border 1 and bevel 2, the left lines stand 1 and 2 pixels in.
            const QRect edge = box.adjusted(m_borderThickness + i, m_borderThickness + i, -m_borderThickness - i - 1,
                                            -m_borderThickness - i - 1);
            painter.setPen(sunk ? face.darker(160) : Qt::white);
            painter.drawLine(edge.topLeft(), edge.topRight());
            painter.drawLine(edge.topLeft(), edge.bottomLeft());
            painter.setPen(sunk ? Qt::white : face.darker(160));
            painter.drawLine(edge.bottomLeft(), edge.bottomRight());
            painter.drawLine(edge.topRight(), edge.bottomRight());
        }
        if (m_borderThickness > 0) {
            painter.setPen(QPen(Qt::black, m_borderThickness, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            const int inset = m_borderThickness / 2;
            // The pen is centred on the rectangle's path, so the path moves in by half the
            // thickness. An odd thickness needs one pixel more at the right and bottom: a box 24
            // pixels wide with thickness 1 is outlined on columns 0 to 23.
            painter.drawRect(box.adjusted(inset, inset, -inset - (m_borderThickness % 2), -inset - (m_borderThickness % 2)));
        }

        // The arrow: a triangle pointing the way the value goes.
        const QRectF inner = QRectF(box).adjusted(box.width() * 0.3, box.height() * 0.3, -box.width() * 0.3,
                                                  -box.height() * 0.3).translated(sunk ? 1 : 0, sunk ? 1 : 0);
        QPolygonF arrow;
        if (m_orientation == 1) {
            // Up points right here, in keeping with HalfRect, which makes the right half up.
            const double tip = half == Half::up ? inner.right() : inner.left();
            const double back = half == Half::up ? inner.left() : inner.right();
            arrow << QPointF(tip, inner.center().y()) << QPointF(back, inner.top()) << QPointF(back, inner.bottom());
        } else {
            const double tip = half == Half::up ? inner.top() : inner.bottom();
            const double back = half == Half::up ? inner.bottom() : inner.top();
            arrow << QPointF(inner.center().x(), tip) << QPointF(inner.left(), back) << QPointF(inner.right(), back);
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? m_foreColour : light.color(QPalette::Disabled, QPalette::WindowText));
        painter.drawPolygon(arrow);
        // Smoothing is for the arrow's slanted sides only; the next half's straight lines must
        // stay sharp.
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Without this, the next half's outline would be filled with the arrow's colour, hiding
        // its face and bevel.
        painter.setBrush(Qt::NoBrush);
    }
    if (hasFocus()) {
        painter.setPen(QPen(light.color(QPalette::Highlight), 1, Qt::DotLine));
        // drawRect reaches one pixel past the width it is given, so -3 leaves the same two pixels
        // free at the right and bottom as at the left and top.
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}
