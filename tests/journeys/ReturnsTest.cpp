#include "engine/desk/SBaseDesk.h"
#include "harness/GameDriver.h"
#include "platform/base/Handle.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenNavigator.h"
#include "torvane/assets/sound/soundEffect/TVNSSoundManager.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/BaseCharacterPack.h"
#include "torvane/screens/BasicMatchScreen.h"
#include "torvane/screens/GameScreen.h"
#include "torvane/screens/data/GameModes.h"
#include "torvane/ui/InterfaceImage.h"
#include "torvane/ui/NoThemePickerList.h"

#include <gmock/gmock.h>

#include <cctype>
#include <map>
#include <span>

namespace harness {
namespace {

using testing::ElementsAreArray;
using testing::UnorderedElementsAre;
using torvane::currentLevel;
using Texts = std::vector<std::string>;

constexpr std::string_view MATCH_MUSIC[] = {torvane::SOUND_BGM1, torvane::SOUND_BGM2, torvane::SOUND_BGM3,
                                            torvane::SOUND_BGM4};
constexpr std::string_view COUNT_DOWN[] = {"CountDown_Three", "CountDown_Two", "CountDown_One"};
constexpr std::string_view CLICK = "click";
/// Seconds from the game screen's first frame, with a little to spare.
constexpr double MUSIC_STARTS = 5.5;

platform::ScreenNavigator& navigator() {
    return engine::SBaseDesk::CURRENT_NAVIGATOR();
}

/// Where a count begins.
struct Mark {
    platform::IMixer::PlaybackId sound = 0;
    std::size_t shown = 0;
    std::size_t adCalls = 0;
};

/// Writes down what the game asks of the device, and which screens it puts on the stage, so that any stretch of the
/// journey can be counted.
class Watch {
public:
    explicit Watch(GameDriver& game) : _game(game) {
        Texts ids{"MENU",    "Controllor Guide", "Instinctive", "Traditional", "REPORT",
                  "SETTING", "Battle Mode",      "LOADING",     "GAME"};
        for (const torvane::ModeGroup& group : torvane::MODE_GROUPS)
            ids.emplace_back(group.id);
        for (const torvane::MatchKind& kind : torvane::MATCH_KINDS)
            ids.emplace_back(kind.id);
        for (const std::string& id : ids) {
            platform::Screen& screen = *navigator().findScreen(id);
            _listeners.push_back(
                screen.addEventListener(platform::Event::ADDED_TO_STAGE, [this, id, &screen](platform::Event& event) {
                    if (event.target() == &screen)
                        _shown.push_back(id);
                }));
        }
    }

    Mark now() const {
        const auto& playbacks = _game.host.mixer().playbacks();
        return {playbacks.empty() ? 0 : playbacks.back().id, _shown.size(), _game.host.adService().calls.size()};
    }

    int played(std::span<const std::string_view> sounds, const Mark& since) const {
        return static_cast<int>(std::ranges::count_if(_game.host.mixer().playbacks(), [&](const auto& playback) {
            return playback.id > since.sound && std::ranges::find(sounds, playback.name) != sounds.end();
        }));
    }
    int played(std::string_view sound, const Mark& since) const { return played(std::span(&sound, 1), since); }

    Texts shown(const Mark& since) const { return {_shown.begin() + std::ptrdiff_t(since.shown), _shown.end()}; }

    Texts adCalls(const Mark& since) const {
        const Texts& calls = _game.host.adService().calls;
        return {calls.begin() + std::ptrdiff_t(since.adCalls), calls.end()};
    }

private:
    GameDriver& _game;
    Texts _shown;
    std::vector<platform::Handle> _listeners;
};

/// How a match is brought to its end.
enum class Ending {
    /// The computers fall, and the human has won.
    ComputersFall,
    /// A pause that is given up, then the human's hero falls and the game offers the surrender by itself.
    PlayerFallsAfterAPause,
    /// From the pause pop-up, in a match that has no result.
    Surrender,
};

/// How the player comes back to a set-up screen after a match.
enum class Return {
    /// "Fight!" again on the same set-up screen.
    FightAgain,
    /// Back to the menu, and in again.
    ByTheMenu,
};

struct Leg {
    std::string_view kind;
    std::vector<std::string_view> heroes;
    Ending ending;
    /// None for a match that has no result.
    std::string_view result;
    Return back;
};

const Leg LEGS[] = {
    {"Lonely Heroes", {"Sin", "Faith", "Faith", "None"}, Ending::ComputersFall, "YOU WIN!", Return::FightAgain},
    {"Lonely Heroes", {}, Ending::PlayerFallsAfterAPause, "YOU LOSE.", Return::ByTheMenu},
    {"Practice", {}, Ending::Surrender, {}, Return::ByTheMenu},
};

const torvane::MatchKind& kindOf(std::string_view id) {
    return *std::ranges::find(torvane::MATCH_KINDS, id, &torvane::MatchKind::id);
}

/// One edition played through the legs, each thing that should happen once per showing counted as it happens.
class Journey {
public:
    explicit Journey(bool isPaid) : _game({.isPaid = isPaid, .supportsAds = true}), _isPaid(isPaid) {}

