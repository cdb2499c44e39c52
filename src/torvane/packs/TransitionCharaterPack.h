#pragma once

#include "torvane/packs/HeroPack.h"

namespace torvane {

/// A hero with a second form, in which it has other pictures and no combos. The transformation has a timeline of its
/// own, which runs once per step beside whatever the hero is doing, and whose scripts end it.
class TransitionCharaterPack : public HeroPack {
public:
    engine::State* sTransformation = nullptr;

    bool isTransformed() const { return transBool; }

protected:
    using HeroPack::HeroPack;

    static constexpr int FORMS = 2;
    /// Every action is there once for each form.
    static constexpr StateLengths TWO_FORMS{.idle = idleLength(HeroForm{}.idleFrames, FORMS),
                                            .run = 132,
                                            .jump = 100,
                                            .attack = 320,
                                            .jumpAttack = 120,
                                            .damage = 40,
                                            .hugeDamage = 150};

    void transform() {
        transBool = true;
        sTransformation->init();
    }

    std::string_view frameType() const override { return transBool ? TRANSFORM : NORMAL; }

    engine::State* sideTimeline() override { return transBool ? sTransformation : nullptr; }

    bool comboTrigger() override { return !transBool && HeroPack::comboTrigger(); }

    bool transBool = false;
};

} // namespace torvane
