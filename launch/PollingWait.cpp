/*
 * Asks a condition every 20 ms, inside a local event loop when there is an application object,
 * then by sleeping for as long as it is still unmet.
 */
#include "launch/PollingWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {
constexpr int PollIntervalMs = 20;
}

void WaitUntil(const std::function<bool()>& finished)
{
    // Keeps a true answer, so the closing loop's check does not call finished again.
    bool done = false;
    const auto check = [&] {
        if (!done)
            done = finished();
        return done;
    };
    if (QCoreApplication::instance() && !check()) {
        QEventLoop loop;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            if (check())
                loop.quit();
        });
        timer.start(PollIntervalMs);
        loop.exec();
    }
    while (!check())
        QThread::msleep(PollIntervalMs);
}
