/*
 * Carries a pooled pack through its uses: the constructor wires it once, animate and endAfter
 * build its states, and recycle rewinds those same states. recycle goes through sIdle, so animate
 * must have run before it.
 */
#include "torvane/packs/addition/BaseAdditonPack.h"

#include "torvane/packs/data/Arena.h"

namespace torvane {
namespace {

constexpr double MARGIN = 300;
constexpr platform::Rectangle AROUND_ARENA{-MARGIN, -MARGIN, ARENA.width + 2 * MARGIN, ARENA.height + 2 * MARGIN};

} // namespace

BaseAdditonPack::BaseAdditonPack(AdditionKind ns, const Spawn& spawn)
    : ActorPack({}, ns.text, spawn, AROUND_ARENA), _ns(ns) {
    boundary.setDisposeWhenExcess(true);
    registerChild(sMachine);
    initDimension();
}

Timeline BaseAdditonPack::animate(int frames, platform::Point anchor) {
    pivot.setCorner(anchor);
    sIdle = &make<engine::State>(frames);
    sMachine.setDefaultState(*sIdle);
    return timeline(*sIdle);
}

void BaseAdditonPack::endAfter(int steps) {
    sCounter = &make<engine::State>(steps);
    // Steps count from 0, so a counter of 1500 disposes of the pack on step 1499.
    timeline(*sCounter).at(steps - 1, [this] { dispose(); });
}

void BaseAdditonPack::recycle(const Spawn& spawn) {
    reviveAt(spawn);
    sIdle->init();
    // Stays null for kinds that never called endAfter.
    if (sCounter)
        sCounter->init();
    update();
}

void BaseAdditonPack::dispose() {
    ActorPack::dispose();
    scoreData = nullptr;
    stickToPivot = nullptr;
}

} // namespace torvane
