// Progress reaches the owner's thread in the order it was told, the last of it before the end, and a work that
// tells it in a tight loop does not flood the owner's event loop.

#include "JobTest.h"

#include "jobs/AsyncJob.h"
#include "jobs/JobSequence.h"
#include "jobs/ThreadJob.h"

#include <QElapsedTimer>
#include <QEvent>

#include <vector>

namespace {

struct TSeen {
    std::vector<qint64> Done;
    std::vector<QThread*> Threads;
    std::size_t BeforeEnd = 0;   // how many came before Ended
    bool Ended = false;
};

class JobProgress : public TJobTest {
protected:
    // Runs the job, noting every progress and when the end came.
    template <class T>
    TSeen Watch(std::unique_ptr<TResultJob<T>> job, const std::function<void()>& whileItRuns = {})
    {
        auto seen = std::make_shared<TSeen>();
        QObject::connect(job.get(), &TJob::Progressed, Owner.get(), [seen](const TJobProgress& progress) {
            seen->Done.push_back(progress.Done);
            seen->Threads.push_back(QThread::currentThread());
        });
        QObject::connect(job.get(), &TJob::Ended, Owner.get(), [seen] { seen->BeforeEnd = seen->Done.size(); });
        RunJob(Owner.get(), std::move(job), [seen](const TJobEnd<T>&) { seen->Ended = true; });
        if (whileItRuns)
            whileItRuns();
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen->Ended; }, WaitMs));
        return *seen;
    }
};

void ExpectInOrderOnThisThreadAndLastBeforeTheEnd(const TSeen& seen, qint64 last)
{
    ASSERT_FALSE(seen.Done.empty());
    for (std::size_t i = 1; i < seen.Done.size(); ++i)
        EXPECT_LT(seen.Done[i - 1], seen.Done[i]) << "at " << i;
    EXPECT_EQ(seen.Done.back(), last);
    EXPECT_EQ(seen.BeforeEnd, seen.Done.size()) << "progress came after the end";
    for (QThread* thread : seen.Threads)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
}

TEST_F(JobProgress, FromAWorkerArrivesOnTheOwnersThreadInOrderTheLastBeforeTheEnd)
{
    const TSeen seen = Watch(ThreadJob([](const TCancelToken&, TWorkerLink& link) {
        for (qint64 done = 1; done <= 2000; ++done) {
            link.Report({"Installing", done, 2000, {}});
            if (done % 100 == 0)
                QThread::msleep(2);
        }
        return 0;
    }));
    ExpectInOrderOnThisThreadAndLastBeforeTheEnd(seen, 2000);
}

// Counts the calls posted to the job, by which a worker reaches the owner's thread.
class TPostedCalls : public QObject {
public:
    int Count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        Count += event->type() == QEvent::MetaCall ? 1 : 0;
        return false;
    }
};

TEST_F(JobProgress, ToldFasterThanTheOwnerTakesItIsTheLatestOnlyAndPostedOnce)
{
    // The owner's thread is busy while the work tells all of it: one delivery waits, with the latest.
    TGate reported;
    TPostedCalls posted;
    auto job = ThreadJob([&](const TCancelToken&, TWorkerLink& link) {
        for (qint64 done = 1; done <= 100000; ++done)
            link.Report({{}, done, 100000, {}});
        reported.Open();
        return 0;
    });
    job->installEventFilter(&posted);
    const TSeen seen = Watch(std::move(job), [&] { ASSERT_TRUE(reported.WaitOpen()); });
    EXPECT_EQ(seen.Done, std::vector<qint64>{100000});
    // The progress, the return and the end; not one per report.
    EXPECT_LE(posted.Count, 3);
}

TEST_F(JobProgress, ToldInATightLoopOnTheOwnersThreadIsThrottled)
{
    QElapsedTimer loop;
    const TSeen seen = Watch(AsyncJob<int>([&](TAsyncJob<int>& job) {
        loop.start();
        for (qint64 done = 1; done <= 10000; ++done)
            job.Report({{}, done, 10000, {}});
        job.Finish(0);
    }));
    ExpectInOrderOnThisThreadAndLastBeforeTheEnd(seen, 10000);
    // The first at once, then at most one each 50 ms, and what was held back before the end: a bound that holds
    // however long the loop took.
    EXPECT_LE(qint64(seen.Done.size()), 2 + loop.elapsed() / 50);
}

TEST_F(JobProgress, OfWorkOnTheOwnersThreadAndOfASequenceTheLastBeforeTheEnd)
{
    // Told in a burst and finished at once: what the throttle holds back still comes, before the end.
    const auto burst = [](qint64 first) {
        return AsyncJob<qint64>([first](TAsyncJob<qint64>& job) {
            for (qint64 done = first; done < first + 50; ++done)
                job.Report({{}, done, -1, {}});
            job.Finish(first + 49);
        });
    };
    ExpectInOrderOnThisThreadAndLastBeforeTheEnd(Watch(burst(1)), 50);
    ExpectInOrderOnThisThreadAndLastBeforeTheEnd(
        Watch(Sequence(burst(1)).Then([&](qint64 last) { return burst(last + 1); }).Job()), 100);
}

}   // namespace
