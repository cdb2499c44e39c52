/*
 * Wraps a function as a script that frames can run, with static methods that make it on a state
 * and place it.
 */
#pragma once

#include "engine/ai/stateMachine/IState.h"

namespace engine {

/// Calls a function.
class CustomScript final : public IScript {
public:
    // The function must be set, since update calls it without a test.
    explicit CustomScript(Action func) : _func(std::move(func)) {}

    void update() override { _func(); }

    static void callFuncIn(Action func, IState& state, int frameIndex);
    static void callFuncInFrames(Action func, IState& state, int fromFrameIndex, int toFrameIndex);

private:
    Action _func;
};

} // namespace engine
