#pragma once

#include "engine/assets/GameTextureAtlas.h"
#include "torvane/MatchFixture.h"
#include "torvane/packs/addition/AttackPack.h"

namespace torvane {

inline constexpr Side SIDES[]{Side::Right, Side::Left};

struct Hero {
    const char* name;
    CreateHero create;
};

inline constexpr Hero FAITH{"Faith", &NormalGameLevel::createFaith};
inline constexpr Hero LORD{"Lord", &NormalGameLevel::createLord};
inline constexpr Hero SIN{"Sin", &NormalGameLevel::createSin};
inline constexpr Hero GRAVE{"Grave", &NormalGameLevel::createGrave};
inline constexpr Hero CORE{"Core", &NormalGameLevel::createCore};
inline constexpr Hero ETERNAL{"Eternal", &NormalGameLevel::createEternal};
inline constexpr Hero CRYSTAL{"Crystal", &NormalGameLevel::createCrystal};
inline constexpr Hero NOVA{"Nova", &NormalGameLevel::createNova};
inline constexpr Hero HEROES[]{FAITH, LORD, SIN, GRAVE, CORE, ETERNAL, CRYSTAL, NOVA};

/// A human's hero and, some way ahead, a Faith who stands still and takes what comes. They meet under the open sky in
/// the middle of the jungle.
class Duel : public Match {
public:
    static constexpr double MIDDLE = 520;
    /// Taken off every hit that the victim receives.
    static constexpr double DEFENCE = 15.5;

    Duel(CreateHero create, double distance, Side facing = Side::Right, platform::HeadlessOptions options = {})
        : Match(std::move(options), std::make_unique<JunglePack>(), false), forward(facing == Side::Left ? -1 : 1),
          hero(add(create, {.position = {MIDDLE - forward * distance / 2, FLOOR}, .mirrorX = forward < 0})),
          victim(addDummy(FAITH.create, MIDDLE + forward * distance / 2)) {
        start();
    }

    /// Steps, and writes down what the victim suffers. It is healed after every hit, and so never dies.
    void watch(int steps) {
        for (int i = 0; i < steps; ++i) {
            const bool wasFlying = victim.isIn(victim.sHuge_Damage);
            step();
            if (victim.hp.value() < ActorPack::FULL)
                hits.push_back(ActorPack::FULL - victim.hp.value() + DEFENCE);
            knockBacks += !wasFlying && victim.isIn(victim.sHuge_Damage);
            victim.hp.setValue(ActorPack::FULL);
        }
    }

    /// Presses one of the hero's keys, and watches so many steps, the first of which sees the press.
    void perform(engine::Key key, int steps) {
        hero.kRecorder->keyDown(key);
        watch(1);
        hero.kRecorder->keyUp(key);
        watch(steps - 1);
    }

    /// The packs in play that belong to one pool.
    static std::vector<ActorPack*> inPlay(std::string_view recycleKey) {
        std::vector<ActorPack*> found;
        for (engine::ICycle* child : level().children())
            if (auto* pack = dynamic_cast<ActorPack*>(child); pack && !pack->isDisposed())
                if (pack->recycleKey() == recycleKey)
                    found.push_back(pack);
        return found;
    }

    static std::vector<ActorPack*> inPlay(AdditionKind kind) { return inPlay(kind.text); }

    static bool shows(const ActorPack& pack, const std::string& picture) {
        const auto& atlases = engine::GameTextureAtlas::CURRENT_RECT_MANAGER();
        return pack.texture.texture() == atlases.getTexture(CHARACTER_ATLAS, picture).texture();
    }

    int timesPlayed(std::string_view sound) { return host.mixer().countOf(sound); }

    /// 1 when the hero faces right, -1 when left.
    const double forward;
    BaseCharacterPack& hero;
    BaseCharacterPack& victim;
    /// The value of each hit, before the defence. Hits of one step count as one.
    std::vector<double> hits;
    int knockBacks = 0;
};

} // namespace torvane
