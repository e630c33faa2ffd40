// No work outlives the program: as the application object goes, every work still running on a worker thread is
// cancelled and waited for, also the work of a job whose owner is still there, and a question it asks is given up.
// A program of its own, as it ends its application object.

#include "jobs/ThreadJob.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

constexpr int WaitMs = 60000;

TEST(JobShutdown, TheApplicationGoingCancelsAndWaitsForEveryWork)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    int argc = 1;
    char name[] = "jobs-shutdown-test";
    char* argv[] = {name, nullptr};
    auto application = std::make_unique<QCoreApplication>(argc, argv);

    QSemaphore started;
    std::atomic<int> stopped = 0;
    // Owners that outlive the application, as a window nobody closed would.
    auto owner = std::make_unique<QObject>();
    const auto untilCancelled = [&](const TCancelToken& token, TWorkerLink&) {
        started.release();
        for (int waited = 0; waited < WaitMs && !token.Cancelled(); ++waited)
            QThread::msleep(1);
        // Undoing takes a moment.
        QThread::msleep(100);
        stopped += token.Cancelled() ? 1 : 0;
        return 0;
    };
    const auto asking = [&](const TCancelToken& token, TWorkerLink& link) {
        started.release();
        // Nobody runs the event loop that would ask the player.
        link.Ask([] { return 1; });
        stopped += token.Cancelled() ? 1 : 0;
        return 0;
    };
    RunJob(owner.get(), ThreadJob(untilCancelled), [](const TJobEnd<int>&) {});
    RunJob(owner.get(), ThreadJob(asking), [](const TJobEnd<int>&) {});
    ASSERT_TRUE(started.tryAcquire(2, WaitMs));

    application.reset();
    EXPECT_EQ(stopped, 2);
    owner.reset();
}

}   // namespace
