#pragma once

#include "engine/boxset/visualize/QuickVisualize.h"
#include "torvane/assets/sound/soundEffect/TVNSSoundManager.h"
#include "torvane/packs/BaseCharacterPack.h"

namespace torvane {

/// How one form of a hero does what all heroes do.
struct HeroForm {
    /// A second form has poses named "Transform...", and its ranges follow those of the first in every state.
    bool isTransformed = false;
    int idleFrames = 1;
    /// The forward speed of a jump, in running speeds.
    double jumpSpeed = 1.5;
    bool spendsJumpFromGround = false;
    int knockBackCries = 3;
    std::string_view dyingPose = "HugeDamage";
    /// One of them is left where the hero falls.
    std::vector<std::string_view> corpses{"Die1", "Die2"};
};

/// What every hero does in the same way: standing, running, jumping, leaping, the chain of three hits, the jump attack,
/// being hurt and dying. A hero adds its numbers, its three combos and when its AI would use them.
class HeroPack : public BaseCharacterPack {
protected:
    HeroPack(const FighterSetup& setup, const CharacterStat& stats);

    void resetProperties() override;
    void initFramesAndKeyRecorder() final;
    virtual void buildForms() { buildForm({}); }
    virtual void buildCombos() = 0;
    void buildForm(const HeroForm& form);

    /// Spawns the hit box of a jump attack.
    virtual AttackPack& strikeFromAir();
    /// A timeline of the hero's own that runs one frame per step, beside the machine, while this returns it.
    virtual engine::State* sideTimeline() { return nullptr; }
    /// Steps the side timeline first, so that what it changes holds for the ranges selected in the same step.
    void frameTransition() override;

    /// Plays the sound of a common action.
    virtual void voice(std::string_view sound, int loops = 0) { play(sound, loops); }

    /// An idle state holds a ground and an air range for each form, each as long as its idle.
    static constexpr int idleLength(int idleFrames, int forms) { return idleFrames * 2 * forms; }

    /// For the AI: the combo is not under way, and can be paid for.
    bool canStart(const engine::State* combo) const { return !isIn(combo) && combo->isReady(); }

private:
    /// One range of a form, given by its frames in the first form.
    Timeline formRange(const HeroForm& form, engine::State& state, std::string_view footing, std::string_view action,
                       Timeline::Span frames);
    void buildMoves(const HeroForm& form);
    void buildLeap();
    void buildAttacks(const HeroForm& form);
    void buildHurts(const HeroForm& form);
    void layCorpse(std::string_view pose);

    /// Lies where the hero died until the match ends.
    std::optional<engine::QuickVisualize> _corpse;
};

} // namespace torvane
