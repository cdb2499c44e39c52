/*
 * Finds uses and hits by comparing each step with the one before: a fall in a fighter's MP marks a
 * use, and a changed score sends it looking for boxes that touch. Both are booked in _counts,
 * which runs parallel to SKILLS by index. Starting a match forgets the remembered values but keeps
 * the counts, so the totals run over all matches until they are printed or judged.
 */
#include "harness/soak/SkillTally.h"

#include "torvane/collision/CollisionBits.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/BaseCharacterPack.h"

#include <algorithm>
#include <iostream>

namespace soak {

using namespace torvane;

namespace {

struct Skill {
    std::string_view hero;
    // A pointer to a member, so that one row can name a state of which each fighter has his own.
    engine::State* BaseCharacterPack::*combo = nullptr;
    std::string_view name;
    /// The pool keys of what deals its hits: attacks, minions, or the hero's own body. None if it hurts nobody.
    std::vector<std::string_view> strikers;

    bool isUnderWayIn(const ActorPack& actor) const {
        // The name is compared first, so the downcast is made only for an actor that bears the
        // hero's name.
        return actor.name() == hero && actor.isIn(static_cast<const BaseCharacterPack&>(actor).*combo);
    }

    bool isDealtBy(const ActorPack& actor) const {
        // A hero's own body counts only during the combo, which tells Sin's strike from his dash.
        // Other strikers count at any time, as a shot may land after its combo has ended.
        return std::ranges::count(strikers, actor.recycleKey()) > 0 && (actor.name() != hero || isUnderWayIn(actor));
    }
};

constexpr auto COMBO1 = &BaseCharacterPack::sCombo1;
constexpr auto COMBO2 = &BaseCharacterPack::sCombo2;
constexpr auto COMBO3 = &BaseCharacterPack::sCombo3;

const Skill SKILLS[] = {
    {"Sin", COMBO1, "shot", {SinDAttack.text}},
    {"Sin", COMBO2, "strike", {"Sin"}},
    {"Sin", COMBO3, "dash", {"Sin"}},
    {"Lord", COMBO1, "dash", {"Lord"}},
    {"Lord", COMBO2, "sword_rain", {SwordDrop.text}},
    {"Lord", COMBO3, "wave", {SwordGas.text}},
    {"Grave", COMBO1, "fire_ball", {GraveDAttack.text, GraveFire.text}},
    {"Grave", COMBO2, "sickle", {GraveSickle.text}},
    {"Grave", COMBO3, "graveyard", {"SkeletonSword", SkeletonDArrow.text, SkeletonD2Arrow.text, SkeletonD3Arrow.text}},
    {"Faith", COMBO1, "shot", {FaithDAttack.text}},
    {"Faith", COMBO2, "fist", {FaithBoxing.text}},
    {"Faith", COMBO3, "rock_rain", {FaithRock.text}},
    {"Core", COMBO1, "spider", {"Spider"}},
    {"Core", COMBO2, "shield"},
    {"Core", COMBO3, "shot", {CoreDAttack.text}},
    {"Eternal", COMBO1, "shot", {EternalDAttack.text}},
    {"Eternal", COMBO2, "shine"},
    {"Eternal", COMBO3, "book"},
};

bool strikes(const ActorPack& striker, const BaseCharacterPack& victim) {
    if (striker.collider.group() == victim.collider.group())
        return false;
    // Both colliders are chains of boxes, so every pair is tried. The three masks must have a bit
    // in common before the rectangles matter.
    for (const auto* blow = &striker.collider; blow; blow = blow->next())
        for (const auto* body = &victim.collider; body; body = body->next())
            if (blow->outFilter() & body->inFilter() & CollisionBits::ANY_ATTACK &&
                blow->rect().intersects(body->rect()))
                return true;
    return false;
}

} // namespace

SkillTally::SkillTally() : _counts(std::size(SKILLS)) {}

void SkillTally::beginMatch() {
    // The maps are keyed by address, and a later match may reuse one for another object.
    _lastMP.clear();
    _lastScores.clear();
    _hitting.clear();
}

void SkillTally::watch(const Cast& cast) {
    countUses(cast);
    countHits(cast);
}

void SkillTally::countUses(const Cast& cast) {
    // The exchange stores the new MP and yields the old. From 80 to 50 is a use, from 50 to 55 is
    // not. A fighter not seen before has an old value of 0, so his first full bar is no payment.
    for (const BaseCharacterPack* fighter : cast.fighters)
        if (std::exchange(_lastMP[fighter], fighter->mp.value()) > fighter->mp.value())
            for (int index = 0; const Skill& skill : SKILLS)
                _counts[index++].uses += skill.isUnderWayIn(*fighter);
}

void SkillTally::countHits(const Cast& cast) {
    const auto wereHitting = std::exchange(_hitting, {});
    for (const ScoreData& record : currentLevel().scores) {
        if (std::exchange(_lastScores[&record], record.score) == record.score)
            continue;
        for (const ActorPack* actor : cast.actors)
            if (actor->scoreData == &record &&
                std::ranges::any_of(cast.fighters, [actor](auto* victim) { return strikes(*actor, *victim); }))
                _hitting.push_back(actor);
    }
    // An actor that hits in steps 5, 6 and 7 counts once, in step 5. If step 8 brings no score, a
    // hit in step 9 counts anew.
    for (const ActorPack* actor : _hitting)
        if (std::ranges::count(wereHitting, actor) == 0)
            for (int index = 0; const Skill& skill : SKILLS)
                _counts[index++].hits += skill.isDealtBy(*actor);
}

void SkillTally::print() const {
    for (int index = 0; const Skill& skill : SKILLS) {
        const Count& count = _counts[index++];
        std::cout << "uses." << skill.hero << '.' << skill.name << '=' << count.uses << '\n';
        if (!skill.strikers.empty())
            std::cout << "hits." << skill.hero << '.' << skill.name << '=' << count.hits << '\n';
    }
}

bool SkillTally::isComplete() const {
    bool isComplete = true;
    for (int index = 0; const Skill& skill : SKILLS) {
        const Count& count = _counts[index++];
        // A skill without strikers needs only a use. The loop goes on after a failure, so that one
        // run names every gap.
        if (count.uses > 0 && (count.hits > 0 || skill.strikers.empty()))
            continue;
        std::cerr << skill.hero << "'s " << skill.name << (count.uses > 0 ? " never landed\n" : " was never used\n");
        isComplete = false;
    }
    return isComplete;
}

} // namespace soak
