#include "jobs/ThreadJob.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

// What a worker and its job share. The job's side lives on the owner's thread; what is marked so is touched there
// only, the rest under the mutex.
struct TWorkerState {
    enum class TQuestion { None, Posted, Asking, Answered, Dropped };

    std::mutex Mutex;
    std::condition_variable Changed;
    QObject* Receiver = nullptr;   // the job; null once it is gone
    std::function<void(const TJobProgress&)> OnProgress;   // owner's thread
    std::function<void()> OnReturned;   // owner's thread
    TCancelToken Token;
    bool Started = false;
    bool Returned = false;
    std::optional<TJobProgress> Progress;   // told, not yet taken
    bool ProgressPosted = false;
    TQuestion QuestionState = TQuestion::None;
    std::function<void()> Question;
    quint64 QuestionNumber = 0;   // tells a question's late answer from the next question
    bool DropQuestions = false;
};

namespace {

using TState = std::shared_ptr<TWorkerState>;

// Enough that work never waits for a thread, which a work waiting for the player's answer would make others do.
constexpr int MaxWorkers = 64;

struct TWorkers {
    std::mutex Mutex;
    QThreadPool* Pool = nullptr;
    std::vector<TState> Running;
};

// Never destroyed: a worker of a program that ends without its application object may still reach it.
TWorkers& Workers()
{
    static auto* workers = new TWorkers;
    return *workers;
}

// Called with the state's mutex held.
void DropQuestionsOf(TWorkerState& state)
{
    state.DropQuestions = true;
    if (state.QuestionState == TWorkerState::TQuestion::Posted ||
        state.QuestionState == TWorkerState::TQuestion::Asking) {
        state.QuestionState = TWorkerState::TQuestion::Dropped;
        state.Changed.notify_all();
    }
}

// As the application object goes: every work still running is cancelled and waited for.
void EndAllWork()
{
    TWorkers& workers = Workers();
    QThreadPool* pool = nullptr;
    std::vector<TState> running;
    {
        const std::lock_guard lock(workers.Mutex);
        pool = std::exchange(workers.Pool, nullptr);
        running = workers.Running;
    }
    for (const TState& state : running) {
        const std::lock_guard lock(state->Mutex);
        state->Token.Cancel();
        DropQuestionsOf(*state);
    }
    if (pool) {
        pool->waitForDone();
        delete pool;
    }
}

void Run(const TState& state, std::function<void()> task)
{
    TWorkers& workers = Workers();
    const std::lock_guard lock(workers.Mutex);
    if (!workers.Pool) {
        workers.Pool = new QThreadPool;
        workers.Pool->setMaxThreadCount(MaxWorkers);
        qAddPostRoutine(&EndAllWork);
    }
    workers.Running.push_back(state);
    workers.Pool->start(std::move(task));
}

void Forget(const TState& state)
{
    TWorkers& workers = Workers();
    const std::lock_guard lock(workers.Mutex);
    workers.Running.erase(std::remove(workers.Running.begin(), workers.Running.end(), state), workers.Running.end());
}

// Called with the state's mutex held and a receiver there: take(state) runs on the receiver's thread, if it is
// still there then.
void Post(const TState& state, void (*take)(const TState&))
{
    QMetaObject::invokeMethod(
        state->Receiver, [state, take] { take(state); }, Qt::QueuedConnection);
}

void TakeProgress(const TState& state)
{
    std::optional<TJobProgress> progress;
    {
        const std::lock_guard lock(state->Mutex);
        progress = std::exchange(state->Progress, std::nullopt);
        state->ProgressPosted = false;
    }
    if (progress)
        state->OnProgress(*progress);
}

void TakeQuestion(const TState& state)
{
    std::function<void()> question;
    quint64 number = 0;
    {
        const std::lock_guard lock(state->Mutex);
        if (state->QuestionState != TWorkerState::TQuestion::Posted)
            return;
        question = std::exchange(state->Question, nullptr);
        state->QuestionState = TWorkerState::TQuestion::Asking;
        number = state->QuestionNumber;
    }
    // The player may take a while; meanwhile the job may be cancelled, waited for or gone.
    question();
    const std::lock_guard lock(state->Mutex);
    if (state->QuestionState == TWorkerState::TQuestion::Asking && state->QuestionNumber == number) {
        state->QuestionState = TWorkerState::TQuestion::Answered;
        state->Changed.notify_all();
    }
}

void TakeReturn(const TState& state)
{
    // The last progress comes before the end.
    TakeProgress(state);
    state->OnReturned();
}

}   // namespace

void TWorkerLink::Report(const TJobProgress& progress)
{
    const std::lock_guard lock(FState->Mutex);
    if (!FState->Receiver)
        return;
    FState->Progress = progress;
    if (!std::exchange(FState->ProgressPosted, true))
        Post(FState, &TakeProgress);
}

bool TWorkerLink::AskOwner(std::function<void()> question)
{
    std::unique_lock lock(FState->Mutex);
    if (!FState->Receiver || FState->DropQuestions || FState->Token.Cancelled())
        return false;
    FState->Question = std::move(question);
    FState->QuestionState = TWorkerState::TQuestion::Posted;
    ++FState->QuestionNumber;
    Post(FState, &TakeQuestion);
    FState->Changed.wait(lock, [this] {
        return FState->QuestionState == TWorkerState::TQuestion::Answered ||
               FState->QuestionState == TWorkerState::TQuestion::Dropped;
    });
    const bool answered = FState->QuestionState == TWorkerState::TQuestion::Answered;
    FState->QuestionState = TWorkerState::TQuestion::None;
    FState->Question = nullptr;
    return answered;
}

TWorker::TWorker(QObject* receiver, std::function<void(const TJobProgress&)> progress, std::function<void()> returned)
    : FState(std::make_shared<TWorkerState>())
{
    FState->Receiver = receiver;
    FState->OnProgress = std::move(progress);
    FState->OnReturned = std::move(returned);
}

TWorker::~TWorker()
{
    const std::lock_guard lock(FState->Mutex);
    FState->Receiver = nullptr;
    FState->OnProgress = nullptr;
    FState->OnReturned = nullptr;
    FState->Token.Cancel();
    DropQuestionsOf(*FState);
}

void TWorker::Start(std::function<void(TWorkerLink&)> work, const TCancelToken& token)
{
    {
        const std::lock_guard lock(FState->Mutex);
        FState->Token = token;
        FState->Started = true;
    }
    Run(FState, [state = FState, work = std::move(work)] {
        TWorkerLink link(state);
        work(link);
        {
            const std::lock_guard lock(state->Mutex);
            state->Returned = true;
            state->Changed.notify_all();
            if (state->Receiver)
                Post(state, &TakeReturn);
        }
        Forget(state);
    });
}

void TWorker::DropQuestions()
{
    const std::lock_guard lock(FState->Mutex);
    DropQuestionsOf(*FState);
}

void TWorker::Wait()
{
    std::unique_lock lock(FState->Mutex);
    if (!FState->Started)
        return;
    DropQuestionsOf(*FState);
    FState->Changed.wait(lock, [this] { return FState->Returned; });
}
