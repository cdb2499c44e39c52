#include "harness/bench/Fight.h"

#include "harness/bench/Figures.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/BaseCharacterPack.h"

#include <ranges>

namespace bench {

using harness::GameDriver;
using torvane::BaseCharacterPack;
using torvane::NormalGameLevel;

namespace {

constexpr int NUM_COMPUTERS = 6;
/// The way through the menus and the loading screen is not measured, and goes faster with fewer frames to draw. The
/// frame in which the match is built is timed as it is.
constexpr double MENU_FRAME_RATE = 10;
/// Milliseconds, nearly all of it.
constexpr double SKIPPED_COUNT_DOWN = 3800;
/// No set-up screen has room for a sixth computer hero, so he drops in afterwards.
const torvane::HeroSlot SIXTH_SLOT{.team = 1 << NUM_COMPUTERS, .position = {80, 400}, .isComputer = true};

} // namespace

Fight::Fight(const platform::HeadlessOptions& options, std::string_view playerHero, std::string_view arena)
    : game({.host = options}) {
    const double frameRate = platform::runtime().frameRate();
    platform::runtime().setFrameRate(MENU_FRAME_RATE);
    visitTutorials();
    game.setUp(
        {.kind = "Lonely Heroes ", .heroes = {playerHero, "Grave", "Core", "Lord", "Grave", "Core"}, .arena = arena});
    load();
    platform::runtime().setFrameRate(frameRate);
    torvane::currentLevel().createLord(SIXTH_SLOT).init();
    _heroes = GameDriver::fighters();
    game.host.runFrames();
    game.host.advanceClock(SKIPPED_COUNT_DOWN);
    game.awaitFight();
}

// As a new player would; whatever they leave behind then counts in the memory.
void Fight::visitTutorials() {
    game.tapPicture("UIIcons_Instruction");
    for (const char* tutorial : {"Instinctive", "Traditional"}) {
        game.tapText(tutorial);
        game.tapText("Back");
    }
}

void Fight::load() {
    game.tapText("Fight!");
    if (NormalGameLevel::CURRENT_LEVEL)
        throw platform::Error("loadGame", "It ran before it could be timed");
    while (!NormalGameLevel::CURRENT_LEVEL)
        _buildTime = millisecondsFor([this] { game.host.runFrames(); });
    while (game.screenName() != "GAME")
        game.host.runFrames();
}

bool Fight::areAllSixAlive() const {
    return std::ranges::all_of(_heroes | std::views::reverse | std::views::take(NUM_COMPUTERS),
                               [](const BaseCharacterPack* hero) { return hero->hp.value() > 0; });
}

void Fight::healAll() {
    for (BaseCharacterPack* hero : _heroes)
        hero->hp.setValue(BaseCharacterPack::FULL);
}

bool Fight::hasMinions() const {
    return GameDriver::fighters().size() > _heroes.size();
}

BaseCharacterPack& Fight::player() const {
    if (_heroes.size() == NUM_COMPUTERS)
        throw platform::Error("player", "This fight has none");
    return *_heroes.front();
}

} // namespace bench
