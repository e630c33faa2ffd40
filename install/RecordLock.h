#pragma once
// The lock that keeps the changes of the records in one state folder apart.

#include "install/RecordPlaces.h"

#include <QLockFile>
#include <QString>

#include <memory>
#include <mutex>

// The sentence an operation fails with when the lock is held elsewhere.
QString RecordBusyError();

// The lock of the records in a state folder, held while the object lives. The threads of this process wait for
// each other; when another launcher holds the lock it is not held. A lock left by a process that ended is taken
// over.
class TRecordLock {
public:
    explicit TRecordLock(const TRecordPlaces& places);
    bool Held() const { return FHeld; }

private:
    std::unique_lock<std::mutex> FThreads;
    std::unique_ptr<QLockFile> FLock;
    bool FHeld = false;
};
