#pragma once

#include "platform/base/Point.h"
#include "platform/display/Easing.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class DisplayObject;

/// Moves properties from where they are when it starts, after its delay, to exactly their end values. Made with
/// `std::make_shared` and played once by the scheduler. Times are in seconds.
class Tween {
public:
    explicit Tween(double duration, Easing easing = linear, double delay = 0);

    Tween& animate(std::function<double()> get, std::function<void(double)> set, double endValue);
    /// These three keep their object alive for as long as the tween.
    Tween& moveTo(const std::shared_ptr<DisplayObject>& object, Point position);
    Tween& scaleTo(const std::shared_ptr<DisplayObject>& object, double scale);
    Tween& fadeTo(const std::shared_ptr<DisplayObject>& object, double alpha);

    Tween& onComplete(std::function<void()> callback);

    /// Plays `next` when this one has completed, under the same handle. May be set while this one plays.
    void setNext(std::shared_ptr<Tween> next) { _next = std::move(next); }
    const std::shared_ptr<Tween>& next() const { return _next; }

    bool isComplete() const { return _isComplete; }

private:
    friend class Scheduler;

    struct Property {
        std::function<double()> get;
        std::function<void(double)> set;
        double startValue = 0;
        double endValue = 0;
    };

    /// Gives the time that was left over at the end.
    double advance(double seconds);

    double _duration = 0;
    Easing _easing = linear;
    /// Negative during the delay.
    double _time = 0;
    bool _hasStarted = false;
    bool _isComplete = false;
    std::vector<Property> _properties;
    std::function<void()> _onComplete;
    std::shared_ptr<Tween> _next;
};

} // namespace platform
