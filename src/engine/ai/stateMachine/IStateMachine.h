#pragma once

#include "engine/game/cycle/LeafCycle.h"

namespace engine {

class IState;

/// Plays one state at a time. The states belong to the pack.
class IStateMachine : public LeafCycle {
public:
    virtual IState* defaultState() const = 0;
    virtual void setDefaultState(IState& state) = 0;
    virtual IState* currentState() const = 0;

    /// Starts a state from its beginning, if it is ready. The current state is only restarted when brutal is true.
    virtual bool transitTo(IState& state, bool brutal = false) = 0;

    bool isIn(const IState& state) const { return currentState() == &state; }
};

} // namespace engine