    void play() {
        for (int match = 1; const Leg& leg : LEGS) {
            SCOPED_TRACE("match " + std::to_string(match++) + ", " + std::string(leg.kind));
            reach(leg.kind);
            for (int slot = 0; const std::string_view hero : leg.heroes)
                chooseHero(slot++, hero);
            fight(leg);
            if (leg.back == Return::ByTheMenu)
                backToTheMenu();
            if (testing::Test::HasFatalFailure())
                return;
        }
        // Every call came with a tap that asks for it: none, say, at the pause that the game opens by itself.
        EXPECT_THAT(_watch.adCalls(_launched), ElementsAreArray(_advertising));
    }

private:
    /// A tap on a control runs its action once: one click from a control that clicks, the screen that it leads to put
    /// on the stage once, and the advertising that the game owes that change of screen.
    void tap(const platform::DisplayObject& control, std::string_view leadsTo, int clicks = 1) {
        const std::string from = _game.screenName();
        const Mark mark = _watch.now();
        _game.tap(control);
        if (leadsTo == "GAME")
            _game.runUntil([this] { return _game.screenName() == "GAME"; }, 10);
        _game.awaitScreen();
        ASSERT_EQ(_game.screenName(), leadsTo);

        EXPECT_EQ(_watch.played(CLICK, mark), clicks);
        EXPECT_THAT(_watch.shown(mark), ElementsAreArray(showingsOf(from, leadsTo)));
        const Texts advertising = advertisingOf(from, leadsTo);
        EXPECT_THAT(_watch.adCalls(mark), ElementsAreArray(advertising));
        _advertising.insert(_advertising.end(), advertising.begin(), advertising.end());
        // A control that is made again at each showing would show itself twice.
        if (leadsTo != from && leadsTo != "GAME") {
            const Look look{visibleTexts().size(), findAll<platform::Button>().size()};
            EXPECT_EQ(look, _looks.try_emplace(std::string(leadsTo), look).first->second) << "as at its first showing";
        }
    }
    void tap(std::string_view control, std::string_view leadsTo, int clicks = 1) {
        SCOPED_TRACE(control);
        // Pictures are named with an underscore; the game's texts have none.
        tap(control.find('_') != std::string_view::npos ? findPicture(control) : findText(control), leadsTo, clicks);
    }

    static Texts showingsOf(std::string_view from, std::string_view to) {
        if (from == to)
            return {};
        if (to == "GAME")
            return {"LOADING", "GAME"};
        return {std::string(to)};
    }

    Texts advertisingOf(std::string_view from, std::string_view to) const {
        if (_isPaid || from == to)
            return {};
        if (to == "Battle Mode")
            return {"show main_menu"};
        if (from == "GAME")
            return {"show level_complete"};
        return {};
    }

    void reach(std::string_view kind) {
        if (_game.screenName() == kind)
            return;
        ASSERT_EQ(_game.screenName(), "MENU");
        const torvane::MatchKind& match = kindOf(kind);
        tap("UIIcons2_Stop", "Battle Mode");
        tap(match.group, match.group);
        tap(kind, kind);
        EXPECT_EQ(findAll<torvane::NoThemePickerList>().size(), std::size_t(match.numTeam * match.numTeamMember));
    }

    void chooseHero(int slot, std::string_view hero) {
        tap("UIIcons_Characters", _game.screenName());
        tap(*findAll<torvane::NoThemePickerList>().at(slot), _game.screenName());
        tap("UICharIcons_" + std::string(hero), _game.screenName());
    }

    void backToTheMenu() {
        const torvane::MatchKind& match = kindOf(_game.screenName());
        tap("Wait", match.group);
        tap("Back", "Battle Mode");
        tap("Back", "MENU");

        // On the way, the settings are saved once at each visit.
        const int saved = storage().numWrites;
        tap("UIIcons_Setting", "SETTING");
        tap("Save", "MENU");
        EXPECT_EQ(storage().numWrites, saved + 1);
    }

    platform::MemoryStorage& storage() { return dynamic_cast<platform::MemoryStorage&>(_game.host.storage()); }

    void fight(const Leg& leg) {
        const Mark start = _watch.now();
        const auto& setUp = dynamic_cast<const torvane::BasicMatchScreen&>(*navigator().activeScreen());
        Texts players;
        for (const torvane::PlayerSlot& slot : setUp.slots())
            if (slot.picker->selectedItem().thumbnail != torvane::interfaceTexture("UICharIcons_None"))
                players.push_back(slot.label);
        tap("Fight!", "GAME");
        countDown();
        end(leg);
        if (leg.result.empty()) {
            EXPECT_EQ(_watch.played(torvane::SOUND_GAME_SCORE_BGM, start), 0);
        } else {
            results(leg.result, players, start);
            tap("Next Battle", leg.kind);
        }
        EXPECT_EQ(_watch.played(MATCH_MUSIC, start), 1);
        EXPECT_FALSE(torvane::NormalGameLevel::CURRENT_LEVEL) << "the match went with its showing";
    }

