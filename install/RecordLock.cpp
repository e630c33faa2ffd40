#include "install/RecordLock.h"

#include <QCoreApplication>
#include <QDir>

namespace {

std::mutex& ThreadsLock()
{
    static std::mutex threads;
    return threads;
}

}   // namespace

QString RecordBusyError()
{
    return QCoreApplication::translate(
        "Install", "Another Ostryx is changing the installed releases; try again once it has ended.");
}

TRecordLock::TRecordLock(const TRecordPlaces& places) : FThreads(ThreadsLock())
{
    if (!QDir().mkpath(places.StateFolder))
        return;
    FLock = std::make_unique<QLockFile>(places.LockPath);
    // Only a lock whose process has ended is stale, however long a change takes.
    FLock->setStaleLockTime(0);
    FHeld = FLock->tryLock(0);
}
