#pragma once

#include "platform/base/Handle.h"

#include <functional>
#include <optional>

namespace platform {

class Scheduler;

/// A call on real time that can be set again and again without allocating, for what happens in the middle of a step.
class DelayedCall {
public:
    DelayedCall(Scheduler& scheduler, std::function<void()> call);
    DelayedCall(const DelayedCall&) = delete;
    DelayedCall& operator=(const DelayedCall&) = delete;

    /// In place of a call that is still pending.
    void start(double seconds) { _secondsLeft = seconds; }
    void cancel() { _secondsLeft.reset(); }

private:
    void advance(double seconds);

    std::function<void()> _call;
    std::optional<double> _secondsLeft;
    Handle _connection;
};

} // namespace platform
