#include "engine/desk/SBaseDesk.h"
#include "harness/GameDriver.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/InputEvents.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenNavigator.h"
#include "torvane/packs/BaseCharacterPack.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>

namespace harness {
namespace {

using platform::Point;

/// A button that changes the screen: where it is, its text or picture, where it leads, and where a tap on the same spot
/// of the screen it led to leads in turn.
struct Change {
    std::string_view from;
    std::string_view control;
    std::string_view to;
    std::string_view then;
};

// Every button of the game's wiring that leads to another screen. The results' "Next Battle" and the practice match's
// "Surrender..." both leave a match; the set-up screens each have their own "Wait" and "Fight!".
constexpr Change EVERY_CHANGE[] = {
    {"MENU", "UIIcons_Instruction", "Controllor Guide", "Controllor Guide"},
    {"MENU", "UIIcons_Report", "REPORT", "REPORT"},
    {"MENU", "UIIcons_Setting", "SETTING", "SETTING"},
    {"MENU", "UIIcons2_Stop", "Battle Mode", "Battle Mode"},
    {"Controllor Guide", "Instinctive", "Instinctive", "Instinctive"},
    {"Controllor Guide", "Traditional", "Traditional", "Traditional"},
    {"Controllor Guide", "Back", "MENU", "MENU"},
    {"Instinctive", "Back", "Controllor Guide", "MENU"},
    {"Traditional", "Back", "Controllor Guide", "MENU"},
    {"REPORT", "Back", "MENU", "MENU"},
    {"SETTING", "Back", "MENU", "MENU"},
    {"SETTING", "Save", "MENU", "MENU"},
    {"Battle Mode", "Back", "MENU", "MENU"},
    {"Battle Mode", "Beginner", "Beginner", "Practice"},
    {"Battle Mode", "Battlefield", "Battlefield", "Battlefield"},
    {"Battle Mode", "Chaotic", "Chaotic", "Team Battle 3-3"},
    {"Beginner", "Back", "Battle Mode", "MENU"},
    {"Beginner", "Practice", "Practice", "Practice"},
    {"Beginner", "One on One", "One on One", "One on One"},
    {"Battlefield", "Back", "Battle Mode", "MENU"},
    {"Battlefield", "Lonely Heroes", "Lonely Heroes", "Lonely Heroes"},
    {"Battlefield", "Team Battle 2-2", "Team Battle 2-2", "Team Battle 2-2"},
    {"Chaotic", "Back", "Battle Mode", "MENU"},
    {"Chaotic", "Lonely Heroes ", "Lonely Heroes ", "Lonely Heroes "},
    {"Chaotic", "Team Battle 2-2-2", "Team Battle 2-2-2", "Team Battle 2-2-2"},
    {"Chaotic", "Team Battle 3-3", "Team Battle 3-3", "Team Battle 3-3"},
    {"Practice", "Wait", "Beginner", "Battle Mode"},
    {"One on One", "Wait", "Beginner", "Battle Mode"},
    {"Lonely Heroes", "Wait", "Battlefield", "Battle Mode"},
    {"Team Battle 2-2", "Wait", "Battlefield", "Battle Mode"},
    {"Lonely Heroes ", "Wait", "Chaotic", "Battle Mode"},
    {"Team Battle 2-2-2", "Wait", "Chaotic", "Battle Mode"},
    {"Team Battle 3-3", "Wait", "Chaotic", "Battle Mode"},
    {"Practice", "Fight!", "LOADING", "LOADING"},
    {"One on One", "Fight!", "LOADING", "LOADING"},
    {"Lonely Heroes", "Fight!", "LOADING", "LOADING"},
    {"Team Battle 2-2", "Fight!", "LOADING", "LOADING"},
    {"Lonely Heroes ", "Fight!", "LOADING", "LOADING"},
    {"Team Battle 2-2-2", "Fight!", "LOADING", "LOADING"},
    {"Team Battle 3-3", "Fight!", "LOADING", "LOADING"},
    {"GAME", "Next Battle", "One on One", "LOADING"},
    {"GAME", "Surrender...", "Practice", "Practice"},
};

platform::Stage& stage() {
    return platform::DisplayEngine::current().stage();
}

platform::DisplayObject& find(std::string_view control) {
    return control.starts_with("UIIcons") ? findPicture(control) : findText(control);
}

/// Follows the table's own buttons from the menu, by the fewest taps.
void reach(GameDriver& game, std::string_view screen) {
    std::map<std::string_view, const Change*> cameBy{{"MENU", nullptr}};
    for (std::deque<std::string_view> open{"MENU"}; !open.empty(); open.pop_front())
        for (const Change& change : EVERY_CHANGE)
            if (change.from == open.front() && cameBy.try_emplace(change.to, &change).second)
                open.push_back(change.to);
    std::vector<const Change*> way;
    for (const Change* step = cameBy.at(screen); step; step = cameBy.at(step->from))
        way.insert(way.begin(), step);
    for (const Change* step : way)
        game.tap(find(step->control));
}

/// Into the match of a set-up screen, until the control that leaves it shows.
void reachTheWayOut(GameDriver& game, const Change& change) {
    reach(game, change.to);
    game.load();
    game.awaitFight();
    if (change.control == "Next Battle") {
        GameDriver::fighters().at(1)->hp.setValue(0);
        ASSERT_TRUE(game.runUntil([&] { return game.areResultsShown(); }, 5));
    } else {
        game.pause();
    }
}

/// What the last finger came down on, kept alive so that nothing else can take its place in memory.
class TouchWatch {
public:
    const platform::DisplayObject* lastTouched() const { return _lastTouched.get(); }

private:
    std::shared_ptr<const platform::DisplayObject> _lastTouched;
    platform::Handle _listener = stage().addEventListener<platform::TouchEvent>(
        platform::TouchEvent::TOUCH, [this](const platform::TouchEvent& event) {
            if (event.touch.phase == platform::TouchPhase::Began)
                _lastTouched = event.target()->shared_from_this();
        });
};

// What a tap 0.6 s later reaches is whatever lies at the spot, though that may be nothing of the new screen.
TEST(ScreenChanges, ATapSoonAfterTheOneThatChangedTheScreenIsLostAndOneLaterIsTaken) {
    for (const Change& change : EVERY_CHANGE) {
        SCOPED_TRACE(std::string(change.from) + " / " + std::string(change.control));
        GameDriver game;
        if (change.from == "GAME")
            reachTheWayOut(game, change);
        else
            reach(game, change.from);
        game.awaitScreen();
        ASSERT_EQ(game.screenName(), change.from);

        const Point spot = boundsOnStage(find(change.control)).center();
        const auto tapAt = [&, start = game.host.milliseconds()](double seconds) {
            game.host.runFor(std::max(0.0, seconds - double(game.host.milliseconds() - start) / 1000));
            game.host.tap(spot);
        };
        const TouchWatch watch;
        tapAt(0);
        ASSERT_EQ(game.screenName(), change.to);

        tapAt(0.2);
        const platform::DisplayObject* lost = watch.lastTouched();
        game.host.runFor(0.3);
        EXPECT_EQ(game.screenName(), change.to);
        const platform::DisplayObject* there = stage().hitTest(spot);
        EXPECT_NE(lost, there);

        tapAt(0.6);
        EXPECT_EQ(watch.lastTouched(), there);
        EXPECT_EQ(game.screenName(), change.then);
    }
}

} // namespace
} // namespace harness
