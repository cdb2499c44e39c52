#pragma once

#include "harness/Sight.h"
#include "platform/base/Console.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/ui/Geometry.h"

namespace torvane {
class BaseCharacterPack;
class Torvane;
} // namespace torvane

namespace harness {

struct GameOptions {
    bool isPaid = true;
    bool supportsAds = false;
    platform::HeadlessOptions host;
};

/// What to choose on the way to a match. What is left empty stays as the set-up screen has it.
struct MatchPlan {
    /// The set-up screen's name.
    std::string_view kind = "One on One";
    /// From the human's slot on: "Sin", "Random", "None".
    std::vector<std::string_view> heroes;
    std::string_view arena;
};

/// The whole game on a windowless device, played by finger events alone on a hand-turned clock. It starts on the menu.
/// Whatever cannot be done on the screen that is showing throws. There is one at a time.
class GameDriver {
public:
    explicit GameDriver(const GameOptions& options = {});
    ~GameDriver();

    const std::string& screenName() const;
    platform::Size stageSize() const;
    /// Every line that the game has written.
    const std::vector<std::string>& console() const { return _console; }

    /// Each waits for the change of screen under way, if any, and scrolls its target into view first.
    void tap(const platform::DisplayObject& target);
    void tapText(std::string_view text) { tap(findText(text)); }
    void tapPicture(std::string_view picture) { tap(findPicture(picture)); }
    /// Slowly, so that nothing glides on.
    void drag(platform::Point from, platform::Point to);
    void scrollTo(const platform::DisplayObject& target);
    /// For the change of screen under way, if any: until it is over, no screen takes a touch.
    void awaitScreen();
    /// Runs frames until the condition holds; false if the time runs out first.
    bool runUntil(const std::function<bool()>& condition, double maxSeconds);

    /// From any screen but the loading screen and the game's.
    void goToMenu();
    /// "Instinctive" or "Traditional", by way of the settings screen.
    void chooseLayout(std::string_view layout);
    void openSetUp(std::string_view kind);

    // On a set-up screen.
    void openHeroPicker(int slot);
    void chooseHero(int slot, std::string_view hero);
    void chooseArena(std::string_view arena);
    /// Taps "Fight!" and waits for the game screen, where the count-down begins.
    void load();

    void setUp(const MatchPlan& plan);
    void awaitFight();
    /// Sets up, loads and waits out the count-down.
    void startMatch(const MatchPlan& plan);

    // In a match.
    /// Heroes and minions that are in play. Until one dies, the heroes come first and in the order of their slots.
    static std::vector<torvane::BaseCharacterPack*> fighters();
    bool isPauseShown() const { return isTextVisible("Continue!"); }
    bool areResultsShown() const { return isTextVisible("Next Battle"); }
    void pause() { tapPicture("UIIcons_ShowMenu"); }
    /// As soon as the match allows it. Does nothing once there are results.
    void surrender();
    /// Back to the set-up screen, by surrendering if need be.
    void leaveMatch();

    platform::HeadlessHost host;

private:
    void expect(const std::function<bool()>& condition, double maxSeconds, const char* what);

    std::vector<std::string> _console;
    platform::ConsoleRedirect _redirect;
    std::unique_ptr<torvane::Torvane> _game;
};

} // namespace harness
