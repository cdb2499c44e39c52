#pragma once

#include "platform/base/Signal.h"

#include <functional>
#include <memory>

namespace platform {

class Tween;

/// Runs animations and delayed calls on real time, between display frames, in the order in which they were added.
class Scheduler {
public:
    /// Frame times that add up to a duration may fall short of it by a rounding error.
    static constexpr double TIME_TOLERANCE = 1e-9;

    /// With the seconds, once the animations and calls have had their turn.
    Signal<double> advanced;

    /// Plays the tween and all that are chained to it.
    Handle play(std::shared_ptr<Tween> tween);
    Handle delayCall(double seconds, std::function<void()> call);

    void advance(double seconds);
    /// The seconds by which it has advanced in all.
    double elapsedTime() const { return _elapsedTime; }

private:
    struct Chain : Subscription {
        std::shared_ptr<Tween> current;
    };

    static void advanceChain(Chain& chain, double seconds);

    SubscriptionList<Chain> _chains;
    double _elapsedTime = 0;
};

} // namespace platform
