// Jobs one after another as one job: each next one made from the result of the one before, of whatever kind and
// type; the first failure or cancel ends the whole, and a Cancel between two jobs keeps the next from starting.

#include "JobTest.h"

#include "jobs/AsyncJob.h"
#include "jobs/JobSequence.h"
#include "jobs/ThreadJob.h"

#include <QStringList>

#include <atomic>
#include <stdexcept>

namespace {

class JobSequence : public TJobTest {
protected:
    // A job that notes its name among those run and gives the names so far with its own.
    std::unique_ptr<TResultJob<QStringList>> Step(const QString& name, const QStringList& before)
    {
        return ThreadJob([this, name, before](const TCancelToken&, TWorkerLink&) {
            Ran << name;
            QStringList names = before;
            return names << name;
        });
    }

    QStringList Ran;   // written by one worker at a time, read once the sequence has ended
};

TEST_F(JobSequence, MakesEachJobFromTheResultOfTheOneBefore)
{
    // A release's dependencies, then the release: the chain is as long as the catalogue says.
    auto chain = Sequence(Step("A", {}));
    for (const QString name : {"B", "C"})
        chain = std::move(chain).Then([this, name](const QStringList& done) { return Step(name, done); });
    const auto end = RunToEnd(std::move(chain).Job());
    ASSERT_TRUE(end && end->Done());
    EXPECT_EQ(end->Result(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(Ran, (QStringList{"A", "B", "C"}));
}

TEST_F(JobSequence, PassesResultsOfOtherTypesBetweenJobsOfEitherKind)
{
    // A download gives the zip's path; the install reads it on a worker and gives what it placed.
    auto download = AsyncJob<QString>([](TAsyncJob<QString>& job) {
        QTimer::singleShot(0, &job, [&job] { job.Finish(QStringLiteral("/downloads/ad.zip")); });
    });
    const auto end =
        RunToEnd(Sequence(std::move(download))
                     .Then([](const QString& zip) {
                         return ThreadJob([zip](const TCancelToken&, TWorkerLink&) {
                             return QStringList{zip, "maps/ad_start.bsp"};
                         });
                     })
                     .Then([](const QStringList& placed) {
                         return ThreadJob([placed](const TCancelToken&, TWorkerLink&) { return placed.size(); });
                     })
                     .Job());
    ASSERT_TRUE(end && end->Done());
    EXPECT_EQ(end->Result(), 2);
}

TEST_F(JobSequence, EndsWithTheFirstFailureAndMakesNothingAfterIt)
{
    // A job that fails, and a next job that cannot be made.
    for (const bool inTheMaking : {false, true}) {
        SCOPED_TRACE(inTheMaking ? "the next cannot be made" : "a job fails");
        Ran.clear();
        const auto end =
            RunToEnd(Sequence(Step("A", {}))
                         .Then([&](const QStringList&) -> std::unique_ptr<TResultJob<QStringList>> {
                             if (inTheMaking)
                                 throw std::runtime_error("B needs a game folder no release provides.");
                             return ThreadJob([](const TCancelToken&, TWorkerLink&) -> TJobEnd<QStringList> {
                                 return JobFailed("B's zip is damaged.");
                             });
                         })
                         .Then([this](const QStringList& done) { return Step("C", done); })
                         .Job());
        ASSERT_TRUE(end.has_value());
        EXPECT_TRUE(end->Failed());
        EXPECT_EQ(end->Reason(), inTheMaking ? "B needs a game folder no release provides." : "B's zip is damaged.");
        EXPECT_EQ(Ran, QStringList{"A"});
    }
}

TEST_F(JobSequence, CancelledWhileAJobRunsStopsItAndMakesNoNext)
{
    TGate started;
    int made = 0;
    TResultJob<int>* job = nullptr;
    const auto end = Run(Sequence(ThreadJob([&](const TCancelToken& token, TWorkerLink&) {
                             started.Open();
                             return UntilCancelled(token);
                         }))
                             .Then([&](int) {
                                 ++made;
                                 return ThreadJob([](const TCancelToken&, TWorkerLink&) { return 2; });
                             })
                             .Job(),
                         &job);
    ASSERT_TRUE(started.WaitOpen());
    job->Cancel();
    ASSERT_TRUE(WaitForEnd(end));
    EXPECT_TRUE((*end)->Cancelled());
    EXPECT_EQ(made, 0);
}

TEST_F(JobSequence, CancelledBetweenTwoJobsEndsBeforeTheNextStarts)
{
    // The first job's work has returned done, its end not yet told, when the player presses Cancel.
    TGate returning;
    std::atomic<int> secondRuns = 0;
    TResultJob<int>* job = nullptr;
    const auto end =
        Run(Sequence(ThreadJob([&](const TCancelToken&, TWorkerLink&) {
                returning.Open();
                return 1;
            }))
                .Then([&](int) { return ThreadJob([&](const TCancelToken&, TWorkerLink&) { return ++secondRuns; }); })
                .Job(),
            &job);
    ASSERT_TRUE(returning.WaitOpen());
    job->Cancel();
    ASSERT_TRUE(WaitForEnd(end));
    EXPECT_TRUE((*end)->Cancelled());
    EXPECT_EQ(secondRuns, 0);
}

TEST_F(JobSequence, WhoseLastJobIsDoneIsDoneThoughCancelCameAfterItsWork)
{
    // What the work did is done: the end says so rather than that it was cancelled.
    std::atomic<bool> lastRuns = false;
    TGate goOn, returning;
    TResultJob<int>* job = nullptr;
    const auto end = Run(Sequence(ThreadJob([](const TCancelToken&, TWorkerLink&) { return 1; }))
                             .Then([&](int first) {
                                 return ThreadJob([&, first](const TCancelToken&, TWorkerLink&) {
                                     lastRuns = true;
                                     goOn.WaitOpen();
                                     returning.Open();
                                     return first + 1;
                                 });
                             })
                             .Job(),
                         &job);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastRuns.load(); }, WaitMs));
    goOn.Open();
    ASSERT_TRUE(returning.WaitOpen());
    job->Cancel();
    ASSERT_TRUE(WaitForEnd(end));
    ASSERT_TRUE((*end)->Done());
    EXPECT_EQ((*end)->Result(), 2);
}

}   // namespace
