/*
 * Settles which state is current before it plays a frame: an ended state is followed first, then
 * the transit function may leave the one that results. States are entered through transitTo, which
 * asks whether they are ready, while init takes the default without asking.
 */
#include "engine/ai/stateMachine/StateMachine.h"

#include "engine/ai/stateMachine/IState.h"
#include "platform/base/Error.h"

namespace engine {

StateMachine::StateMachine(IState& defaultState) : _defaultState(&defaultState) {
    transitTo(defaultState);
}

void StateMachine::init() {
    if (!_defaultState)
        throw platform::Error("defaultState");
    LeafCycle::init();
    _currentState = _defaultState;
    _currentState->init();
}

void StateMachine::update() {
    if (!_currentState || !_defaultState)
        throw platform::Error("defaultState");
    if (_currentState->isEnded())
        followEndedState();
    // Fetched after an ended state is followed, so a new state's function runs before its first
    // frame.
    if (const Action& transitFunc = _currentState->transitFunc())
        transitFunc();
    // Read again, since the transit function may have called transitTo.
    _currentState->update();
}

bool StateMachine::transitTo(IState& state, bool brutal) {
    if ((isIn(state) && !brutal) || !state.isReady())
        return false;
    _currentState = &state;
    state.init();
    return true;
}

void StateMachine::followEndedState() {
    IState* next = _currentState->next();
    // With nowhere else to go the ended state starts over, which is also how a state loops.
    if (!transitTo(next && next->isReady() ? *next : *_defaultState))
        _currentState->init();
}

} // namespace engine
