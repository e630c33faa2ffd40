/*
 * Moves a job through its states and paces what it tells. Progress is kept as one pending value,
 * which a newer one replaces until the timer or the end sends it. An end is recorded at once but
 * announced by a queued call, so the state stays Running in between.
 */
#include "jobs/Job.h"

#include <exception>

namespace {

// Often enough for a bar to move smoothly, seldom enough that a tight loop does not keep the window busy.
constexpr qint64 ProgressIntervalMs = 50;

}   // namespace

TJob::TJob(QObject* parent) : QObject(parent)
{
    FProgressTimer.setSingleShot(true);
    connect(&FProgressTimer, &QTimer::timeout, this, &TJob::EmitPendingProgress);
}

void TJob::Start()
{
    if (FState != TJobState::Waiting)
        return;
    // Set before the hooks run, since EndWith drops an end while the job is not running.
    FState = TJobState::Running;
    if (FToken.Cancelled()) {
        EndCancelled();
        return;
    }
    try {
        Begin();
    } catch (const std::exception& error) {
        EndFailed(QString::fromUtf8(error.what()));
    }
}

void TJob::Cancel()
{
    FToken.Cancel();
    if (FState != TJobState::Running || FStopped)
        return;
    // Set before Stop, so a Cancel made from within it does not stop the work twice.
    FStopped = true;
    Stop();
}

void TJob::TellProgress(const TJobProgress& progress)
{
    if (FState != TJobState::Running || FEndKnown)
        return;
    FPendingProgress = progress;
    if (FProgressTimer.isActive())
        return;
    // The first progress goes out at once; one told 20 ms after the last waits the remaining 30.
    const qint64 since = FSinceProgress.isValid() ? FSinceProgress.elapsed() : ProgressIntervalMs;
    if (since >= ProgressIntervalMs)
        EmitPendingProgress();
    else
        FProgressTimer.start(int(ProgressIntervalMs - since));
}

void TJob::EmitPendingProgress()
{
    FProgressTimer.stop();
    if (!FPendingProgress)
        return;
    FProgress = std::move(*FPendingProgress);
    FPendingProgress.reset();
    FSinceProgress.start();
    emit Progressed(FProgress);
}

void TJob::TellEnd(TJobOutcome outcome, const QString& reason)
{
    FEndKnown = true;
    FOutcome = outcome;
    FReason = reason;
    QMetaObject::invokeMethod(this, &TJob::EmitEnd, Qt::QueuedConnection);
}

void TJob::EmitEnd()
{
    // Sent while the state is still Running.
    EmitPendingProgress();
    FState = TJobState::Ended;
    emit Ended();
}
