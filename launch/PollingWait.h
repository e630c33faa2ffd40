#pragma once
// Waiting for a started program on the GUI thread without freezing the window.

#include <functional>

// Returns once `finished` has reported true. `finished` must not block; it is asked every few milliseconds and
// never again after it said true. Meanwhile a local event loop keeps the application's windows painting; without
// an application object, or when the application ends its event loops early, the wait goes on without one.
void WaitUntil(const std::function<bool()>& finished);