    /// Each number drops in once, with its one echo, and the match's music starts once after them.
    void countDown() {
        const Mark start = _watch.now();
        // A number counts each time that more of it are on the stage than in the frame before.
        std::map<std::string_view, int> appearances;
        std::map<std::string_view, int> before;
        const auto end = _game.host.milliseconds() + std::int64_t(MUSIC_STARTS * 1000);
        while (_game.host.milliseconds() < end) {
            _game.host.runFrames();
            for (const std::string_view number : COUNT_DOWN) {
                const platform::Texture& picture = torvane::interfaceTexture(number);
                const int shown =
                    int(std::ranges::count_if(findAll<platform::Image>(), [&](const platform::Image* image) {
                        return image->texture() == picture;
                    }));
                appearances[number] += std::max(0, shown - before[number]);
                before[number] = shown;
            }
        }
        for (const std::string_view number : COUNT_DOWN)
            EXPECT_EQ(appearances[number], 1) << number;
        EXPECT_EQ(_watch.played(torvane::ECHO, start), 3);
        EXPECT_EQ(_watch.played(MATCH_MUSIC, start), 1);
        EXPECT_FALSE(currentLevel().isPaused());
    }

    void end(const Leg& leg) {
        const std::vector<torvane::BaseCharacterPack*> heroes = GameDriver::fighters();
        const auto fall = [&](torvane::BaseCharacterPack& hero) {
            hero.hp_regen = 0;
            hero.hp.setValue(0);
            ASSERT_TRUE(_game.runUntil([&hero] { return hero.isDisposed(); }, 1));
        };
        switch (leg.ending) {
        case Ending::ComputersFall:
            for (std::size_t index = 1; index < heroes.size(); ++index)
                fall(*heroes[index]);
            break;
        case Ending::PlayerFallsAfterAPause:
            pauseAndChoose(torvane::GameScreen::CONTINUE);
            _game.host.runFor(0.6);
            EXPECT_FALSE(currentLevel().isPaused());
            fall(*heroes.front());
            ASSERT_TRUE(_game.runUntil([this] { return _game.isPauseShown(); }, 2.5));
            choose(torvane::GameScreen::SURRENDER, "GAME");
            break;
        case Ending::Surrender:
            pauseAndChoose(torvane::GameScreen::SURRENDER, leg.kind);
            break;
        }
    }

    void pauseAndChoose(std::string_view label, std::string_view leadsTo = "GAME") {
        tap("UIIcons_ShowMenu", "GAME", 0);
        choose(label, leadsTo);
    }

    /// The pop-up's buttons, which do not click.
    void choose(std::string_view label, std::string_view leadsTo) {
        EXPECT_THAT(visibleTexts(), UnorderedElementsAre("Continue!", "Surrender..."));
        tap(label, leadsTo, 0);
        EXPECT_FALSE(_game.isPauseShown());
    }

    void results(std::string_view title, const Texts& players, const Mark& start) {
        ASSERT_TRUE(_game.runUntil([this] { return _game.areResultsShown(); }, 3));
        EXPECT_TRUE(_game.host.mixer().isPlaying(torvane::SOUND_GAME_SCORE_BGM));
        for (const std::string_view music : MATCH_MUSIC)
            EXPECT_FALSE(_game.host.mixer().isPlaying(music)) << "the results take the music's track";
        // The match says its result again in every step.
        _game.host.runFor(2);
        Texts words = visibleTexts();
        const auto isScore = [](const std::string& text) { return std::ranges::all_of(text, ::isdigit); };
        EXPECT_EQ(std::ranges::count_if(words, isScore), std::ssize(players));
        std::erase_if(words, isScore);
        Texts expected = players;
        expected.insert(expected.end(), {std::string(title), "Next Battle"});
        EXPECT_THAT(words, ElementsAreArray(expected));
        EXPECT_EQ(_watch.played(torvane::SOUND_GAME_SCORE_BGM, start), 1);
    }

    GameDriver _game;
    Watch _watch{_game};
    const Mark _launched = _watch.now();
    /// The number of texts and of buttons on a screen.
    using Look = std::pair<std::size_t, std::size_t>;
    /// Each screen's at its first showing.
    std::map<std::string, Look> _looks;
    /// Every call that the taps so far should have made.
    Texts _advertising;
    bool _isPaid;
};

TEST(Returns, ThreeMatchesInARowShowEachThingOncePerShowingInEachEdition) {
    for (const bool isPaid : {true, false}) {
        SCOPED_TRACE(isPaid ? "paid" : "free");
        Journey(isPaid).play();
    }
}

} // namespace
} // namespace harness
