// SPDX-License-Identifier: GPL-3.0-or-later
// A later start of the program, run in a thread of its own so the running
// program, in this thread, answers it from its event loop.
#pragma once

#include <QCoreApplication>
#include <QThread>

#include <memory>

#include "app/single_instance.h"

inline CSingleInstance::Role StartBeside(const QByteArray& serverName, const QByteArray& path)
{
    CSingleInstance::Role role{};
    const std::unique_ptr<QThread> start(
        QThread::create([&] { role = CSingleInstance(serverName).Start(path); }));
    start->start();
    while (!start->wait(1))
        QCoreApplication::processEvents();
    return role;
}
