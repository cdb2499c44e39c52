#include "engine/desk/camera/CameraPack.h"

#include "platform/base/Error.h"

#include <algorithm>
#include <cmath>

namespace engine {

CameraPack::CameraPack(std::string_view name, double speedX, double speedY, double lifeTime)
    : PivotProxy(name, lifeTime), _speedX(std::abs(speedX)), _speedY(std::abs(speedY)) {}

void CameraPack::update() {
    if (_focus && _focus->isDisposed())
        clearFocus();
    if (!_focus)
        return;

    _pivot.setOffsetX(std::clamp(_focus->x() - _pivot.x(), -_speedX, _speedX));
    _pivot.setOffsetY(std::clamp(_focus->y() - _pivot.y(), -_speedY, _speedY));
    BasePack::update();
    // A fighter is pushed back a step later; the view must never be drawn outside the arena.
    _pivot.adjustXYWithBound();
}

void CameraPack::setFocus(const PivotBrick& target, bool now) {
    _focus = &target;
    if (now)
        _pivot.setPosition(target.position());
}

IPivot& CameraPack::realPivot() const {
    if (!_focus)
        throw platform::Error(name());
    return _pivot;
}

} // namespace engine
