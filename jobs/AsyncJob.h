#pragma once
// A job whose work runs on the owner's thread and ends later, as a network transfer does. Starting it calls the
// start function with the job, which begins the work and arranges that it ends by Finish: objects it makes for the
// work are best the job's children, so they go with it. OnCancel names what stops the work (the transfer's own
// Cancel); the job ends cancelled after it, unless that already finished the job.

#include "jobs/Job.h"

#include <functional>
#include <memory>
#include <utility>

template <class T>
class TAsyncJob final : public TResultJob<T> {
public:
    using TStart = std::function<void(TAsyncJob& job)>;

    explicit TAsyncJob(TStart start) : FStart(std::move(start)) {}

    // The work's end; the first counts, and it is told from the event loop.
    void Finish(TJobEnd<T> end) { this->EndWith(std::move(end)); }
    void Report(const TJobProgress& progress) { this->TellProgress(progress); }
    void OnCancel(std::function<void()> stop) { FStop = std::move(stop); }

private:
    void Begin() override { FStart(*this); }
    void Stop() override
    {
        if (FStop)
            FStop();
        this->EndWith(JobCancelled());
    }

    TStart FStart;
    std::function<void()> FStop;
};

template <class T>
std::unique_ptr<TResultJob<T>> AsyncJob(typename TAsyncJob<T>::TStart start)
{
    return std::make_unique<TAsyncJob<T>>(std::move(start));
}
