#include "harness/Devices.h"
#include "harness/soak/Monkey.h"
#include "harness/soak/Soak.h"
#include "platform/ui/popup/PopUpManager.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/BaseCharacterPack.h"
#include "torvane/screens/data/GameModes.h"

#include <cstdlib>
#include <iostream>
#include <map>

namespace soak {

using harness::GameDriver;

namespace {

constexpr int EVENTS_PER_LAUNCH = 5000;
/// After so many, the way back to the menu is tried.
constexpr int EVENTS_PER_SPELL = 1000;
constexpr int EVENTS_PER_DEATH = 250;

/// The real renderer and mixer are slow, so few launches have them, and those on a small screen.
constexpr Seed LAUNCHES_PER_REAL_ONE = 5;
constexpr platform::DeviceFacts SMALL_PHONE{480, 320, 160};

harness::GameOptions anyOptions(Seed seed, Dice& dice) {
    const bool isReal = seed % LAUNCHES_PER_REAL_ONE == 1;
    return {.isPaid = !dice.oneIn(3),
            .supportsAds = dice.oneIn(2),
            .host = {.device = isReal ? SMALL_PHONE : dice.anyOf(harness::DEVICES).facts,
                     .seed = seed,
                     .draws = isReal,
                     .sounds = isReal}};
}

/// As a player would: by waiting, dismissing what is open, giving up the match and going back.
void returnToMenu(GameDriver& game) {
    game.host.runFor(0.5);
    game.runUntil([&] { return game.screenName() != "LOADING"; }, 10);
    if (game.screenName() == "GAME")
        game.leaveMatch();
    else if (platform::PopUpManager::topPopUp())
        game.host.tap({1, 1});
    game.goToMenu();
}

/// Left to himself, the monkey seldom gets as far as a fight.
void leadToMatch(GameDriver& game, Dice& dice) {
    const torvane::MatchKind& kind = dice.anyOf(torvane::MATCH_KINDS);
    const auto& group = *std::ranges::find(torvane::MODE_GROUPS, kind.group, &torvane::ModeGroup::id);
    if (!torvane::isOffered(kind.edition) || !torvane::isOffered(group.edition))
        return;
    game.openSetUp(kind.id);
    game.tapText("Fight!");
}

/// Nor does he see many fights to their end, unless fate lends a hand.
void strikeSomeoneDown(Dice& dice) {
    if (!torvane::NormalGameLevel::CURRENT_LEVEL)
        return;
    if (const auto fighters = GameDriver::fighters(); !fighters.empty())
        dice.anyOf(fighters)->hp.setValue(0);
}

/// The screen's name, and for a match what it is doing.
std::string whereabouts(const GameDriver& game) {
    if (game.screenName() != "GAME")
        return game.screenName();
    if (game.areResultsShown())
        return "GAME.results";
    return torvane::currentLevel().isPaused() ? "GAME.waiting" : "GAME.fight";
}

void launch(Seed seed, int events, std::map<std::string, int>& eventsByScreen) {
    Dice dice(seed);
    GameDriver game(anyOptions(seed, dice));
    Monkey monkey(game, dice);
    for (int event = 1; event <= events; ++event) {
        ++eventsByScreen[whereabouts(game)];
        monkey.act();
        if (dice.oneIn(EVENTS_PER_DEATH))
            strikeSomeoneDown(dice);
        // The last spell ends with the game closed wherever it is.
        if (event % EVENTS_PER_SPELL == 0 && (event < events || dice.oneIn(2))) {
            monkey.letGo();
            returnToMenu(game);
            if (dice.oneIn(3))
                leadToMatch(game, dice);
        }
    }
}

} // namespace

bool throwEvents(int count, Seed firstSeed) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    std::map<std::string, int> eventsByScreen;
    Seed seed = firstSeed;
    for (int left = count; left > 0; left -= EVENTS_PER_LAUNCH, ++seed) {
        // Said beforehand, since a crash would leave no chance to.
        std::cout << "seed=" << seed << std::endl;
        launch(seed, std::min(left, EVENTS_PER_LAUNCH), eventsByScreen);
    }

    std::cout << "events=" << count << '\n';
    for (const auto& [screen, events] : eventsByScreen)
        std::cout << "events." << screen << '=' << events << '\n';
    return true;
}

} // namespace soak
