// How a fighter answers the keys on its recorder.

#include "torvane/packs/BaseCharacterPack.h"

namespace torvane {

void BaseCharacterPack::idleTransition() {
    if (actionTrigger())
        return;
    std::optional<Side> side = pressedSide(KEY_LEFT, KEY_RIGHT);
    if (!side)
        side = heldSide(KEY_LEFT, KEY_RIGHT);
    if (side) {
        face(*side);
        sMachine.transitTo(*sRun);
    }
}

void BaseCharacterPack::runTransition() {
    if (actionTrigger())
        return;
    if (const auto side = pressedSide(KEY_LEFT, KEY_RIGHT)) {
        face(*side);
        return;
    }
    // A tap may be over before a step sees it, and then no release is to come: a recorder that keeps held keys knows
    // that neither is down. On one that does not, a press runs on.
    const bool isLetGo = kRecorder->keepsHeldKeys() && !heldSide(KEY_LEFT, KEY_RIGHT);
    if (isLetGo || kRecorder->isReleased(KEY_LEFT) || kRecorder->isReleased(KEY_RIGHT))
        sMachine.transitTo(*sIdle);
}

void BaseCharacterPack::jumpTransition() {
    actionTrigger();
}

void BaseCharacterPack::attackTransition() {
    if (!comboTrigger())
        attackTrigger();
}

bool BaseCharacterPack::actionTrigger() {
    return comboTrigger() || attackTrigger() || leapTrigger() || jumpTrigger();
}

// A skill button uses up the step even when there is no MP for it.
bool BaseCharacterPack::comboTrigger() {
    for (std::size_t button = 0; button < SKILL_KEYS.size(); ++button) {
        if (isPressed(SKILL_KEYS[button])) {
            sMachine.transitTo(*buttonCombos()[button]);
            return aim(true);
        }
    }
    return false;
}

bool BaseCharacterPack::attackTrigger() {
    if (!isPressed(KEY_ATTACK))
        return false;
    if (isInAir())
        return aim(sMachine.transitTo(*sJumpAttack));
    return aim(isIn(sAttack) ? advanceChain() : startAttack());
}

bool BaseCharacterPack::startAttack() {
    if (!sMachine.transitTo(*sAttack))
        return false;
    rangesOf(frameType()).attacks[0].select();
    return true;
}

bool BaseCharacterPack::advanceChain() {
    const auto& hits = rangesOf(frameType()).attacks;
    if (hits[0].isCurrent())
        hits[1].select();
    else if (hits[1].isCurrent())
        hits[2].select();
    else
        return false;
    return true;
}

bool BaseCharacterPack::leapTrigger() {
    const bool toLeft = kRecorder->isReleased(LEAP_LEFT);
    if (!(toLeft || kRecorder->isReleased(LEAP_RIGHT)) || !sMachine.transitTo(*sLeap))
        return false;
    face(toLeft ? Side::Left : Side::Right);
    return true;
}

// Brutal, because an air jump restarts the jump under way.
bool BaseCharacterPack::jumpTrigger() {
    return isPressed(KEY_JUMP) && aim(sMachine.transitTo(*sJump, true));
}

bool BaseCharacterPack::aim(bool hasActed) {
    if (hasActed)
        turnLRTrigger();
    clearLRTrigger();
    return hasActed;
}

void BaseCharacterPack::turnLRTrigger() {
    for (const auto side : {pressedSide(KEYCODE_TURN_LEFT, KEYCODE_TURN_RIGHT),
                            heldSide(KEYCODE_TURN_LEFT, KEYCODE_TURN_RIGHT), heldSide(KEY_LEFT, KEY_RIGHT)}) {
        if (side) {
            face(*side);
            return;
        }
    }
}

void BaseCharacterPack::clearLRTrigger() {
    kRecorder->keyUp(KEYCODE_TURN_LEFT);
    kRecorder->keyUp(KEYCODE_TURN_RIGHT);
}

std::optional<Side> BaseCharacterPack::pressedSide(engine::Key left, engine::Key right) const {
    if (isPressed(left))
        return Side::Left;
    return isPressed(right) ? std::optional(Side::Right) : std::nullopt;
}

std::optional<Side> BaseCharacterPack::heldSide(engine::Key left, engine::Key right) const {
    if (kRecorder->isHold(left))
        return Side::Left;
    return kRecorder->isHold(right) ? std::optional(Side::Right) : std::nullopt;
}

} // namespace torvane
