#include "app/startup_dlg.h"

#include <QPainter>

namespace {
constexpr unsigned kBannerTemplate = 129;
constexpr int kIconButton = 130;
}  // namespace

CStartupDlg::CStartupDlg(QWidget* owner) : CDialog(kBannerTemplate, owner)
{
    // The keys and clicks that end the banner belong to the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

bool CStartupDlg::OnInitDialog()
{
    CenterWindow();
    m_icon.SubclassDlgItem(kIconButton, *this);
    return true;
}

void CStartupDlg::paintEvent(QPaintEvent* event)
{
    CDialog::paintEvent(event);
    // A raised dialog frame inside the outer black line.
    QPainter painter(this);
    const QRect outer = rect().adjusted(1, 1, -2, -2);
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    painter.setPen(QPen(QColor(192, 192, 192), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outer.adjusted(2, 2, -1, -1));
}
