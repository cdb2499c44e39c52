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

    /// Every action is there once for each form.
    static constexpr StateLengths TWO_FORMS{
        .idle = 4, .run = 132, .jump = 100, .attack = 320, .jumpAttack = 120, .damage = 40, .hugeDamage = 150};

    void transform() {
        transBool = true;
        sTransformation->init();
    }

    std::string_view frameType() const override { return transBool ? TRANSFORM : NORMAL; }

    void frameTransition() override {
        if (transBool)
            sTransformation->update();
        HeroPack::frameTransition();
    }

    bool comboTrigger() override { return !transBool && HeroPack::comboTrigger(); }

    bool transBool = false;
};

} // namespace torvane
