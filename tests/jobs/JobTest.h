#pragma once
// What the job tests share: an owner on the test's thread, whose event loop tells the jobs' progress and ends, and
// work that waits for the test to let it go on.

#include "tests/QStringPrinter.h"
#include "tests/support/ApplicationTest.h"

#include "jobs/Job.h"

#include <QObject>
#include <QPointer>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// Generous: a loaded machine may be slow, and no test waits this long unless it fails.
constexpr int WaitMs = 60000;

// Set by the test, read by the work: it waits for it at most WaitMs, so a failing test still ends.
class TGate {
public:
    void Open() { FOpen.release(1000); }
    bool WaitOpen() { return FOpen.tryAcquire(1, WaitMs); }

private:
    QSemaphore FOpen;
};

// Work that goes on until its token is cancelled, and gives 1 should that never come.
inline TJobEnd<int> UntilCancelled(const TCancelToken& token)
{
    for (int waited = 0; waited < WaitMs; ++waited) {
        if (token.Cancelled())
            return JobCancelled();
        QThread::msleep(1);
    }
    return 1;
}

class TJobTest : public TApplicationTest<> {
protected:
    template <class T>
    using TEndSlot = std::shared_ptr<std::optional<TJobEnd<T>>>;

    // Runs the job on the owner; the slot gets its end.
    template <class T>
    TEndSlot<T> Run(std::unique_ptr<TResultJob<T>> job, TResultJob<T>** running = nullptr)
    {
        auto end = std::make_shared<std::optional<TJobEnd<T>>>();
        TResultJob<T>* started = RunJob(Owner.get(), std::move(job), [end](TJobEnd<T> ended) { *end = ended; });
        if (running)
            *running = started;
        return end;
    }
    template <class T>
    static bool WaitForEnd(const TEndSlot<T>& end)
    {
        return QTest::qWaitFor([&] { return end->has_value(); }, WaitMs);
    }
    // Runs the job and waits for its end.
    template <class T>
    std::optional<TJobEnd<T>> RunToEnd(std::unique_ptr<TResultJob<T>> job)
    {
        const TEndSlot<T> end = Run(std::move(job));
        WaitForEnd(end);
        return *end;
    }

    std::unique_ptr<QObject> Owner = std::make_unique<QObject>();
};
