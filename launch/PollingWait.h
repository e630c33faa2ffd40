#pragma once
// Waiting for a started program without a time limit.

#include <functional>

// Returns once `finished` has reported true. `finished` must not block; it is asked every few milliseconds and never
// again after it said true. The thread only sleeps meanwhile: a window runs the wait on a worker thread (as a job), so
// that nothing of its own runs inside the wait.
void WaitUntil(const std::function<bool()>& finished);
