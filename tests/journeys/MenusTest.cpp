/*
 * Walks through the menus of the simulated game: the ways between screens, tutorials, texts,
 * settings and the two editions. Each test builds a GameDriver from options that choose device,
 * edition, advertising or storage, acts by taps, drags and keys, and then reads the screen, the
 * console or what the host recorded. A restart is played by destroying one driver and building
 * another over the same storage, so the first must be closed before the second opens.
 */
#include "harness/Devices.h"
#include "harness/GameDriver.h"
#include "platform/PlatformFixtures.h"
#include "platform/headless/MemoryStorage.h"
#include "platform/runtime/FolderStorage.h"
#include "platform/runtime/LocalStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/scroll/ScrollText.h"
#include "torvane/setting/BuildSettings.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace harness {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

/// A control, by its text or its picture, and the screen that it leads to.
struct Way {
    std::string_view control;
    std::string_view screen;
};

// One unbroken walk that starts and ends at the menu. Each control is looked for on the screen
// that the row before led to, so a new row also needs its way back, and the order cannot be
// changed freely.
constexpr Way EVERY_WAY[] = {
    {"UIIcons_Instruction", "Controllor Guide"},
    {"Instinctive", "Instinctive"},
    {"Back", "Controllor Guide"},
    {"Traditional", "Traditional"},
    {"Back", "Controllor Guide"},
    {"Back", "MENU"},
    {"UIIcons_Report", "REPORT"},
    {"Back", "MENU"},
    {"UIIcons_Setting", "SETTING"},
    {"Back", "MENU"},
    {"UIIcons_Setting", "SETTING"},
    {"Save", "MENU"},
    {"UIIcons2_Stop", "Battle Mode"},
    {"Beginner", "Beginner"},
    {"Practice", "Practice"},
    {"Wait", "Beginner"},
    {"One on One", "One on One"},
    {"Wait", "Beginner"},
    {"Back", "Battle Mode"},
    {"Battlefield", "Battlefield"},
    {"Lonely Heroes", "Lonely Heroes"},
    {"Wait", "Battlefield"},
    {"Team Battle 2-2", "Team Battle 2-2"},
    {"Wait", "Battlefield"},
    {"Back", "Battle Mode"},
    {"Chaotic", "Chaotic"},
    {"Lonely Heroes ", "Lonely Heroes "},
    {"Wait", "Chaotic"},
    {"Team Battle 2-2-2", "Team Battle 2-2-2"},
    {"Wait", "Chaotic"},
    {"Team Battle 3-3", "Team Battle 3-3"},
    {"Wait", "Chaotic"},
    {"Back", "Battle Mode"},
    {"Back", "MENU"},
};

void follow(GameDriver& game, const Way& way) {
    // The prefix decides: "UIIcons2_Stop" is looked up as a picture, "Back" as a text. A picture
    // whose name begins otherwise would be searched for among the texts.
    game.tap(way.control.starts_with("UIIcons") ? findPicture(way.control) : findText(way.control));
}

TEST(Menus, EveryWayLeadsWhereItShouldAndNoTextIsCutShortOnAnyDevice) {
    for (const Device& device : DEVICES) {
        SCOPED_TRACE(device.name);
        GameDriver game({.host = {.device = device.facts}});
        ASSERT_EQ(game.screenName(), "MENU");
        EXPECT_THAT(visibleTexts(), IsEmpty());
        for (const Way& way : EVERY_WAY) {
            follow(game, way);
            // Stops at the first wrong screen, because the remaining rows would look for their
            // controls in the wrong place.
            ASSERT_EQ(game.screenName(), way.screen) << "after " << way.control;
            // A label that had to shorten its text ends a line with an ellipsis, so the search
            // covers the lines as shown, not the text as given.
            for (const platform::Label* label : findAll<platform::Label>())
                EXPECT_THAT(label->shownLines(), Not(Contains(testing::EndsWith("…")))) << "on " << way.screen;
        }
        // Checked once after the walk, so it covers alerts from any of the screens.
        EXPECT_THAT(game.console(), Not(Contains(StartsWith("[Alert]"))));
    }
}

