/*
 * Counts a pack's updates since its init and compares them with its lifetime.
 */
#include "engine/boxset/packs/BasePack.h"

namespace engine {

BasePack::BasePack(std::string_view name, double lifeTime) : _name(name), _lifeTime(lifeTime) {}

bool BasePack::isAlive() const {
    // The limit itself still counts as alive: with a lifetime of 3, the third update leaves the
    // pack alive and the fourth does not.
    return _lifeTime == FOREVER || _currentLifeTime <= _lifeTime;
}

void BasePack::init() {
    NodeCycle::init();
    _currentLifeTime = 0;
}

void BasePack::update() {
    NodeCycle::update();
    if (_lifeTime != FOREVER)
        ++_currentLifeTime;
}

} // namespace engine
