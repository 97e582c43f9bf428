// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/not_opened_box.h"

#include <QMessageBox>

#include "controls/ui_text.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

namespace {

constexpr int kRefreshMs = 250;

QString Text(unsigned id, long long count)
{
    return QString::fromStdString(FormatMessage1(UiText(id).toStdString(), std::to_string(count)));
}

}  // namespace

CNotOpenedBox::CNotOpenedBox(std::function<QWidget*()> owner, QObject* parent)
    : QObject(parent), m_owner(std::move(owner))
{
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(kRefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &CNotOpenedBox::Refresh);
}

CNotOpenedBox::~CNotOpenedBox()
{
    // The box's parent is the owner's window, not this object, so it must be deleted here. Once
    // closed, the pointer is null and this does nothing.
    delete m_box;
}

void CNotOpenedBox::Add(const QString& message, const QString& name)
{
    if (m_box) {
        ++m_more;
        if (m_listed.size() < kMaxListed)
            m_listed << name;
        // A running timer is not restarted, or a steady stream of failures would put the refresh
        // off for good.
        if (!m_refresh.isActive())
            m_refresh.start();
        return;
    }
    // Clears what an earlier, closed box left behind, including a refresh still pending.
    m_refresh.stop();
    m_listed.clear();
    m_more = 0;
    m_box = new QMessageBox(QMessageBox::Warning, AppTitle(), message, QMessageBox::Ok, m_owner());
    m_box->setAttribute(Qt::WA_DeleteOnClose);
    m_box->setWindowModality(Qt::NonModal);
    m_box->show();
}

void CNotOpenedBox::Refresh()
{
    // The box may have been closed while the timer ran.
    if (!m_box)
        return;
    QString more = Text(figurel::strings::kMoreNotOpened, m_more) + QLatin1Char('\n') + m_listed.join(QLatin1Char('\n'));
    // With 13 further failures, ten are named and this line counts the other three.
    if (m_more > m_listed.size())
        more += QLatin1Char('\n') + Text(figurel::strings::kMoreNotListed, m_more - m_listed.size());
    m_box->setInformativeText(more);
}
