#pragma once
// Jobs one after another, as one job: a download and then its install, or the releases a release needs and then
// that release. Each next job is made, on the owner's thread, from the result of the one before once that one is
// done. The sequence ends at the first job that fails or is cancelled, with that job's end; a Cancel that comes
// after one job's work is done and before the next has started ends the sequence cancelled, and the next never
// starts. When the last job is done, its end is the sequence's.
//
//     auto job = Sequence(Download(release)).Then([](QString zip) { return Install(zip); }).Job();

#include "jobs/Job.h"

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace JobsDetail {

// Makes the next job from the one before, which is done.
class TJobStep {
public:
    virtual ~TJobStep() = default;
    virtual std::unique_ptr<TJob> MakeNext(TJob& previous) = 0;
};

template <class TPrevious, class TMake>
class TJobStepOf final : public TJobStep {
public:
    explicit TJobStepOf(TMake make) : FMake(std::move(make)) {}
    std::unique_ptr<TJob> MakeNext(TJob& previous) override
    {
        return FMake(static_cast<TResultJob<TPrevious>&>(previous).TakeEnd().TakeResult());
    }

private:
    TMake FMake;
};

using TJobSteps = std::vector<std::unique_ptr<TJobStep>>;

}   // namespace JobsDetail

template <class T>
class TSequenceJob final : public TResultJob<T> {
public:
    TSequenceJob(std::unique_ptr<TJob> first, JobsDetail::TJobSteps steps)
        : FFirst(std::move(first)), FSteps(std::move(steps))
    {
    }

    // Waits for the job that runs now; the next one starts only from the event loop.
    void Wait() override
    {
        if (FCurrent)
            FCurrent->Wait();
    }

private:
    void Begin() override { Run(std::move(FFirst)); }
    void Stop() override
    {
        if (FCurrent)
            FCurrent->Cancel();
    }

    void Run(std::unique_ptr<TJob> job)
    {
        FCurrent = job.release();
        FCurrent->setParent(this);
        QObject::connect(FCurrent, &TJob::Progressed, this,
                         [this](const TJobProgress& progress) { this->TellProgress(progress); });
        QObject::connect(FCurrent, &TJob::Ended, this, &TSequenceJob::Next);
        FCurrent->Start();
    }

    void Next()
    {
        TJob* ended = std::exchange(FCurrent, nullptr);
        ended->deleteLater();
        if (ended->Outcome() == TJobOutcome::Cancelled) {
            this->EndWith(JobCancelled());
        } else if (ended->Outcome() == TJobOutcome::Failed) {
            this->EndWith(JobFailed(ended->Reason()));
        } else if (FNext == FSteps.size()) {
            this->EndWith(static_cast<TResultJob<T>*>(ended)->TakeEnd());
        } else if (this->Token().Cancelled()) {
            this->EndWith(JobCancelled());
        } else {
            std::unique_ptr<TJob> next;
            try {
                next = FSteps[FNext++]->MakeNext(*ended);
            } catch (const std::exception& error) {
                this->EndWith(JobFailed(QString::fromUtf8(error.what())));
                return;
            }
            Run(std::move(next));
        }
    }

    std::unique_ptr<TJob> FFirst;
    JobsDetail::TJobSteps FSteps;
    std::size_t FNext = 0;
    TJob* FCurrent = nullptr;   // a child
};

// The jobs of a sequence while it is put together; Job() makes the sequence.
template <class T>
class TJobSequence {
public:
    explicit TJobSequence(std::unique_ptr<TResultJob<T>> first) : FFirst(std::move(first)) {}

    // Then the job makeNext(T) makes, a std::unique_ptr<TResultJob<U>>; a std::exception it throws ends the
    // sequence failed with its message.
    template <class TMake>
    auto Then(TMake makeNext) &&
    {
        using TNext = typename std::invoke_result_t<TMake&, T>::element_type::TResult;
        TJobSequence<TNext> longer(std::move(FFirst), std::move(FSteps));
        longer.FSteps.push_back(std::make_unique<JobsDetail::TJobStepOf<T, TMake>>(std::move(makeNext)));
        return longer;
    }

    std::unique_ptr<TResultJob<T>> Job() &&
    {
        return std::make_unique<TSequenceJob<T>>(std::move(FFirst), std::move(FSteps));
    }

private:
    template <class>
    friend class TJobSequence;
    TJobSequence(std::unique_ptr<TJob> first, JobsDetail::TJobSteps steps)
        : FFirst(std::move(first)), FSteps(std::move(steps))
    {
    }

    std::unique_ptr<TJob> FFirst;
    JobsDetail::TJobSteps FSteps;
};

template <class T>
TJobSequence<T> Sequence(std::unique_ptr<TResultJob<T>> first)
{
    return TJobSequence<T>(std::move(first));
}
