#pragma once

#include "engine/ai/stateMachine/IStateMachine.h"

namespace engine {

/// Follows an ended state with its next one, if that is ready, and otherwise with the default state. A state of n
/// frames takes exactly n updates: the switch comes at the start of the one after.
class StateMachine final : public IStateMachine {
public:
    /// Needs a default state before its first init.
    StateMachine() = default;
    explicit StateMachine(IState& defaultState);

    void init() override;
    void update() override;

    IState* defaultState() const override { return _defaultState; }
    void setDefaultState(IState& state) override { _defaultState = &state; }
    IState* currentState() const override { return _currentState; }
    bool transitTo(IState& state, bool brutal = false) override;

private:
    void followEndedState();

    IState* _defaultState = nullptr;
    IState* _currentState = nullptr;
};

} // namespace engine
