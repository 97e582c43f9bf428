// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/stop_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Carries signals from the handler to the event loop through a pipe. OnSignal writes one byte, the
// notifier wakes the loop, and Read emits Received for each byte. The pipe is global because a
// signal handler is given no object to work on. It must exist before the handlers are installed
// and outlast them.
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

int g_pipe[2] = {-1, -1};

extern "C" void OnSignal(int signal)
{
    // The write may change errno while the interrupted code has yet to look at its own.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal that has not been read.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &number, 1);
    errno = saved;
}

void Handle(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

}  // namespace

CStopSignals::CStopSignals(QObject* parent) : QObject(parent)
{
    // Non-blocking at both ends: the handler cannot hang on a full pipe, and the loop in Read ends
    // when the pipe is empty. On failure m_notifier stays null, which tells the destructor that
    // there is nothing to undo.
    if (::pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CStopSignals::Read);
    Handle(OnSignal);
}

CStopSignals::~CStopSignals()
{
    if (!m_notifier)
        return;
    // The handlers go first, so that no signal writes to a closed descriptor.
    Handle(SIG_DFL);
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void CStopSignals::Read()
{
    unsigned char number = 0;
    while (::read(g_pipe[0], &number, 1) == 1)
        emit Received(number);
}
