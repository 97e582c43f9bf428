// SPDX-License-Identifier: GPL-3.0-or-later
// At a fractional scale every control of every dialog keeps each edge of its
// frame: where a line runs along a side at scale 1, it runs along that side
// on the device pixels the control owns at 1.25, 1.5, 1.75 and 2.
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QtTest>

#include <cmath>

#include "controls/command_3d.h"
#include "controls/dialog.h"
#include "controls/spin_button.h"

using figurel::res::DialogTemplate;

namespace {

// The dialog as a screen of that scale shows it.
QImage Render(QWidget& dialog, qreal scale)
{
    QPixmap picture((QSizeF(dialog.size()) * scale).toSize());
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    dialog.render(&picture);
    return picture.toImage();
}

bool Framed(const QWidget& widget)
{
    return qobject_cast<const CSpinButton*>(&widget) || qobject_cast<const CCommand3D*>(&widget) ||
           qobject_cast<const QAbstractScrollArea*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
           qobject_cast<const QPushButton*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QGroupBox*>(&widget);
}

bool Alike(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) <= 60;
}

enum class Side { left, right, top, bottom };

const char* NameOf(Side side)
{
    switch (side) {
    case Side::left: return "left";
    case Side::right: return "right";
    case Side::top: return "top";
    case Side::bottom: return "bottom";
    }
    return "";
}

// The colour of the control's outermost pixel in the middle of that side, at
// scale 1.
QRgb EdgeColour(const QImage& plain, const QRect& at, Side side)
{
    switch (side) {
    case Side::left: return plain.pixel(at.left(), at.center().y());
    case Side::right: return plain.pixel(at.right(), at.center().y());
    case Side::top: return plain.pixel(at.center().x(), at.top());
    case Side::bottom: return plain.pixel(at.center().x(), at.bottom());
    }
    return 0;
}

// Whether one of the outermost lines of device pixels the control owns on
// that side has the edge's colour along nine tenths of it, leaving out the
// corners, where frames round and bevels meet.
bool EdgeDrawn(const QImage& scaled, qreal scale, const QRect& at, Side side, QRgb colour)
{
    const QRect owned(QPoint(qRound(at.left() * scale), qRound(at.top() * scale)),
                      QPoint(qRound((at.right() + 1) * scale) - 1, qRound((at.bottom() + 1) * scale) - 1));
    const int corner = int(std::ceil(3 * scale));
    const bool upright = side == Side::left || side == Side::right;
    const int from = upright ? owned.top() + corner : owned.left() + corner;
    const int to = upright ? owned.bottom() - corner : owned.right() - corner;
    for (int depth = 0; depth < int(std::ceil(scale)); ++depth) {
        int alike = 0;
        for (int along = from; along <= to; ++along) {
            const QPoint pixel = side == Side::left    ? QPoint(owned.left() + depth, along)
                                 : side == Side::right ? QPoint(owned.right() - depth, along)
                                 : side == Side::top   ? QPoint(along, owned.top() + depth)
                                                       : QPoint(along, owned.bottom() - depth);
            alike += Alike(scaled.pixel(pixel), colour);
        }
        if (alike * 10 >= (to - from + 1) * 9)
            return true;
    }
    return false;
}

}  // namespace

class DialogFramesTest : public QObject {
    Q_OBJECT
private slots:
    void framesAreWholeAtFractionalScales_data();
    void framesAreWholeAtFractionalScales();
};

void DialogFramesTest::framesAreWholeAtFractionalScales_data()
{
    QTest::addColumn<unsigned>("id");
    QTest::addColumn<qreal>("scale");
    for (const DialogTemplate& dialog : figurel::res::AllDialogTemplates())
        for (const qreal scale : {1.25, 1.5, 1.75, 2.0})
            QTest::addRow("%u at %.2f", unsigned{dialog.id}, scale) << unsigned{dialog.id} << scale;
}

void DialogFramesTest::framesAreWholeAtFractionalScales()
{
    QFETCH(unsigned, id);
    QFETCH(qreal, scale);
    CDialog dialog(id);
    dialog.show();
    const QImage plain = Render(dialog, 1.0);
    const QImage scaled = Render(dialog, scale);
    QStringList faults;
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible() || !Framed(*control))
            continue;
        for (const Side side : {Side::left, Side::right, Side::top, Side::bottom}) {
            // A group box's top line lies below its title's middle.
            if (side == Side::top && qobject_cast<QGroupBox*>(control))
                continue;
            const QRect at = control->geometry();
            if (!EdgeDrawn(scaled, scale, at, side, EdgeColour(plain, at, side)))
                faults << QStringLiteral("%1 at %2,%3: %4 edge lost")
                              .arg(QString::fromLatin1(control->metaObject()->className()))
                              .arg(at.x())
                              .arg(at.y())
                              .arg(QString::fromLatin1(NameOf(side)));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(DialogFramesTest)
#include "dialog_frames_test.moc"
