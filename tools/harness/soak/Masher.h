#pragma once

#include "harness/soak/Dice.h"
#include "torvane/packs/BaseCharacterPack.h"

namespace soak {

/// Stands for one step of a player who hits the controls at random, some eight times a second.
inline void mash(torvane::BaseCharacterPack& hero, Dice& dice) {
    using namespace torvane;
    constexpr std::array KEYS{KEY_LEFT,   KEY_RIGHT, KEY_JUMP,   KEY_ATTACK,        KEY_SKILL1,        KEY_SKILL2,
                              KEY_SKILL3, LEAP_LEFT, LEAP_RIGHT, KEYCODE_TURN_LEFT, KEYCODE_TURN_RIGHT};
    if (hero.isDisposed())
        return;
    if (dice.oneIn(10))
        hero.kRecorder->keyDown(dice.anyOf(KEYS));
    if (const engine::Key key = dice.anyOf(KEYS); hero.kRecorder->isHold(key))
        hero.kRecorder->keyUp(key);
}

} // namespace soak
