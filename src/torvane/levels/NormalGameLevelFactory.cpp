// How a match makes what is in it.

#include "engine/utils/pool/RecycleUtil.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/CorePack.h"
#include "torvane/packs/CrystalPack.h"
#include "torvane/packs/EternalPack.h"
#include "torvane/packs/FaithPack.h"
#include "torvane/packs/GravePack.h"
#include "torvane/packs/LordPack.h"
#include "torvane/packs/NovaPack.h"
#include "torvane/packs/SinPack.h"
#include "torvane/packs/SkeletonArrowPack.h"
#include "torvane/packs/SkeletonSwordPack.h"
#include "torvane/packs/SpiderPack.h"
#include "torvane/packs/WaterElementPack.h"
#include "torvane/packs/addition/AttackPack.h"
#include "torvane/packs/addition/ProtectorPack.h"
#include "torvane/packs/background/BaseBGPack.h"
#include "torvane/ui/InterfaceImage.h"

namespace torvane {

using engine::RecycleUtil;

BaseBGPack& NormalGameLevel::createBg(std::unique_ptr<BaseBGPack> bg) {
    currentBG = &registerChild(adopt(std::move(bg)));
    Torvane::BGPlane->addVisualize(currentBG->visualBG);
    Torvane::FGPlane->addVisualize(currentBG->visualFG);
    // The front's colliders are the background's only part in collisions.
    quadTree.addItem(currentBG->collidersFG);
    return *currentBG;
}

void NormalGameLevel::putInPlay(ActorPack& pack) {
    Torvane::MainGamePlane->addVisualize(pack.visual);
    quadTree.addItem(pack.collider);
}

// Records the score, builds the hero around it, then gives it bars and, for the human, controls.
// It does not call init on the hero, unlike createMinion, as heroes are to be made before the
// level's own init.
template <typename Hero>
BaseCharacterPack& NormalGameLevel::createHero(std::string_view name, platform::Point anchor, const HeroSlot& slot) {
    const std::string icon = "UICharIcons_" + std::string(name);
    // The hero keeps a pointer to this entry. A deque leaves its elements in place when more are
    // pushed at the end; a vector could move them and leave the earlier heroes' pointers dangling.
    scores.push_back({slot.team, interfaceImage(icon), slot.labelName});
    const Spawn spawn{&scores.back(), slot.team, slot.position, slot.mirrorX};
    // withAI is true by default, in a human's slot too, so isComputer has to be asked as well, or
    // the human's hero would be built with a behaviour tree.
    const bool withAI = slot.isComputer && slot.withAI;
    BaseCharacterPack& hero =
        registerChild(adopt(BaseCharacterPack::create<Hero>({name, anchor, spawn, timer(), withAI})));
    // The order matters to checkWinOrLoss, which takes the first entry for the human's hero.
    _charList.push_back(&hero);
    if (slot.isComputer) {
        _bars.addComBars(slot.team, hero);
    } else {
        playerTeam = slot.team;
        _bars.addPlayerBars(slot.team, hero, icon);
        _controls.emplace(hero);
    }
    putInPlay(hero);
    return hero;
}

template <typename Minion>
BaseCharacterPack& NormalGameLevel::createMinion(std::string_view name, platform::Point anchor, const Spawn& spawn) {
    // Null when the pool has no minion of this name to give; a new one is built then.
    auto* pooled = RecycleUtil::reuseItem<BaseCharacterPack>(name);
    if (pooled)
        pooled->recycle(spawn);
    BaseCharacterPack& minion =
        pooled ? *pooled : adopt(BaseCharacterPack::create<Minion>({name, anchor, spawn, timer(), true}));
    registerChild(minion);
    _bars.addComBars(spawn.team, minion);
    // A pooled minion has been through init in its first life and still has its frames and frame
    // ranges; recycle has already reset the rest.
    if (!pooled)
        minion.init();
    putInPlay(minion);
    return minion;
}

// Fetches or builds an addition and registers it, but neither draws it nor lets it collide; that
// is left to the callers. For an attack the value is its damage, for a protector the most HP
// reduction.
template <typename Addition>
Addition& NormalGameLevel::createAddition(AdditionKind ns, const Spawn& spawn, double value,
                                          engine::PivotBrick* stickToPivot) {
    auto* pooled = RecycleUtil::reuseItem<Addition>(ns.text);
    if (pooled)
        pooled->recycle(spawn, value);
    Addition& addition = registerChild(pooled ? *pooled : make<Addition>(ns, spawn, value));
    // Set for every use, null included, so that a pooled addition does not stay stuck to the pivot
    // of its last one. A new one has it before init runs.
    addition.stickToPivot = stickToPivot;
    if (!pooled)
        addition.init();
    return addition;
}

AttackPack& NormalGameLevel::createAttack(AdditionKind ns, const Spawn& spawn, double additionDamage,
                                          engine::PivotBrick* stickToPivot) {
    auto& attack = createAddition<AttackPack>(ns, spawn, additionDamage, stickToPivot);
    putInPlay(attack);
    return attack;
}

AttackPack& NormalGameLevel::createGraveyard(AdditionKind ns, const Spawn& spawn, engine::PivotBrick* stickToPivot) {
    auto& graveyard = createAddition<AttackPack>(ns, spawn.at(spawn.position), 0, stickToPivot);
    // Shown without putInPlay, so its collider stays out of the quad tree.
    Torvane::FGPlane->addVisualize(graveyard.visual);
    return graveyard;
}

ProtectorPack& NormalGameLevel::createProtector(AdditionKind ns, const Spawn& spawn, double maxHPReducion,
                                                engine::PivotBrick* stickToPivot) {
    auto& shield = createAddition<ProtectorPack>(ns, spawn.at(spawn.position), maxHPReducion, stickToPivot);
    // Not put in the quad tree either: a shield does its work in BaseCharacterPack::reduceHP,
    // which reads its bonusDefence.
    Torvane::MainGamePlane->addVisualize(shield.visual);
    Torvane::MainGamePlane->addVisualize(shield.visual2);
    return shield;
}

// The roster, each with the corner of its pictures' frames.

BaseCharacterPack& NormalGameLevel::createSin(const HeroSlot& slot) {
    // The name must match the pictures: "Sin" leads to the icon "UICharIcons_Sin" and to poses
    // that begin with "Sin_".
    return createHero<SinPack>("Sin", {-75, -125}, slot);
}

BaseCharacterPack& NormalGameLevel::createLord(const HeroSlot& slot) {
    return createHero<LordPack>("Lord", {-75, -55}, slot);
}

BaseCharacterPack& NormalGameLevel::createGrave(const HeroSlot& slot) {
    return createHero<GravePack>("Grave", {-25, -65}, slot);
}

BaseCharacterPack& NormalGameLevel::createFaith(const HeroSlot& slot) {
    return createHero<FaithPack>("Faith", {-25, -25}, slot);
}

BaseCharacterPack& NormalGameLevel::createEternal(const HeroSlot& slot) {
    return createHero<EternalPack>("Eternal", {-25, -25}, slot);
}

BaseCharacterPack& NormalGameLevel::createCore(const HeroSlot& slot) {
    return createHero<CorePack>("Core", {-25, -25}, slot);
}

BaseCharacterPack& NormalGameLevel::createNova(const HeroSlot& slot) {
    return createHero<NovaPack>("Nova", {-25, -25}, slot);
}

BaseCharacterPack& NormalGameLevel::createCrystal(const HeroSlot& slot) {
    return createHero<CrystalPack>("Crystal", {-25, -25}, slot);
}

BaseCharacterPack& NormalGameLevel::createSkeletonArrow(const Spawn& spawn) {
    // The name is also the key of the pool, so two kinds of minion must not share one, or they
    // would be handed each other's packs.
    return createMinion<SkeletonArrowPack>("SkeletonArrow", {-50, -25}, spawn);
}

BaseCharacterPack& NormalGameLevel::createSkeletonSword(const Spawn& spawn) {
    return createMinion<SkeletonSwordPack>("SkeletonSword", {-50, -25}, spawn);
}

BaseCharacterPack& NormalGameLevel::createSpider(const Spawn& spawn) {
    return createMinion<SpiderPack>("Spider", {-50, -35}, spawn);
}

BaseCharacterPack& NormalGameLevel::createWaterElement(const Spawn& spawn) {
    // The corner is counted from the pivot, so the pivot lies 150 pixels right of the frame's left
    // edge and 65 below its top.
    return createMinion<WaterElementPack>("WaterElement", {-150, -65}, spawn);
}

} // namespace torvane
