#pragma once

#include "engine/game/GameLevel.h"
#include "torvane/assets/sound/soundEffect/TVNSSoundManager.h"
#include "torvane/collision/TVNQuadTree.h"
#include "torvane/controller/GameControls.h"
#include "torvane/levels/CountDown.h"
#include "torvane/levels/HeadsUpBars.h"
#include "torvane/packs/addition/ns/AdditionKind.h"
#include "torvane/packs/data/Spawn.h"
#include "torvane/screens/data/ScoreData.h"

#include <deque>
#include <functional>
#include <optional>

namespace engine {
class PivotBrick;
}

namespace torvane {

class ActorPack;
class AttackPack;
class BaseBGPack;
class BaseCharacterPack;
class GameScreen;
class ProtectorPack;

/// Who plays a hero, for which team, and where the hero starts.
struct HeroSlot {
    Team team = 1;
    std::string labelName;
    platform::Point position;
    bool mirrorX = false;
    bool isComputer = false;
    /// A computer hero without AI stands still.
    bool withAI = true;
};

/// The match. It owns the arena, the fighters and all that they spawn, and is the factory for them; it steps them,
/// collides them, keeps the camera on a fighter and tells the game screen the result. Make the arena first, then the
/// heroes with the human's first, then call init.
class NormalGameLevel final : public engine::GameLevel {
public:
    /// The results, each dispatched on the game screen as an event of this type.
    static constexpr std::string_view WIN_GAME = "YOU WIN!";
    static constexpr std::string_view DRAW_GAME = "DRAW GAME";
    static constexpr std::string_view LOSE_GAME = "YOU LOSE.";

    /// Null between matches.
    static inline std::shared_ptr<NormalGameLevel> CURRENT_LEVEL;

    /// The atlas of the fighters and their additions: pictures and boxes.
    static constexpr std::string_view CharactersPNG = "atlases/Character.png";
    static constexpr std::string_view CharactersXML = "atlases/Character.xml";

    /// Disposes the current match, if there is one, and puts a new one in its place.
    static NormalGameLevel& create(std::unique_ptr<engine::ITimer> timer, GameScreen& gameScreen, bool needCheckWin);

    /// 0 when the human has no hero.
    Team playerTeam = 0;
    BaseBGPack* currentBG = nullptr;
    /// False in practice, which has no result.
    const bool needCheckWin = true;
    /// One for each hero, in the order of their creation.
    std::deque<ScoreData> scores;
    TVNQuadTree quadTree{1000, 1000};
    /// Plays the music, and stops it when the match ends.
    TVNSSoundManager& soundManager = TVNSSoundManager::singleTone();

    void init() override;
    /// Ends the match with everything that it has scheduled or listens to. It is destroyed after the current frame.
    void dispose() override;

    /// A call on real time that is dropped if the match ends first.
    void delayCall(double seconds, std::function<void()> call);

    BaseBGPack& createBg(std::unique_ptr<BaseBGPack> bg);

    BaseCharacterPack& createSin(const HeroSlot& slot);
    BaseCharacterPack& createLord(const HeroSlot& slot);
    BaseCharacterPack& createGrave(const HeroSlot& slot);
    BaseCharacterPack& createFaith(const HeroSlot& slot);
    BaseCharacterPack& createEternal(const HeroSlot& slot);
    BaseCharacterPack& createCore(const HeroSlot& slot);
    BaseCharacterPack& createNova(const HeroSlot& slot);
    BaseCharacterPack& createCrystal(const HeroSlot& slot);

    // The rest come from their pools when they can. Minions always have AI, and count for no side in the result.
    BaseCharacterPack& createSkeletonArrow(const Spawn& spawn);
    BaseCharacterPack& createSkeletonSword(const Spawn& spawn);
    BaseCharacterPack& createSpider(const Spawn& spawn);
    BaseCharacterPack& createWaterElement(const Spawn& spawn);

    AttackPack& createAttack(AdditionKind ns, const Spawn& spawn, double additionDamage,
                             engine::PivotBrick* stickToPivot = nullptr);
    /// Drawn under the fighters, never mirrored, and no part of collisions.
    AttackPack& createGraveyard(AdditionKind ns, const Spawn& spawn, engine::PivotBrick* stickToPivot = nullptr);
    ProtectorPack& createProtector(AdditionKind ns, const Spawn& spawn, double maxHPReducion,
                                   engine::PivotBrick* stickToPivot = nullptr);

private:
    NormalGameLevel(std::unique_ptr<engine::ITimer> timer, GameScreen& gameScreen, bool checksWin);

    void displayScreen();
    void playBGM();

    void updateProperties() override;
    void focusCamera();
    void checkWinOrLoss();
    void touchPause();

    template <typename Hero>
    BaseCharacterPack& createHero(std::string_view name, platform::Point anchor, const HeroSlot& slot);
    template <typename Minion>
    BaseCharacterPack& createMinion(std::string_view name, platform::Point anchor, const Spawn& spawn);
    template <typename Addition>
    Addition& createAddition(AdditionKind ns, const Spawn& spawn, double value, engine::PivotBrick* stickToPivot);
    /// Draws a pack among the fighters and lets it collide.
    void putInPlay(ActorPack& pack);

    GameScreen& _screen;
    /// The heroes in the order of their creation. One that is found dead leaves a null.
    std::vector<BaseCharacterPack*> _charList;
    bool _isPlayerJustDie = false;
    HeadsUpBars _bars;
    std::optional<GameControls> _controls;
    CountDown _countDown;
    platform::Handle _firstFrame;
    std::vector<platform::Handle> _delayedCalls;
};

/// The current match, for the packs in it. Throws between matches.
NormalGameLevel& currentLevel();

} // namespace torvane
