// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_write_watch.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

#include "controls/ui_text.h"
#include "data/profile_file.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

// Compares the count of failed profile writes with its value at construction on each event the
// application delivers, and queues one message at the first difference. The application object
// must exist before this one and outlive it.
CSettingsWriteWatch::CSettingsWriteWatch(std::function<QWidget*()> owner, QObject* parent)
    : QObject(parent), m_owner(std::move(owner)), m_failedBefore(CProfileFile::FailedWriteCount())
{
    QCoreApplication::instance()->installEventFilter(this);
}

CSettingsWriteWatch::~CSettingsWriteWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool CSettingsWriteWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_told && CProfileFile::FailedWriteCount() != m_failedBefore) {
        // Set before the box opens, because the box's own events pass through this filter too and
        // would queue more.
        m_told = true;
        QTimer::singleShot(0, this, &CSettingsWriteWatch::Tell);
    }
    return QObject::eventFilter(watched, event);
}

void CSettingsWriteWatch::Tell()
{
    const std::string text =
        FormatMessage1(UiText(figurel::strings::kSettingsNotWritten).toStdString(), DefaultProfilePath());
    // The owner is asked for only now, so the box gets the window current at this moment.
    QMessageBox(QMessageBox::Warning, AppTitle(), QString::fromStdString(text), QMessageBox::Ok, m_owner()).exec();
}
