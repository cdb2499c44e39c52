/*
 * Asks a condition at each update and sets the opacity of two icons to match.
 */
#pragma once

#include "engine/game/cycle/LeafCycle.h"
#include "engine/utils/Callback.h"
#include "platform/display/DisplayObject.h"

namespace torvane {

/// Dims a skill's two icons while the skill cannot be used.
class TVNCtrlEnable final : public engine::LeafCycle {
public:
    using Icon = std::shared_ptr<platform::DisplayObject>;

    TVNCtrlEnable(Icon img1, Icon img2, engine::Condition condition)
        : _img1(std::move(img1)), _img2(std::move(img2)), _condition(std::move(condition)) {}

    void update() override {
        // The result is written every time, with no memory of the last state. Both icons must
        // exist, but they may be the same picture, which then gets the same value twice.
        const double alpha = _condition() ? 1 : DIMMED;
        _img1->setAlpha(alpha);
        _img2->setAlpha(alpha);
    }

private:
    static constexpr double DIMMED = 0.2;

    Icon _img1;
    Icon _img2;
    engine::Condition _condition;
};

} // namespace torvane
