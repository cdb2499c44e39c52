#pragma once

#include "engine/game/cycle/LeafCycle.h"

namespace engine {

/// Something that happens when a frame is reached. It does its work in update, and may sit in several frames.
class IScript : public LeafCycle {
public:
    void update() override = 0;
};

} // namespace engine
