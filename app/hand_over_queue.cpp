// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/hand_over_queue.h"

#include <QApplication>
#include <QFile>
#include <QThread>

#include "app/document_manager.h"
#include "app/main_frame.h"

namespace {

// While a question is asked, the days wait; looked at again this often.
constexpr int kWhileAskedMs = 100;

}  // namespace

CHandOverQueue::CHandOverQueue(std::function<CMainFrame*()> frame, QObject* parent)
    : QObject(parent), m_frame(std::move(frame)), m_notOpened([this]() -> QWidget* { return m_frame(); })
{
    m_whileAsked.setSingleShot(true);
    m_whileAsked.setInterval(kWhileAskedMs);
    connect(&m_whileAsked, &QTimer::timeout, this, &CHandOverQueue::OpenWaiting);
}

bool CHandOverQueue::Take(const QByteArray& path)
{
    if (m_waiting.size() >= kMaxWaiting)
        return false;
    m_waiting.push_back(path);
    PostOpenWaiting();
    return true;
}

void CHandOverQueue::PostOpenWaiting()
{
    if (m_posted || m_whileAsked.isActive())
        return;
    m_posted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_posted = false;
            OpenWaiting();
        },
        Qt::QueuedConnection);
}

bool CHandOverQueue::CanOpenNow() const
{
    // The program's own loop is the only one running, and nothing asks.
    return m_frame() && !m_opening && QThread::currentThread()->loopLevel() <= 1 &&
           !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

void CHandOverQueue::OpenWaiting()
{
    if (m_waiting.empty())
        return;
    if (!CanOpenNow()) {
        m_whileAsked.start();
        return;
    }
    CMainFrame& frame = *m_frame();
    if (frame.isMinimized())
        frame.showMaximized();
    frame.raise();
    frame.activateWindow();
    // All that wait, one after another: the socket may take a burst of
    // them between two passes of the event loop.
    while (!m_waiting.empty()) {
        if (!CanOpenNow()) {
            m_whileAsked.start();
            return;
        }
        const QByteArray path = m_waiting.front();
        m_waiting.pop_front();
        // Opening a day may ask its own questions; the next waits for them.
        m_opening = true;
        const CDocManager::Opened opened = frame.Documents().TryOpenDocumentFile(path);
        m_opening = false;
        if (!opened.document)
            m_notOpened.Add(opened.failure, QFile::decodeName(path));
    }
}
