// The end of a job is a value: done with the work's result, cancelled, or failed with the sentence that says why,
// whether the work runs on a worker thread or on the owner's.

#include "JobTest.h"

#include "jobs/AsyncJob.h"
#include "jobs/ThreadJob.h"

#include <functional>
#include <stdexcept>

namespace {

// One row of the table that both kinds of job run through. Work is a function, not a ready end, so
// that a case can throw from inside the job. ResultOrReason is the result when Outcome is Done and
// the sentence when it is Failed.
struct TEndCase {
    const char* Name;
    std::function<TJobEnd<QString>()> Work;
    TJobOutcome Outcome;
    QString ResultOrReason;
};

// The empty result keeps a done end with nothing in it apart from a cancelled one. The bytes
// \xc3\xa9 are é in UTF-8, so the thrown case matches only if the exception's text is read as
// UTF-8.
const std::vector<TEndCase> EndCases = {
    {"a result", [] { return TJobEnd<QString>(QStringLiteral("e1m1.bsp")); }, TJobOutcome::Done, "e1m1.bsp"},
    {"an empty result", [] { return TJobEnd<QString>(QString()); }, TJobOutcome::Done, ""},
    {"cancelled", [] { return TJobEnd<QString>(JobCancelled()); }, TJobOutcome::Cancelled, ""},
    {"failed", [] { return TJobEnd<QString>(JobFailed("The zip is damaged.")); }, TJobOutcome::Failed,
     "The zip is damaged."},
    {"thrown", []() -> TJobEnd<QString> { throw std::runtime_error("The Quake folder \xc3\xa9 cannot be written."); },
     TJobOutcome::Failed, "The Quake folder é cannot be written."},
};

// A failed ASSERT leaves only this helper, so the caller's loop still goes on to the next case.
void ExpectEnd(const std::optional<TJobEnd<QString>>& end, const TEndCase& expected)
{
    ASSERT_TRUE(end.has_value()) << "no end";
    EXPECT_EQ(end->Outcome(), expected.Outcome);
    if (expected.Outcome == TJobOutcome::Done) {
        EXPECT_EQ(end->Result(), expected.ResultOrReason);
    }
    // Checked for every outcome: a done or cancelled end must carry an empty reason.
    EXPECT_EQ(end->Reason(), expected.Outcome == TJobOutcome::Failed ? expected.ResultOrReason : QString());
}

class JobEnd : public TJobTest {};

TEST_F(JobEnd, OfAThreadJobIsWhatItsWorkGaveOrThrew)
{
    for (const TEndCase& endCase : EndCases) {
        SCOPED_TRACE(endCase.Name);
        ExpectEnd(RunToEnd(ThreadJob([&](const TCancelToken&, TWorkerLink&) { return endCase.Work(); })), endCase);
    }
}

TEST_F(JobEnd, OfAnAsyncJobIsWhatItWasFinishedWithOrWhatItsStartThrew)
{
    for (const TEndCase& endCase : EndCases) {
        SCOPED_TRACE(endCase.Name);
        // Finished from the event loop later, as a transfer's end comes.
        ExpectEnd(RunToEnd(AsyncJob<QString>([&](TAsyncJob<QString>& job) {
                      // Called inside the start: the case that throws leaves here before a timer
                      // is set, so its end can come only from the exception.
                      const TJobEnd<QString> end = endCase.Work();
                      // The end is captured by value, since the start has returned by the time the
                      // timer fires.
                      QTimer::singleShot(0, &job, [&job, end] { job.Finish(end); });
                  })),
                  endCase);
    }
}

TEST_F(JobEnd, IsToldFromTheEventLoopOnTheOwnersThreadOnceAndTheJobGoesAfterwards)
{
    const auto work = [](const TCancelToken&, TWorkerLink&) { return 7; };
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind == 0 ? "thread job" : "async job");
        int ends = 0;
        QThread* endThread = nullptr;
        auto job = kind == 0 ? ThreadJob(work) : AsyncJob<int>([](TAsyncJob<int>& job) {
            // Finished inside the start, and again: the first end counts, and neither is told at once.
            job.Finish(7);
            job.Finish(JobFailed("a second end"));
        });
        // The callback reads running, which is assigned only when RunJob returns; this relies on
        // the end never being told inside the start.
        QPointer<TResultJob<int>> running = RunJob(Owner.get(), std::move(job), [&](const TJobEnd<int>& end) {
            ++ends;
            endThread = QThread::currentThread();
            EXPECT_EQ(running->State(), TJobState::Ended);
            EXPECT_TRUE(end.Done());
            EXPECT_EQ(end.Done() ? end.Result() : -1, 7);
        });
        EXPECT_EQ(ends, 0) << "the end came inside the start";
        EXPECT_EQ(running->State(), TJobState::Running);
        // The pointer turns null when the job is deleted, so the count below is taken after the
        // job can tell no more ends.
        ASSERT_TRUE(QTest::qWaitFor([&] { return running.isNull(); }, WaitMs)) << "the job stays after its end";
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(endThread, Owner->thread());
    }
}

}   // namespace