// The title's heroes and logo lie inside its frame, which the baker checks; the rest of it is scenery. Placed at whole
// numbers, the frame may reach less than a unit into a button.
TEST(Menus, TheTitlesFrameFitsOnTheStageBetweenTheButtonsOnEveryDevice) {
    for (const Device& device : DEVICES) {
        SCOPED_TRACE(device.name);
        GameDriver game({.host = {.device = device.facts}});
        const platform::Rectangle title = boundsOnStage(findPicture("UITitle_Title"));
        const platform::Rectangle stage{0, 0, game.stageSize().width, game.stageSize().height};
        // The intersection equals the title only if no part of it reaches beyond the stage.
        EXPECT_EQ(title.intersection(stage), title);
        const std::vector<platform::Button*> buttons = findAll<platform::Button>();
        // Without this count, the loop below would pass without a check if no button were found.
        ASSERT_EQ(buttons.size(), 4u);
        for (const platform::Button* button : buttons)
            EXPECT_LT(title.intersection(boundsOnStage(*button)).width, 1);
    }
}

TEST(Menus, TutorialsTurnPageByPage) {
    GameDriver game;
    game.tapPicture("UIIcons_Instruction");
    for (const auto& [tutorial, pages] : {std::pair{"Instinctive", 7}, {"Traditional", 8}}) {
        game.tapText(tutorial);
        const platform::PageIndicator& indicator = *findAll<platform::PageIndicator>().at(0);
        EXPECT_EQ(indicator.pageCount(), pages);
        // One swipe more than there are pages to turn. With seven pages, the first six swipes lead
        // to indices 1 to 6 and the seventh stays at 6.
        for (int swipes = 1; swipes <= pages; ++swipes) {
            game.drag({550, 200}, {90, 200});
            EXPECT_EQ(indicator.selectedIndex(), std::min(swipes, pages - 1));
        }
        game.tapText("Back");
    }
}

TEST(Menus, EachAboutTabShowsItsTextFromTheTop) {
    GameDriver game;
    game.tapPicture("UIIcons_Report");
    // The reference is kept while the tabs change, so the same panel must take the new texts.
    const platform::ScrollText& panel = *findAll<platform::ScrollText>().at(0);
    EXPECT_THAT(visibleTexts(), Contains(StartsWith("Torvane (T.V.N.)")));

    for (const auto& [tab, start] :
         {std::pair{"EULA", "THIS PROGRAM"}, {"Troubleshooting", "1. The game lags"}, {"Credits", "Torvane"}}) {
        // Scrolled away first, since a panel that was already at the top would prove nothing about
        // the return to 0.
        game.drag({600, 340}, {600, 150});
        EXPECT_GT(panel.scrollPosition(), 100);
        game.tapText(tab);
        EXPECT_THAT(visibleTexts(), Contains(StartsWith(start)));
        EXPECT_EQ(panel.scrollPosition(), 0);
    }
}

TEST(Menus, WebPagesOpenWithoutLeavingTheScreen) {
    GameDriver game;
    game.tapPicture("UIIcons_Report");
    game.tapText("Got Issues?");
    EXPECT_EQ(game.screenName(), "REPORT");
    game.openSetUp("Practice");
    // The same picture leads to the guide from the menu, but from a set-up it opens a web page and
    // the screen stays.
    game.tapPicture("UIIcons_Instruction");
    EXPECT_EQ(game.screenName(), "Practice");
    EXPECT_THAT(game.host.openedPages(), ElementsAre(torvane::ISSUES_PAGE, torvane::WIKI_PAGE));
}

TEST(Menus, SavedSettingsSurviveARestartAndUnsavedOnesDoNot) {
    // Both games share this storage, and the options keep it alive after the first game has
    // closed.
    const GameOptions options{.host = {.storage = std::make_shared<platform::MemoryStorage>()}};
    {
        GameDriver game(options);
        game.chooseLayout("Traditional");
        game.tapPicture("UIIcons_Setting");
        game.tap(*findAll<platform::TextInput>().at(0));
        // Takes the last letter off the default, so "Your Name" becomes "Your Nam" before the
        // typing. The tag-like text must come back as typed, not be read as markup.
        for (const int key : {platform::keyboard::END, platform::keyboard::BACKSPACE})
            game.host.keyDown(key);
        game.host.type("<b>é");
        // One press raises the frame rate from its default of 40 to 45.
        game.tapText("+");
        game.tapText("Save");
        EXPECT_EQ(platform::runtime().frameRate(), 45);

        game.tapPicture("UIIcons_Setting");
        // This second press would give 50, but it is left by "Back"; 45 after the restart shows
        // that it was dropped.
        game.tapText("+");
        game.tapText("Back");
    }
    GameDriver game(options);
    EXPECT_EQ(platform::runtime().frameRate(), 45);
    game.startMatch({"Practice"});
    // This picture belongs to the traditional layout, so finding it shows that the choice of
    // layout was stored as well.
    EXPECT_NO_THROW(findPicture("UIDirectionBG_BG"));
    game.leaveMatch();
    EXPECT_TRUE(isTextVisible("Your Nam<b>é"));
}

