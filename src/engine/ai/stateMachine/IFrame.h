#pragma once

#include "engine/ai/stateMachine/script/IScript.h"
#include "engine/game/cycle/NodeCycle.h"

namespace engine {

/// What happens in one step of a state.
class IFrame : public NodeCycle {
public:
    virtual void addScript(IScript& script) = 0;
};

} // namespace engine
