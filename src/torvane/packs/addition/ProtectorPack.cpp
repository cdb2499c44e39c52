/*
 * Plays a shield whose first layer drives the rest: each frame of its looping state copies the
 * owner's position, steps the second layer's own loop and steps the counter that ends the pack.
 */
#include "torvane/packs/addition/ProtectorPack.h"

namespace torvane {

ProtectorPack::ProtectorPack(AdditionKind ns, const Spawn& spawn, double bonus)
    : BaseAdditonPack(ns, spawn), bonusDefence(bonus) {
    registerChild(texture2);
}

void ProtectorPack::init() {
    animate(250, {-25, -25})
        .posesOf("Core_Combo")
        .poses({{0, "B1"}, {50, "B2"}, {100, "B3"}, {150, "B4"}, {200, "B5"}})
        .throughout([this] { followOwner(); });
    Timeline(sLoop, pivot, texture2, &collider)
        .posesOf("Core_Combo")
        .poses({{0, "B6"}, {10, "B10"}, {15, "B7"}, {25, "B10"}, {30, "B8"}, {40, "B10"}, {45, "B9"}, {55, "B10"}})
        .loop();
    // Six rounds of the 250-frame state, counted only on frames that have an owner to follow.
    endAfter(1500);
    BaseAdditonPack::init();
}

void ProtectorPack::followOwner() {
    // The frame that recycle runs at once comes here with no pivot yet.
    if (!stickToPivot)
        return;
    pivot.setPosition(stickToPivot->position());
    pivot.setMirrorX(false);
    if (sLoop.isEnded())
        sLoop.init();
    sLoop.update();
    sCounter->update();
}

void ProtectorPack::recycle(const Spawn& spawn, double bonus) {
    BaseAdditonPack::recycle(spawn);
    bonusDefence = bonus;
}

void ProtectorPack::dispose() {
    BaseAdditonPack::dispose();
    sLoop.init();
}

} // namespace torvane
