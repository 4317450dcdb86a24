/*
 * Holds one stop request in lock-free atomics. A signal handler records it, long work polls
 * StopSignal, and StepAtStop reports the step that SetRunStep had named when the first signal
 * arrived.
 */
#include "stop-request.h"

#include <atomic>

namespace {

// Lock-free atomics: a signal handler may touch them.
std::atomic<int> stopSignal{0};
std::atomic<const char*> currentStep{""};
std::atomic<const char*> stepAtStop{""};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<const char*>::is_always_lock_free,
              "a signal handler may only touch lock-free atomics");

} // namespace

void RequestStop(int signal)
{
    int none = 0;
    // Only the first signal moves stopSignal away from 0, so later signals leave both the signal
    // and the recorded step unchanged.
    if (stopSignal.compare_exchange_strong(none, signal))
        stepAtStop.store(currentStep.load());
}

int StopSignal()
{
    return stopSignal.load();
}

void SetRunStep(const char* step)
{
    currentStep.store(step);
}

const char* StepAtStop()
{
    return stepAtStop.load();
}
