/*
 * Plays the game through its own screens, as a finger would: it finds a control, scrolls it into
 * view, taps it and lets the host run frames until the outcome shows. Every wait goes through
 * runUntil and is measured on the host's clock; those made by expect throw when their time is up.
 * A match goes from setUp through load to awaitFight, which startMatch calls in that order, and
 * ends by surrender or leaveMatch. Taps wait for a change of screen to end before they begin, not
 * after they land, so a caller that needs the outcome of its last tap has to wait for it.
 */
#include "harness/GameDriver.h"

#include "engine/desk/SBaseDesk.h"
#include "platform/base/Error.h"
#include "platform/ui/ScreenNavigator.h"
#include "torvane/Torvane_Free.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/BaseCharacterPack.h"
#include "torvane/screens/data/GameModes.h"
#include "torvane/ui/NoThemePickerList.h"

namespace harness {

using platform::DisplayObject;
using platform::Error;
using platform::Point;
using platform::Rectangle;

namespace {

/// The part of the stage in which an object can be seen: that of the innermost list or panel around it.
Rectangle windowOf(const DisplayObject& object) {
    // The walk goes from the inside outwards, so the innermost clip wins. The clip is in its
    // container's own coordinates, hence the conversion of its corner; without a clip the whole
    // stage counts.
    for (const platform::Container* parent = object.parent(); parent; parent = parent->parent())
        if (const auto& clip = parent->clipRect()) {
            const Point corner = parent->localToGlobal({clip->x, clip->y});
            return {corner.x, corner.y, clip->width, clip->height};
        }
    return {0, 0, object.stage()->stageWidth(), object.stage()->stageHeight()};
}

} // namespace

// The redirect's lambda holds this, so the driver has to stay where it was built for as long as
// the redirect lasts.
GameDriver::GameDriver(const GameOptions& options)
    : host(options.host), _redirect([this](std::string_view line) { _console.emplace_back(line); }) {
    // Set before the game is built, so that it already holds when the game starts up.
    host.adService().claimsSupport = options.supportsAds;
    _game = options.isPaid ? std::make_unique<torvane::Torvane>() : std::make_unique<torvane::Torvane_Free>();
    host.runFrames();
    awaitScreen();
}

GameDriver::~GameDriver() = default;

const std::string& GameDriver::screenName() const {
    return engine::SBaseDesk::CURRENT_NAVIGATOR().activeScreenName();
}

platform::Size GameDriver::stageSize() const {
    const platform::Stage& stage = platform::DisplayEngine::current().stage();
    return {stage.stageWidth(), stage.stageHeight()};
}

// The bounds are read only after the scrolling, which moves the target.
void GameDriver::tap(const DisplayObject& target) {
    awaitScreen();
    scrollTo(target);
    host.tap(boundsOnStage(target).center());
}

// Six even moves: a drag of 60 px goes 10 px at a time, with frames run before each. The finger
// then stays for 0.3 s before it lifts, and 0.6 s pass before the caller may measure again.
void GameDriver::drag(Point from, Point to) {
    constexpr int MOVES = 6;
    constexpr double REST = 0.3;
    awaitScreen();
    host.fingerDown(from);
    for (int move = 1; move <= MOVES; ++move) {
        host.runFrames();
        host.fingerMove(from + (to - from) * (double(move) / MOVES));
    }
    host.runFor(REST);
    host.fingerUp(to);
    host.runFor(2 * REST);
}

// Scrolls up and down only, until the target's centre, not all of it, is in the window. One drag
// covers half the window's height at most: with a window 300 high centred at y 200 and a target at
// 600, the distance of -400 becomes -150, and the finger goes from 200 to 50.
void GameDriver::scrollTo(const DisplayObject& target) {
    constexpr int MOST_DRAGS = 10;
    const Rectangle window = windowOf(target);
    for (int drags = 0; !window.contains(boundsOnStage(target).center()); ++drags) {
        if (drags == MOST_DRAGS)
            throw Error(screenName(), "Something is out of reach");
        const double reach = window.height / 2;
        const double distance = std::clamp(window.center().y - boundsOnStage(target).center().y, -reach, reach);
        drag(window.center(), window.center() + Point{0, distance});
    }
}

// The condition is asked before the clock, so one that already holds costs no frame, and a limit
// of 0 asks just once.
bool GameDriver::runUntil(const std::function<bool()>& condition, double maxSeconds) {
    const double end = static_cast<double>(host.milliseconds()) + maxSeconds * 1000;
    while (!condition()) {
        if (static_cast<double>(host.milliseconds()) >= end)
            return false;
        host.runFrames();
    }
    return true;
}

void GameDriver::awaitScreen() {
    const platform::ScreenNavigator& navigator = engine::SBaseDesk::CURRENT_NAVIGATOR();
    expect([&] { return !navigator.isTransitioning(); }, 1, "the end of the change of screen");
}

void GameDriver::expect(const std::function<bool()>& condition, double maxSeconds, const char* what) {
    if (!runUntil(condition, maxSeconds))
        throw Error(what, "It did not come, on the screen " + screenName());
}

void GameDriver::goToMenu() {
    while (screenName() != "MENU") {
        // A copy, because screenName returns a reference, which might follow the change.
        const std::string left = screenName();
        tapPicture("UIIcons_Back");
        // With a limit of 0 the name must have changed by the time the tap returns; a tap that
        // leads nowhere throws here instead of looping for ever.
        expect([&] { return screenName() != left; }, 0, "the screen before");
    }
}

void GameDriver::chooseLayout(std::string_view layout) {
    goToMenu();
    tapPicture("UIIcons_Setting");
    tap(*findAll<platform::PickerList>().at(0));
    tapText(layout);
    tapText("Save");
}

// An unknown kind throws before anything is tapped. The kind's group is opened first, then the
// kind within it.
void GameDriver::openSetUp(std::string_view kind) {
    const auto found = std::ranges::find(torvane::MATCH_KINDS, kind, &torvane::MatchKind::id);
    if (found == std::end(torvane::MATCH_KINDS))
        throw Error(std::string(kind), "There is no such kind of match");
    goToMenu();
    tapPicture("UIIcons2_Stop");
    tapText(found->group);
    tapText(kind);
}

void GameDriver::openHeroPicker(int slot) {
    tapPicture("UIIcons_Characters");
    tap(*findAll<torvane::NoThemePickerList>().at(slot));
}

void GameDriver::chooseHero(int slot, std::string_view hero) {
    openHeroPicker(slot);
    tapPicture("UICharIcons_" + std::string(hero));
}

void GameDriver::chooseArena(std::string_view arena) {
    tapPicture("UIIcons_Map");
    tapText(arena);
}

void GameDriver::load() {
    tapText("Fight!");
    expect([this] { return screenName() == "GAME"; }, 10, "the game screen");
}

// A set-up screen bears its kind's id as its name, so one already open is kept. Heroes fill the
// slots from 0 in the plan's order; an empty arena leaves the screen's choice alone.
void GameDriver::setUp(const MatchPlan& plan) {
    if (screenName() != plan.kind)
        openSetUp(plan.kind);
    for (int slot = 0; const std::string_view hero : plan.heroes)
        chooseHero(slot++, hero);
    if (!plan.arena.empty())
        chooseArena(plan.arena);
}

// The game screen can be up while its level is still paused; the fight is on once the level runs.
void GameDriver::awaitFight() {
    expect([] { return !torvane::currentLevel().isPaused(); }, 5, "the fight");
}

void GameDriver::startMatch(const MatchPlan& plan) {
    setUp(plan);
    load();
    awaitFight();
}

std::vector<torvane::BaseCharacterPack*> GameDriver::fighters() {
    std::vector<torvane::BaseCharacterPack*> found;
    for (engine::ICycle* child : torvane::currentLevel().children())
        if (auto* fighter = dynamic_cast<torvane::BaseCharacterPack*>(child); fighter && !fighter->isDisposed())
            found.push_back(fighter);
    return found;
}

// Pausing makes sense only in a running fight, so this first waits for one, unless the results or
// the pause are already on show.
void GameDriver::surrender() {
    expect([this] { return areResultsShown() || isPauseShown() || !torvane::currentLevel().isPaused(); }, 5,
           "a way out");
    if (!areResultsShown() && !isPauseShown())
        pause();
    if (isPauseShown())
        tapText("Surrender...");
}

void GameDriver::leaveMatch() {
    surrender();
    if (areResultsShown())
        tapText("Next Battle");
}

} // namespace harness
