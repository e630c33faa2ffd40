#pragma once
// The player's Cancel as the work sees it: a flag that any thread may read and set. Copies share the flag, so the
// window keeps one and the work another; cancelling is for good, and cancelling again changes nothing.

#include <atomic>
#include <memory>

class TCancelToken {
public:
    TCancelToken() : FFlag(std::make_shared<std::atomic<bool>>(false)) {}

    void Cancel() const { FFlag->store(true); }
    bool Cancelled() const { return FFlag->load(); }
    // The flag itself, for work that reads a plain flag between its steps (the install's); it lives as long as any
    // copy of the token.
    const std::atomic<bool>* Flag() const { return FFlag.get(); }

private:
    std::shared_ptr<std::atomic<bool>> FFlag;
};
