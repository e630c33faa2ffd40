#pragma once
// A job whose work is a function on a worker thread. The function gets the job's token, which it reads between steps
// to stop early, and a link to the owner's thread (TWorkerLink), by which it tells its progress and asks the player.
// It returns its result, JobCancelled() or JobFailed(reason); a std::exception it throws ends the job failed with
// its message. Its progress, its questions and its end are posted to the owner's thread, never run on the worker's.
//
// When the job goes before its work returns (its owner is closed), the token is cancelled, a question waiting is
// answered with nothing, and whatever the work still tells or returns is dropped. When the program ends (the
// application object goes), every work still running is cancelled and waited for, so none outlives the program.

#include "jobs/Job.h"

#include <QtGlobal>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

struct TWorkerState;

// What a worker has of its job: Report from any thread, Ask from the work's own, one question at a time.
class TWorkerLink {
public:
    // Tells the owner's thread how far the work is; when it comes faster than the owner takes it, the latest counts.
    void Report(const TJobProgress& progress);
    // Runs question() on the owner's thread and waits for its answer (a conflict the player decides, say). Without
    // asking, or without waiting for the answer any longer, it gives nullopt once the job is cancelled or gone, or the
    // owner waits for the job (Wait). The question may therefore still run after Ask has given up, and so must hold
    // copies of what it needs, not references into the work.
    template <class TQuestion>
    auto Ask(TQuestion question) -> std::optional<std::invoke_result_t<TQuestion&>>
    {
        auto answer = std::make_shared<std::optional<std::invoke_result_t<TQuestion&>>>();
        if (!AskOwner([answer, question = std::move(question)]() mutable { *answer = question(); }))
            return std::nullopt;
        return std::move(*answer);
    }

private:
    friend class TWorker;
    explicit TWorkerLink(std::shared_ptr<TWorkerState> state) : FState(std::move(state)) {}
    bool AskOwner(std::function<void()> question);

    std::shared_ptr<TWorkerState> FState;
};

// The thread side of a TThreadJob: starts the work on a worker and brings what it tells to the job's thread.
class TWorker {
public:
    // progress and returned are called on receiver's thread, only while receiver (the job) exists.
    TWorker(QObject* receiver, std::function<void(const TJobProgress&)> progress, std::function<void()> returned);
    ~TWorker();   // see the top of this file
    TWorker(const TWorker&) = delete;
    TWorker& operator=(const TWorker&) = delete;

    void Start(std::function<void(TWorkerLink&)> work, const TCancelToken& token);
    // A question waiting for its answer, asked or not yet, is given up, and the ones after are never asked.
    void DropQuestions();
    // Until the work has returned; a question meanwhile is answered with nothing.
    void Wait();

private:
    std::shared_ptr<TWorkerState> FState;
};

template <class T>
class TThreadJob final : public TResultJob<T> {
public:
    using TWork = std::function<TJobEnd<T>(const TCancelToken&, TWorkerLink&)>;

    explicit TThreadJob(TWork work)
        : FWork(std::move(work)), FEnd(std::make_shared<std::optional<TJobEnd<T>>>()),
          FWorker(
              this, [this](const TJobProgress& progress) { this->TellProgress(progress); },
              [this] { this->EndWith(std::move(**FEnd)); })
    {
    }

    void Wait() override { FWorker.Wait(); }

private:
    void Begin() override
    {
        // The end goes through a slot of its own, which the work can still fill when the job is gone.
        FWorker.Start(
            [work = std::move(FWork), end = FEnd, token = this->Token()](TWorkerLink& link) {
                try {
                    end->emplace(work(token, link));
                } catch (const std::exception& error) {
                    end->emplace(JobFailed(QString::fromUtf8(error.what())));
                }
            },
            this->Token());
    }
    void Stop() override { FWorker.DropQuestions(); }

    TWork FWork;
    std::shared_ptr<std::optional<TJobEnd<T>>> FEnd;
    TWorker FWorker;   // last: it goes first, before what its calls reach
};

namespace JobsDetail {
template <class T>
struct TEndResult {
    using Type = T;
};
template <class T>
struct TEndResult<TJobEnd<T>> {
    using Type = T;
};
}   // namespace JobsDetail

// A job of work(const TCancelToken&, TWorkerLink&), which returns a T or a TJobEnd<T>.
template <class TWork>
auto ThreadJob(TWork work)
{
    using T = typename JobsDetail::TEndResult<std::invoke_result_t<TWork&, const TCancelToken&, TWorkerLink&>>::Type;
    return std::unique_ptr<TResultJob<T>>(std::make_unique<TThreadJob<T>>(
        [work = std::move(work)](const TCancelToken& token, TWorkerLink& link) mutable -> TJobEnd<T> {
            return work(token, link);
        }));
}
