#pragma once

#include "engine/ai/stateMachine/IFrame.h"

namespace engine {

/// A list of scripts that all run, in the order in which they were added. Nothing is ever taken off it.
class Frame final : public IFrame {
public:
    void addScript(IScript& script) override { registerChild(script); }

    void update() override;
    ICycle* unregisterChild(ICycle& script) override;
};

} // namespace engine
