/*
 * Carries a set of properties, each a getter and a setter, from their start values to their end
 * values along an easing curve. The builder methods fill _properties and return the tween, so that
 * calls can be chained. After that advance() moves _time, which starts at minus the delay, and
 * writes the properties on each call past the delay.
 */
#include "platform/display/Tween.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Scheduler.h"

#include <cmath>

namespace platform {

Tween::Tween(double duration, Easing easing, double delay) : _duration(duration), _easing(easing), _time(-delay) {}

Tween& Tween::animate(std::function<double()> get, std::function<void(double)> set, double endValue) {
    _properties.push_back({.get = std::move(get), .set = std::move(set), .endValue = endValue});
    return *this;
}

Tween& Tween::moveTo(const std::shared_ptr<DisplayObject>& object, Point position) {
    animate([object] { return object->x(); }, [object](double x) { object->setX(x); }, position.x);
    return animate([object] { return object->y(); }, [object](double y) { object->setY(y); }, position.y);
}

Tween& Tween::scaleTo(const std::shared_ptr<DisplayObject>& object, double scale) {
    animate([object] { return object->scaleX(); }, [object](double x) { object->setScaleX(x); }, scale);
    return animate([object] { return object->scaleY(); }, [object](double y) { object->setScaleY(y); }, scale);
}

Tween& Tween::fadeTo(const std::shared_ptr<DisplayObject>& object, double alpha) {
    return animate([object] { return object->alpha(); }, [object](double value) { object->setAlpha(value); }, alpha);
}

Tween& Tween::onComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

double Tween::advance(double seconds) {
    _time += seconds;
    if (_time < -Scheduler::TIME_TOLERANCE)
        return 0;
    // Start values are read on the first step past the delay, not when the tween is built, so
    // changes made in between count.
    if (!std::exchange(_hasStarted, true))
        for (Property& property : _properties)
            property.startValue = property.get();

    _isComplete = _time >= _duration - Scheduler::TIME_TOLERANCE;
    // A zero duration is complete by this point, so the division is not reached. The tolerance can
    // let _time through just below zero, hence the max.
    const double fraction = _isComplete ? 1 : _easing(std::max(_time, 0.0) / _duration);
    for (const Property& property : _properties)
        property.set(std::lerp(property.startValue, property.endValue, fraction));
    if (!_isComplete)
        return 0;

    // Letting go of the callback frees whatever it captured, which may be this tween's own chain.
    if (const auto callback = std::exchange(_onComplete, nullptr))
        callback();
    // With a delay of 0.5 and a duration of 1, a first step of 1.7 leaves 0.2.
    return std::max(_time - _duration, 0.0);
}

} // namespace platform
