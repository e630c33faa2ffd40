// The owner's side of a job on a worker thread: closing the owner while the work runs waits for nothing, crashes
// nothing and calls nothing of the owner, waiting for the job returns once its work has stopped, and the work's questions to the
// player are asked on the owner's thread and given up when the owner no longer listens.

#include "JobTest.h"

#include "jobs/ThreadJob.h"

#include <atomic>
#include <memory>

namespace {

class JobOwner : public TJobTest {
protected:
    // Until every event the job's thread posted has been handled.
    static void HandlePostedEvents()
    {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents();
    }
};

TEST_F(JobOwner, ClosedWhileTheWorkRunsCancelsItAndDropsItsProgressAndEnd)
{
    TGate started, ownerGone;
    std::atomic<bool> sawCancel = false;
    // Lives as long as the work's function does, which its thread destroys last.
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> workAlive = alive;
    bool ownerCalled = false;
    TResultJob<int>* job = nullptr;
    Run(ThreadJob([&, alive = std::move(alive)](const TCancelToken& token, TWorkerLink& link) {
            started.Open();
            ownerGone.WaitOpen();
            sawCancel = token.Cancelled();
            link.Report({"after the owner went", 1, 1, {}});
            return 5;
        }),
        &job);
    QObject::connect(job, &TJob::Progressed, Owner.get(), [&] { ownerCalled = true; });
    ASSERT_TRUE(started.WaitOpen());
    Owner.reset();
    // The window closes at once: it does not wait for the work.
    EXPECT_FALSE(workAlive.expired());
    ownerGone.Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return workAlive.expired(); }, WaitMs));
    HandlePostedEvents();
    EXPECT_TRUE(sawCancel);
    EXPECT_FALSE(ownerCalled);
}

TEST_F(JobOwner, WaitingReturnsOnceTheWorkHasUndoneWhatItDid)
{
    TGate started;
    std::atomic<bool> undone = false;
    TResultJob<int>* job = nullptr;
    const auto end = Run(ThreadJob([&](const TCancelToken& token, TWorkerLink&) -> TJobEnd<int> {
                             started.Open();
                             UntilCancelled(token);
                             // Putting the player's files back takes a moment.
                             QThread::msleep(200);
                             undone = true;
                             return JobCancelled();
                         }),
                         &job);
    ASSERT_TRUE(started.WaitOpen());
    job->Cancel();
    job->Wait();
    EXPECT_TRUE(undone);
    // The end is still told.
    ASSERT_TRUE(WaitForEnd(end));
    EXPECT_TRUE((*end)->Cancelled());
}

TEST_F(JobOwner, WaitingForAJobThatNeverStartedReturnsAtOnce)
{
    auto job = ThreadJob([](const TCancelToken&, TWorkerLink&) { return 1; });
    job->Wait();
    EXPECT_EQ(job->State(), TJobState::Waiting);
}

TEST_F(JobOwner, AQuestionIsAskedOnTheOwnersThreadAndItsAnswerReturned)
{
    QThread* askedOn = nullptr;
    const auto end = RunToEnd(ThreadJob([&](const TCancelToken&, TWorkerLink& link) {
        const std::optional<QString> answer = link.Ask([&askedOn, target = QString("maps/start.bsp")] {
            askedOn = QThread::currentThread();
            return "replace " + target;
        });
        return answer.value_or("<no answer>");
    }));
    ASSERT_TRUE(end && end->Done());
    EXPECT_EQ(end->Result(), "replace maps/start.bsp");
    EXPECT_EQ(askedOn, QCoreApplication::instance()->thread());
}

TEST_F(JobOwner, AQuestionIsGivenUpWhenTheOwnerNoLongerListens)
{
    // Cancelled or waited for before the owner got to it, closed meanwhile, or waited for while the player answers.
    enum TWhen { Cancelled, Waited, Closed, WaitedWhileAsked };
    for (const TWhen when : {Cancelled, Waited, Closed, WaitedWhileAsked}) {
        SCOPED_TRACE(int(when));
        if (!Owner)
            Owner = std::make_unique<QObject>();
        TGate asking;
        std::atomic<bool> gaveUp = false;
        auto asked = std::make_shared<std::atomic<bool>>(false);
        TResultJob<int>* job = nullptr;
        Run(ThreadJob([&](const TCancelToken&, TWorkerLink& link) {
                asking.Open();
                gaveUp = !link.Ask([asked, when, &job] {
                                  *asked = true;
                                  // The player's answer takes a while, in which the window may wait for the job.
                                  if (when == WaitedWhileAsked)
                                      job->Wait();
                                  return 1;
                              })
                              .has_value();
                return 0;
            }),
            &job);
        ASSERT_TRUE(asking.WaitOpen());
        if (when == Cancelled) {
            job->Cancel();
        } else if (when == Waited) {
            job->Wait();
            EXPECT_TRUE(gaveUp);
        } else if (when == Closed) {
            Owner.reset();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return gaveUp.load(); }, WaitMs));
        HandlePostedEvents();
        EXPECT_EQ(asked->load(), when == WaitedWhileAsked);
    }
}

}   // namespace
