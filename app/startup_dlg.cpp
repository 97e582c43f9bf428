// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup_dlg.h"

#include <QPainter>
#include <QRect>
#include <QRegion>

#include "res/dialogs/ids/startup_banner.h"

namespace {
constexpr int kBandWidth = 3;
const QColor kFrameBand(0, 0, 128);
}  // namespace

CStartupDlg::CStartupDlg(QWidget* owner) : CDialog(figurel::ids::startup_banner::IDD, owner)
{
    // Over its owner, it is drawn inside the owner's window rather than as a
    // window of its own: it looks the same, and the window system has one
    // window less to make and paint while the program starts.
    if (owner)
        setWindowFlags(Qt::Widget);
    // The keys and clicks that end the banner belong to the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

bool CStartupDlg::OnInitDialog()
{
    if (isWindow()) {
        CenterWindow();
    } else {
        QRect placed = rect();
        placed.moveCenter(parentWidget()->rect().center());
        move(placed.topLeft());
        raise();
    }
    m_icon.SubclassDlgItem(figurel::ids::startup_banner::IDC_ICON, *this);
    return true;
}

void CStartupDlg::paintEvent(QPaintEvent* event)
{
    CDialog::paintEvent(event);
    // A dialog frame: a band in the caption colour inside the black outline,
    // closed by a second black line.
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    const QRect band = inside.adjusted(kBandWidth, kBandWidth, -kBandWidth, -kBandWidth);
    QRegion frame(inside);
    frame -= QRegion(band);
    painter.setClipRegion(frame);
    painter.fillRect(inside, kFrameBand);
    painter.setClipping(false);
    painter.setPen(Qt::black);
    painter.drawRect(band.adjusted(0, 0, -1, -1));
}
