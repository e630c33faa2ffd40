#pragma once
// How a job ended, as a value: done with the work's result, cancelled, or failed with a sentence that says why.

#include <QString>

#include <utility>
#include <variant>

enum class TJobOutcome { Done, Cancelled, Failed };

struct TJobCancelled {};
struct TJobFailed {
    QString Reason;
};

// What work returns when it stopped for the token, or could not do what it was asked; either becomes the end of any
// job's type.
inline TJobCancelled JobCancelled()
{
    return {};
}
inline TJobFailed JobFailed(QString reason)
{
    return {std::move(reason)};
}

template <class T>
class TJobEnd {
public:
    // Not explicit: work returns its result, JobCancelled() or JobFailed(…) alike.
    TJobEnd(T result) : FEnd(std::in_place_index<0>, std::move(result)) {}
    TJobEnd(TJobCancelled) : FEnd(std::in_place_index<1>) {}
    TJobEnd(TJobFailed failure) : FEnd(std::in_place_index<2>, std::move(failure.Reason)) {}

    TJobOutcome Outcome() const { return TJobOutcome(FEnd.index()); }
    bool Done() const { return FEnd.index() == 0; }
    bool Cancelled() const { return FEnd.index() == 1; }
    bool Failed() const { return FEnd.index() == 2; }
    // The work's result; only when done.
    const T& Result() const { return std::get<0>(FEnd); }
    T TakeResult() { return std::move(std::get<0>(FEnd)); }
    // Why it failed; empty unless it failed.
    QString Reason() const { return Failed() ? std::get<2>(FEnd) : QString(); }

private:
    std::variant<T, std::monostate, QString> FEnd;   // in the order of TJobOutcome
};
