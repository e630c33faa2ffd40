/*
 * Polls a condition, asking before each sleep, so one already true returns at once.
 */
#include "launch/PollingWait.h"

#include <QThread>

namespace {
constexpr int PollIntervalMs = 20;
}

void WaitUntil(const std::function<bool()>& finished)
{
    while (!finished())
        QThread::msleep(PollIntervalMs);
}