TEST(Menus, ABadValueCostsOnlyItsOwnSettingAndAnUnreadableStoreIsSetAside) {
    const platform::ScratchFolder scratch;
    const GameOptions options{.host = {.storage = std::make_shared<platform::FolderStorage>(scratch.path)}};
    const std::filesystem::path store = scratch.path / "Torvane.json";

    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the game opens it. The list under "Controller Type" is the bad value; the rate and the name
    // beside it must still count.
    std::ofstream(store) << R"({"Your Name": "Ada", "Frame Rate": 50, "Controller Type": [1], "Volume": {"a": 3}})";
    {
        GameDriver game(options);
        EXPECT_EQ(platform::runtime().frameRate(), 50);
        EXPECT_THAT(game.console(), Contains(HasSubstr("\"Controller Type\"")).Times(1));
        game.openSetUp("One on One");
        EXPECT_TRUE(isTextVisible("Ada"));
    }
    // Having complained about one value, the game must not have lost the others, not even "Volume"
    // with an object in it.
    EXPECT_THAT(platform::contentOf(store), AllOf(HasSubstr(R"("Your Name": "Ada")"), HasSubstr(R"("Volume": {)")));

    const std::string cutShort = R"({"Your Name": "Ada", "Frame Ra)";
    std::ofstream(store) << cutShort;
    const GameDriver game(options);
    // The cut-off text cannot be parsed, so the default applies, while the file's content is kept
    // unchanged under the new name.
    EXPECT_EQ(platform::runtime().frameRate(), 40);
    EXPECT_THAT(game.console(), Contains(HasSubstr((scratch.path / "Torvane.json.damaged").string())).Times(1));
    EXPECT_EQ(platform::contentOf(scratch.path / "Torvane.json.damaged"), cutShort);
}

TEST(Menus, AStoreThatReadsAsHealthySavesAgainWholeThroughTheSettingsScreen) {
    const platform::ScratchFolder scratch;
    const GameOptions options{.host = {.storage = std::make_shared<platform::FolderStorage>(scratch.path)}};
    const std::filesystem::path store = scratch.path / "Torvane.json";
    // Written without space by some other tool, and as large as leaves the game's three settings their room. Laid out
    // one number a line, as an indented save would, it would be far over the limit.
    constexpr std::size_t room = platform::LocalStore::ROOM_FOR_AN_OWN_VALUE;
    // Taken off the limit are a room and a comma for each of three settings, 2 bytes for the
    // braces and 9 for the key "Scores" with its quotes and colon.
    const std::size_t scoresRoom = platform::IStorage::MAX_FILE_SIZE - 3 * (room + 1) - 2 - 9;
    std::string scores = "[0";
    // The 3 stands for the two characters about to be added and the closing bracket.
    while (scores.size() + 3 <= scoresRoom)
        scores += ",7";
    scores += ']';
    // Pairs cannot always meet the size exactly, so up to one space fills the rest. For a room of
    // 10, the list "[0,7,7,7]" has 9 characters and gets one space after the 0; for a room of 9 it
    // gets none.
    scores.insert(2, scoresRoom - scores.size(), ' ');
    std::ofstream(store) << R"({"Your Name":"Ada","Scores":)" << scores << '}';
    std::string longestName;
    for (std::size_t letter = 0; letter < platform::TextInput::MAX_LENGTH; ++letter)
        longestName += "\U0001F600"; // four bytes, the most that a letter that can be typed takes
    {
        GameDriver game(options);
        game.tapPicture("UIIcons_Setting");
        game.tap(*findAll<platform::TextInput>().at(0));
        // Three backspaces take away "Ada", so the name can be filled to its full length.
        for (const int key : {platform::keyboard::END, platform::keyboard::BACKSPACE, platform::keyboard::BACKSPACE,
                              platform::keyboard::BACKSPACE})
            game.host.keyDown(key);
        game.host.type(longestName);
        game.tapText("Save");
        EXPECT_THAT(game.console(), Not(Contains(HasSubstr("Cannot"))));
    }
    {
        const GameDriver game(options);
        EXPECT_THAT(game.console(), Not(Contains(HasSubstr("Cannot"))));
    }
    const std::string written = platform::contentOf(store);
    EXPECT_LE(written.size(), platform::IStorage::MAX_FILE_SIZE);
    EXPECT_EQ(nlohmann::json::parse(written).value("Your Name", ""), longestName);
    // Compared character by character, so a list laid out anew would fail. It has to come before
    // the extra byte is added, because insert changes the list itself.
    EXPECT_TRUE(written.find(scores) != std::string::npos) << "the list is kept whole";

    // One byte more, and the settings would have no room: such a file is set aside at once.
    const std::string tooLarge = R"({"Your Name":"Ada","Scores":)" + scores.insert(2, " ") + "}";
    std::ofstream(store) << tooLarge;
    const GameDriver game(options);
    EXPECT_THAT(game.console(), Contains(HasSubstr("too little room")).Times(1));
    EXPECT_EQ(platform::contentOf(scratch.path / "Torvane.json.damaged"), tooLarge);
}

