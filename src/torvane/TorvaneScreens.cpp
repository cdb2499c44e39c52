// The nineteen screens, and every way from one to another.

#include "engine/desk/SBaseDesk.h"
#include "torvane/Torvane.h"
#include "torvane/screens/BasicMatchScreen.h"
#include "torvane/screens/GameModeScreen.h"
#include "torvane/screens/GameScreen.h"
#include "torvane/screens/InstinctiveInstructionScreen.h"
#include "torvane/screens/MenuScreen.h"
#include "torvane/screens/ReportScreen.h"
#include "torvane/screens/SettingScreen.h"
#include "torvane/screens/TVNLoadingScreen.h"
#include "torvane/screens/TVNLoadingSetting.h"
#include "torvane/screens/TraditionInstructionScreen.h"
#include "torvane/screens/data/GameModes.h"

namespace torvane {

using engine::IBaseScreen;
using platform::Event;

namespace {

std::string wayName(const IBaseScreen& from, const IBaseScreen& to) {
    return from.screenName() + " to " + to.screenName();
}

/// A button of the menu leads to a screen, and that screen's own leads back.
void link(MenuScreen& menu, platform::Button& button, auto& screen) {
    // The listener goes on the menu for the way in and on the other screen for the way back, so a
    // screen given here needs a btnPrev.
    menu.transitScreenWhen(button, screen);
    screen.transitScreenWhen(*screen.btnPrev, menu);
}

/// The same for a chooser, which has the button only if the edition offers the screen.
void offer(GameModeScreen& chooser, auto& screen, Edition edition = Edition::Both,
           std::optional<IBaseScreen::Action> open = {}) {
    // One name does three jobs: it is the label in the chooser, the event that btnModes1 is
    // listened to for, and, by default, the screen to open. It must stay the same in all three.
    const std::string& id = screen.screenName();
    // The edition decides on the label alone; the ways below are wired in either case.
    if (isOffered(edition))
        chooser.modeLabels1.push_back(id);
    chooser.callFuncWhen(*chooser.btnModes1, id, wayName(chooser, screen), open.value_or(id));
    screen.transitScreenWhen(*screen.btnPrev, chooser);
}

} // namespace

template <typename Screen, typename... Arguments>
Screen& Torvane::addScreen(std::string_view id, Arguments... arguments) {
    // The local pointer ends with this call, so the returned reference is good only while the desk
    // keeps the screen.
    const auto screen = std::make_shared<Screen>(std::string(id), arguments...);
    cDesk->addScreen(*screen);
    return *screen;
}

MenuScreen& Torvane::addScreens() {
    auto& menu = addScreen<MenuScreen>("MENU");
    link(menu, *menu.btnInstruction, addTutorials());
    link(menu, *menu.btnReport, addScreen<ReportScreen>("REPORT"));

    auto& setting = addScreen<SettingScreen>("SETTING");
    link(menu, *menu.btnSetting, setting);
    // link has already wired the way back through btnPrev; this adds a second one through the OK
    // button.
    setting.callFuncWhen(*setting.btnOK, Event::TRIGGERED, "OK " + wayName(setting, menu), menu.screenName());

    // addLoadingAndGame has to run first: it returns the screen that the match set-ups lead to and
    // creates the _loadingSetting that setMatchScreen writes to.
    link(menu, *menu.btnNext, addBattleModes(addLoadingAndGame()));
    return menu;
}

GameModeScreen& Torvane::addTutorials() {
    auto& guide = addScreen<GameModeScreen>("Controllor Guide");
    offer(guide, addScreen<InstinctiveInstructionScreen>("Instinctive"));
    offer(guide, addScreen<TraditionInstructionScreen>("Traditional"));
    return guide;
}

GameModeScreen& Torvane::addBattleModes(const IBaseScreen& loading) {
    auto& battleMode = addScreen<GameModeScreen>("Battle Mode");
    // Asked for whenever this screen comes on the stage, not just the first time; showAdContent
    // itself returns at once in the paid edition.
    battleMode.addEventListener(Event::ADDED_TO_STAGE, [] { showAdContent(MAIN_MENU); }).detach();

    for (const ModeGroup& group : MODE_GROUPS) {
        // The result is a tree: the battle modes lead to a chooser per group, and that to a set-up
        // screen per kind of match.
        auto& chooser = addScreen<GameModeScreen>(group.id);
        offer(battleMode, chooser, group.edition);
        for (const MatchKind& kind : MATCH_KINDS) {
            // Kinds find their chooser by the group's id, so one whose group is not in MODE_GROUPS
            // would get no screen.
            if (kind.group != group.id)
                continue;
            auto& setUp = addScreen<BasicMatchScreen>(kind.id, kind.numTeam, kind.numTeamMember);
            // An action instead of a name, because the choice must be recorded before the screen
            // is shown. The lambda runs long after this loop and holds references, so the set-up
            // screen and the table entry must both outlive it. Practice turns off the win check
            // and the AI together.
            offer(chooser, setUp, kind.edition,
                  [this, &setUp, &kind](Event&) { setMatchScreen(setUp, !kind.isPractice, !kind.isPractice); });
            setUp.transitScreenWhen(*setUp.btnNext, loading);
        }
    }
    return battleMode;
}

IBaseScreen& Torvane::addLoadingAndGame() {
    auto& loading = addScreen<TVNLoadingScreen>("LOADING");
    auto& game = addScreen<GameScreen>("GAME");
    // No match screen is known yet; setMatchScreen fills it in when a kind is chosen.
    _loadingSetting = std::make_unique<TVNLoadingSetting>(nullptr, game, loading.progressBar);
    // The screen gets a plain pointer to the base type, while the member keeps the ownership.
    loading.editProperty("loadingSetting", static_cast<engine::LoadingSetting*>(_loadingSetting.get()));
    for (const auto& plane : {BGPlane, FGPlane, MainGamePlane, BarPlane, InterfacePlane})
        game.addPlane(plane);

    loading.callFuncWhen(*loading.progressBar, Event::COMPLETE, wayName(loading, game), game.screenName());
    game.callFuncWhen(*game.imgPause, Event::TRIGGERED, "OK " + game.screenName() + " to Current Match Screen",
                      [this](Event&) {
                          // Read when the event comes, not when it is wired, so it leads to the
                          // match screen chosen last. setMatchScreen must have run by then, as the
                          // pointer starts out null.
                          cDesk->showScreen(*_loadingSetting->matchScreen);
                          showAdContent(LEVEL_COMPLETE);
                      });
    return loading;
}

void Torvane::setMatchScreen(BasicMatchScreen& screen, bool needCheckWin, bool needAI) {
    // Loading and game share this one object, so a new choice overwrites the previous one.
    _loadingSetting->matchScreen = &screen;
    _loadingSetting->needCheckWin = needCheckWin;
    _loadingSetting->withAI = needAI;
    cDesk->showScreen(screen);
}

} // namespace torvane
