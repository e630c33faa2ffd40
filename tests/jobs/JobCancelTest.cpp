// Cancel reaches the work: before it starts it never runs, while it runs it reads the token and stops, and work on
// the owner's thread is stopped by what it named for that. Cancelling twice is harmless.

#include "JobTest.h"

#include "jobs/AsyncJob.h"
#include "jobs/ThreadJob.h"

#include <atomic>

namespace {

class JobCancel : public TJobTest {};

TEST_F(JobCancel, BeforeTheStartTheWorkNeverRuns)
{
    std::atomic<int> runs = 0;
    // By the job, and by a copy of its token that a window kept.
    for (int how = 0; how < 2; ++how) {
        SCOPED_TRACE(how == 0 ? "job cancelled" : "token cancelled");
        auto threadJob = ThreadJob([&](const TCancelToken&, TWorkerLink&) { return ++runs; });
        auto asyncJob = AsyncJob<int>([&](TAsyncJob<int>& job) { job.Finish(++runs); });
        for (auto* job : {threadJob.get(), asyncJob.get()}) {
            if (how == 0)
                job->Cancel();
            else
                job->Token().Cancel();
            EXPECT_EQ(job->State(), TJobState::Waiting);
        }
        const auto threadEnd = RunToEnd(std::move(threadJob));
        const auto asyncEnd = RunToEnd(std::move(asyncJob));
        ASSERT_TRUE(threadEnd && asyncEnd);
        EXPECT_TRUE(threadEnd->Cancelled());
        EXPECT_TRUE(asyncEnd->Cancelled());
    }
    EXPECT_EQ(runs, 0);
}

TEST_F(JobCancel, WhileTheWorkRunsItReadsTheTokenAndStops)
{
    TGate started;
    std::atomic<bool> sawCancel = false;
    TResultJob<int>* job = nullptr;
    const auto end = Run(ThreadJob([&](const TCancelToken& token, TWorkerLink&) {
                             started.Open();
                             TJobEnd<int> end = UntilCancelled(token);
                             sawCancel = end.Cancelled();
                             return end;
                         }),
                         &job);
    ASSERT_TRUE(started.WaitOpen());
    EXPECT_EQ(job->State(), TJobState::Running);
    job->Cancel();
    job->Cancel();
    ASSERT_TRUE(WaitForEnd(end));
    EXPECT_TRUE(sawCancel);
    EXPECT_TRUE((*end)->Cancelled());
}

TEST_F(JobCancel, OfAsyncWorkStopsItOnceAndEndsCancelledUnlessTheStopEndedIt)
{
    // Like a transfer that stops without a word, and one that reports its stop as its own end.
    for (const bool stopFinishes : {false, true}) {
        SCOPED_TRACE(stopFinishes ? "the stop finishes the job" : "the stop says nothing");
        int stops = 0;
        TResultJob<int>* job = nullptr;
        const auto end = Run(AsyncJob<int>([&](TAsyncJob<int>& job) {
                                 job.OnCancel([&] {
                                     ++stops;
                                     if (stopFinishes)
                                         job.Finish(JobFailed("The download of ad.zip was cancelled."));
                                 });
                             }),
                             &job);
        job->Cancel();
        job->Cancel();
        EXPECT_FALSE(end->has_value()) << "the end came inside Cancel";
        ASSERT_TRUE(WaitForEnd(end));
        EXPECT_EQ(stops, 1);
        EXPECT_EQ((*end)->Outcome(), stopFinishes ? TJobOutcome::Failed : TJobOutcome::Cancelled);
    }
}

TEST_F(JobCancel, AfterTheEndChangesNothing)
{
    TResultJob<int>* job = nullptr;
    int stops = 0;
    auto made = AsyncJob<int>([&](TAsyncJob<int>& job) {
        job.OnCancel([&] { ++stops; });
        job.Finish(3);
    });
    // Held apart from RunJob, which would delete it after its end.
    made->setParent(Owner.get());
    job = made.release();
    bool ended = false;
    QObject::connect(job, &TJob::Ended, Owner.get(), [&] { ended = true; });
    job->Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, WaitMs));
    job->Cancel();
    EXPECT_EQ(stops, 0);
    EXPECT_TRUE(job->End().Done());
    EXPECT_EQ(job->Outcome(), TJobOutcome::Done);
}

}   // namespace
