/*
 * Counts down on the scheduler's signal and makes the call once the time left is within the
 * tolerance.
 */
#include "platform/display/DelayedCall.h"

#include "platform/display/Scheduler.h"

namespace platform {

DelayedCall::DelayedCall(Scheduler& scheduler, std::function<void()> call)
    : _call(std::move(call)), _connection(scheduler.advanced.connect([this](double seconds) { advance(seconds); })) {}

void DelayedCall::advance(double seconds) {
    if (!_secondsLeft)
        return;
    *_secondsLeft -= seconds;
    if (*_secondsLeft > Scheduler::TIME_TOLERANCE)
        return;
    // Cleared first, so that the call itself may start the next one.
    cancel();
    _call();
}

} // namespace platform
