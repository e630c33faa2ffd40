#pragma once
// A long piece of work that a window starts and the player may cancel. A job waits, runs, and ends once, with an end
// that is a value (JobEnd.h). It lives on the thread that made it, its owner's (the window's): whatever thread does
// the work, its progress and its end are told there, from the event loop. The kinds of work are in ThreadJob.h (a
// function on a worker thread), AsyncJob.h (asynchronous work on the owner's thread, such as a transfer) and
// JobSequence.h (jobs one after another); RunJob below runs any of them.

#include "jobs/CancelToken.h"
#include "jobs/JobEnd.h"
#include "jobs/JobProgress.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

enum class TJobState { Waiting, Running, Ended };

class TJob : public QObject {
    Q_OBJECT
public:
    TJobState State() const { return FState; }
    bool Running() const { return FState == TJobState::Running; }
    // The token the work reads. Cancelling a copy stops the work as Cancel does, without what Cancel does beyond.
    const TCancelToken& Token() const { return FToken; }
    // The progress told last.
    const TJobProgress& Progress() const { return FProgress; }
    // Once ended: how, and why it failed (empty unless it failed).
    TJobOutcome Outcome() const { return FOutcome; }
    const QString& Reason() const { return FReason; }

    // Waiting → Running: starts the work. A job whose token is cancelled already ends cancelled without starting it.
    // Nothing in any other state.
    void Start();
    // Cancels the token and, while the work runs, does once what the kind of job does to stop it. The job ends when
    // its work has stopped: work on this thread at once, work on a worker thread when its function returns (after
    // undoing what it did, say). Before the start the work never starts; after the end nothing happens.
    void Cancel();
    // Blocks until no thread runs this job's work any more: a window waits so before the program ends. The end is
    // still told from the event loop, if the job is still there then.
    virtual void Wait() {}

signals:
    // How far the work is: in the order told, at most about twenty a second (ones in between may be skipped), and
    // the last one always before Ended.
    void Progressed(const TJobProgress& progress);
    // The job has ended: State() is Ended and the typed job holds its end. Once, from the event loop, never from
    // inside Start or Cancel.
    void Ended();

protected:
    explicit TJob(QObject* parent = nullptr);

    virtual void Begin() = 0;   // starts the work; called once, by Start
    virtual void Stop() {}   // what Cancel does beyond the token while the work runs; called once
    virtual void EndCancelled() = 0;   // ends the typed job as cancelled
    virtual void EndFailed(const QString& reason) = 0;   // ends it as failed

    // On the owner's thread, while the job runs and has no end yet: progress to tell, throttled.
    void TellProgress(const TJobProgress& progress);
    // The typed job has its end: Progressed for what is pending, then Ended, from the event loop.
    void TellEnd(TJobOutcome outcome, const QString& reason);
    bool EndKnown() const { return FEndKnown; }

private:
    void EmitPendingProgress();
    void EmitEnd();

    TJobState FState = TJobState::Waiting;
    TCancelToken FToken;
    bool FStopped = false;
    bool FEndKnown = false;
    TJobOutcome FOutcome = TJobOutcome::Cancelled;
    QString FReason;
    TJobProgress FProgress;
    std::optional<TJobProgress> FPendingProgress;
    QElapsedTimer FSinceProgress;
    QTimer FProgressTimer;
};

// A job whose work gives a T.
template <class T>
class TResultJob : public TJob {
public:
    using TResult = T;

    // The end; only once the job has ended.
    const TJobEnd<T>& End() const { return *FEnd; }
    TJobEnd<T> TakeEnd() { return std::move(*FEnd); }

protected:
    using TJob::TJob;

    // The first end of a running job counts; later ones, and one before the start, are dropped.
    void EndWith(TJobEnd<T> end)
    {
        if (!Running() || EndKnown())
            return;
        const TJobOutcome outcome = end.Outcome();
        const QString reason = end.Reason();
        FEnd.emplace(std::move(end));
        TellEnd(outcome, reason);
    }

private:
    void EndCancelled() final { EndWith(JobCancelled()); }
    void EndFailed(const QString& reason) final { EndWith(JobFailed(reason)); }

    std::optional<TJobEnd<T>> FEnd;
};

// Runs the job as a child of owner, and hands its end to onEnd(TJobEnd<T>) on the owner's thread; the job deletes
// itself afterwards. When the owner goes first, the job goes with it: onEnd is never called, the work is cancelled,
// and a result that comes after is dropped. The pointer returned lets the owner ask, cancel and wait (hold it in a
// QPointer: it is dangling once onEnd has returned).
template <class T, class TOnEnd>
TResultJob<T>* RunJob(QObject* owner, std::unique_ptr<TResultJob<T>> job, TOnEnd onEnd)
{
    TResultJob<T>* running = job.release();
    running->setParent(owner);
    QObject::connect(running, &TJob::Ended, running, [running, onEnd = std::move(onEnd)]() mutable {
        running->deleteLater();
        onEnd(running->TakeEnd());
    });
    running->Start();
    return running;
}
