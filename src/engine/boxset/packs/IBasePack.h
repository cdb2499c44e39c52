#pragma once

#include "engine/game/cycle/NodeCycle.h"

#include <string>

namespace engine {

/// An entity of a match, made of the bricks that it registers.
class IBasePack : public NodeCycle {
public:
    virtual const std::string& name() const = 0;
    virtual bool isAlive() const = 0;
};

} // namespace engine