TEST(Menus, ATouchDoesNotOutliveAVisitToTheBackground) {
    GameDriver game;
    const platform::Point button = boundsOnStage(findPicture("UIIcons2_Stop")).center();
    game.host.fingerDown(button);
    game.host.setActive(false);
    // A second finger taps while the game is inactive, and the first is lifted only after the
    // return. Neither may press the button; the fresh tap at the end shows that it still works.
    game.host.tap(button, 1);
    game.host.setActive(true);
    game.host.fingerUp(button);
    EXPECT_EQ(game.screenName(), "MENU");
    game.host.tap(button);
    EXPECT_EQ(game.screenName(), "Battle Mode");
}

TEST(Editions, TheFreeOneOffersLess) {
    GameDriver game({.isPaid = false});
    game.tapPicture("UIIcons2_Stop");
    // The match is exact, so it also shows that "Chaotic" is not offered.
    EXPECT_THAT(visibleTexts(), UnorderedElementsAre("Battle Mode", "Back", "Beginner", "Battlefield"));
    game.tapText("Battlefield");
    EXPECT_THAT(visibleTexts(), UnorderedElementsAre("Battlefield", "Back", "Lonely Heroes"));
    game.tapText("Lonely Heroes");
    game.tapPicture("UIIcons_Map");
    EXPECT_THAT(visibleTexts(), UnorderedElementsAre("Lonely Heroes", "Wait", "Fight!", "Mystic Jungle"));

    game.openHeroPicker(0);
    // Held as a string so that the prefix can be joined to it.
    for (const std::string hero : {"Sin", "Lord", "Faith", "Core", "Random", "None"})
        EXPECT_NO_THROW(findPicture("UICharIcons_" + hero)) << hero;
    // findPicture throws when it finds nothing, and so the exception is the proof that the hero is
    // missing.
    for (const std::string hero : {"Grave", "Eternal"})
        EXPECT_ANY_THROW(findPicture("UICharIcons_" + hero)) << hero;
}

void playAndLeave(GameDriver& game) {
    game.startMatch({"One on One"});
    game.leaveMatch();
    game.goToMenu();
}

TEST(Editions, TheFreeOneAdvertisesWhereItCan) {
    GameDriver game({.isPaid = false, .supportsAds = true});
    playAndLeave(game);
    // The order matters: the service is created and opened, and all three placements are loaded
    // ahead, before the first is shown. The menu's is shown at the start and again on the return;
    // the one for the pause is loaded but not shown on this route.
    EXPECT_THAT(game.host.adService().calls,
                ElementsAre(std::string("create ") + torvane::AD_TOKEN + ' ' + torvane::AD_SECRET, "opened",
                            "preload main_menu", "preload pause_menu", "preload level_complete", "show main_menu",
                            "show level_complete", "show main_menu"));

    game.host.adService().contentFailed.emit({"main_menu", "No network"});
    EXPECT_THAT(game.console().back(), testing::AllOf(HasSubstr("main_menu"), HasSubstr("No network")));
}

TEST(Editions, NothingIsAskedOfAnUnsupportedServiceOrByThePaidEdition) {
    for (const bool isPaid : {false, true}) {
        // The one flag covers both cases: a free edition without support for advertising, and a
        // paid one that has the support but must not use it.
        GameDriver game({.isPaid = isPaid, .supportsAds = isPaid});
        playAndLeave(game);
        EXPECT_THAT(game.host.adService().calls, IsEmpty());
        // The refusal at launch, and three placements.
        EXPECT_THAT(game.console(), Contains(StartsWith("[AdService]")).Times(isPaid ? 0 : 4));
    }
}

} // namespace
} // namespace harness
