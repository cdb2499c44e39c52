#pragma once

#include "engine/game/cycle/LeafCycle.h"

namespace engine {

/// A source of input, which is heard only while it is connected.
class IController : public LeafCycle {
public:
    virtual bool isConnected() const = 0;
    virtual void connect() = 0;
    virtual void disconnect() = 0;
};

} // namespace engine
