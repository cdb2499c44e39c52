#include "harness/GameDriver.h"
#include "platform/display/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/popup/PickerList.h"
#include "platform/ui/scroll/ListRow.h"
#include "torvane/Torvane.h"
#include "torvane/ui/ArenaPreview.h"
#include "torvane/ui/NoThemePickerList.h"

#include <gmock/gmock.h>

#include <optional>
#include <span>

// What the controls show once something has been chosen: the pickers' portraits, the arena list and its preview, the
// settings rows. The other journeys read the match that the choices build; these read the screens themselves.
namespace harness {
namespace {

using platform::ListRow;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// The name of an interface picture; empty for a blank picture or one of another atlas.
std::string pictureName(const platform::Texture& texture) {
    for (const auto& [name, picture] : torvane::Torvane::UI_TEXTURES->pictures())
        if (picture.texture == texture)
            return name;
    return {};
}

/// What a control shows a player, in the order of drawing: its texts, and the interface pictures that take up room.
std::string shownBy(const platform::Container& control) {
    std::string shown;
    const auto add = [&shown](const std::string& part) { shown += (shown.empty() ? "" : " ") + part; };
    for (const platform::DisplayObject* object : visibleObjects()) {
        if (!control.contains(*object))
            continue;
        if (const auto* label = dynamic_cast<const platform::Label*>(object); label && !label->isEmpty())
            add('"' + label->text() + '"');
        const auto* image = dynamic_cast<const platform::Image*>(object);
        const platform::Rectangle bounds = boundsOnStage(*object);
        if (image && bounds.width > 0 && bounds.height > 0 && !pictureName(image->texture()).empty())
            add(pictureName(image->texture()));
    }
    return shown;
}

std::vector<std::string> shownBySelectedRows() {
    std::vector<std::string> shown;
    for (const ListRow* row : findAll<ListRow>())
        if (row->isSelected())
            shown.push_back(shownBy(*row));
    return shown;
}

/// The heroes of an edition, in the order of its pickers' lists.
struct HeroesOffered {
    bool isPaid;
    std::vector<std::string_view> heroes;
};

const HeroesOffered EDITIONS[] = {
    {true, {"Sin", "Lord", "Grave", "Faith", "Core", "Eternal", "Random", "None"}},
    {false, {"Sin", "Lord", "Faith", "Core", "Random", "None"}},
};

/// A hero picker's button shows the portrait alone; its list also shows the skills.
std::string portrait(std::string_view hero) {
    return "UICharIcons_" + std::string(hero);
}

std::string listedHero(std::string_view hero) {
    const bool hasSkills = hero != "Random" && hero != "None";
    return portrait(hero) + (hasSkills ? " UISkills_" + std::string(hero) : "");
}

std::vector<std::string> portraits(std::span<const std::string_view> heroes) {
    std::vector<std::string> shown;
    for (const std::string_view hero : heroes)
        shown.push_back(portrait(hero));
    return shown;
}

/// Slot by slot, on the players' tab.
std::vector<std::string> shownByPickers(GameDriver& game) {
    game.tapPicture("UIIcons_Characters");
    std::vector<std::string> shown;
    for (const torvane::NoThemePickerList* picker : findAll<torvane::NoThemePickerList>())
        shown.push_back(shownBy(*picker));
    return shown;
}

TEST(ShownChoices, EachPickerShowsThePortraitOfItsOwnChoiceAndItsListMarksIt) {
    for (const auto& [isPaid, heroes] : EDITIONS) {
        SCOPED_TRACE(isPaid ? "paid" : "free");
        GameDriver game({.isPaid = isPaid});
        game.openSetUp("Lonely Heroes");
        std::vector<std::string_view> chosen{"Sin", "Random", "Random", "Random"};
        EXPECT_THAT(shownByPickers(game), ElementsAreArray(portraits(chosen)));

        // The human's picker stands beside the wiki button; a computer's is the row's whole accessory.
        for (const int slot : {0, 2}) {
            for (const std::string_view hero : heroes) {
                SCOPED_TRACE(std::string(hero) + " in slot " + std::to_string(slot));
                game.chooseHero(slot, hero);
                chosen[slot] = hero;
                EXPECT_THAT(shownByPickers(game), ElementsAreArray(portraits(chosen)));
                game.openHeroPicker(slot);
                EXPECT_THAT(shownBySelectedRows(), ElementsAre(listedHero(hero)));
                game.tapPicture(portrait(hero));
                EXPECT_THAT(shownByPickers(game), ElementsAreArray(portraits(chosen))) << "chosen again";
            }
        }
    }
}

TEST(ShownChoices, ThePickersShowTheHeroesLastPlayedWhenTheScreenComesBack) {
    GameDriver game;
    const std::vector<std::string_view> played{"Eternal", "None", "Random", "Grave"};
    game.startMatch({"Team Battle 2-2", played});
    game.leaveMatch();
    EXPECT_THAT(shownByPickers(game), ElementsAreArray(portraits(played))) << "after the match";

    game.chooseHero(0, "Lord");
    game.chooseHero(3, "Faith");
    game.tapText("Wait");
    game.tapText("Team Battle 2-2");
    EXPECT_THAT(shownByPickers(game), ElementsAreArray(portraits(played))) << "after waiting";
    game.openHeroPicker(3);
    EXPECT_THAT(shownBySelectedRows(), ElementsAre(listedHero("Grave")));
}

/// An arena's row and the preview that it gives; Random's preview is blank.
struct ArenaShown {
    std::string_view label;
    std::string_view preview;
};

std::vector<std::string> shownByArenaTab(GameDriver& game) {
    game.tapPicture("UIIcons_Map");
    std::vector<std::string> shown = shownBySelectedRows();
    shown.push_back(shownBy(*findAll<torvane::ArenaPreview>().at(0)));
    return shown;
}

std::vector<std::string> expectedOf(const ArenaShown& arena) {
    return {'"' + std::string(arena.label) + '"', std::string(arena.preview)};
}

TEST(ShownChoices, TheArenaListMarksTheChosenArenaAndThePreviewFollowsItAcrossShowings) {
    constexpr ArenaShown JUNGLE{"Mystic Jungle", "MapPreview_Jungle"};
    constexpr ArenaShown RANDOM{"Random", ""};
    // The paid list starts on Random, and ends here on an arena that is neither its first nor its last.
    const std::tuple<bool, ArenaShown, std::vector<ArenaShown>> CASES[] = {
        {true,
         RANDOM,
         {{"Planet KA-52U", "MapPreview_Space"}, RANDOM, JUNGLE, {"Dimension-T", "MapPreview_DimensionT"}}},
        {false, JUNGLE, {JUNGLE}},
    };
    for (const auto& [isPaid, first, arenas] : CASES) {
        SCOPED_TRACE(isPaid ? "paid" : "free");
        GameDriver game({.isPaid = isPaid});
        game.openSetUp("One on One");
        EXPECT_EQ(shownByArenaTab(game), expectedOf(first)) << "first showing";
        for (const ArenaShown& arena : arenas) {
            game.chooseArena(arena.label);
            EXPECT_EQ(shownByArenaTab(game), expectedOf(arena));
        }

        game.tapText("Wait");
        game.tapText("One on One");
        EXPECT_EQ(shownByArenaTab(game), expectedOf(arenas.back())) << "after waiting";
        game.startMatch({"One on One"});
        game.leaveMatch();
        EXPECT_EQ(shownByArenaTab(game), expectedOf(arenas.back())) << "after a match";
    }
}

/// The rows of the settings screen, each with the value that it shows.
std::vector<std::string> shownBySettingsRows() {
    std::vector<std::string> shown;
    for (const ListRow* row : findAll<ListRow>())
        shown.push_back(shownBy(*row));
    return shown;
}

void typeName(GameDriver& game, std::string_view name) {
    const std::vector<platform::TextInput*> fields = findAll<platform::TextInput>();
    const ListRow& nameRow = *findAll<ListRow>().at(0);
    const auto field =
        std::ranges::find_if(fields, [&](const platform::TextInput* each) { return nameRow.contains(*each); });
    game.tap(**field);
    game.host.keyDown(platform::keyboard::END);
    for (std::size_t letter = (*field)->text().size(); letter > 0; --letter)
        game.host.keyDown(platform::keyboard::BACKSPACE);
    if (!name.empty())
        game.host.type(name);
}

/// Changes made on the settings screen, how it is left, and what its rows and the human's row of a set-up screen show
/// at the next showing.
struct SettingsVisit {
    std::optional<std::string_view> name;
    int frameRateSteps = 0;
    std::string_view layout;
    std::string_view leaveBy;
    std::string_view shownName;
    std::string_view shownFrameRate;
    std::string_view shownLayout;
};

TEST(ShownChoices, TheSettingsRowsShowWhatWasSavedAndNothingElse) {
    constexpr SettingsVisit VISITS[] = {
        {{}, 0, {}, "Back", "Your Name", "40", "Instinctive"},
        {"Ada", 1, "Traditional", "Save", "Ada", "45", "Traditional"},
        {"Bo", -3, "Instinctive", "Back", "Ada", "45", "Traditional"},
        {"", -2, "Instinctive", "Save", "Your Name", "35", "Instinctive"},
        {"Cy", 2, "Traditional", "Back", "Your Name", "35", "Instinctive"},
    };
    GameDriver game;
    for (int visit = 0; const SettingsVisit& each : VISITS) {
        SCOPED_TRACE("visit " + std::to_string(++visit));
        game.goToMenu();
        game.tapPicture("UIIcons_Setting");
        if (each.name)
            typeName(game, *each.name);
        for (int step = 0; step < std::abs(each.frameRateSteps); ++step)
            game.tapText(each.frameRateSteps > 0 ? "+" : "-");
        if (!each.layout.empty()) {
            game.tap(*findAll<platform::PickerList>().at(0));
            game.tapText(each.layout);
        }
        game.tapText(each.leaveBy);

        game.tapPicture("UIIcons_Setting");
        EXPECT_THAT(shownBySettingsRows(),
                    ElementsAre("\"Your Name\" \"" + std::string(each.shownName) + '"',
                                "\"Frame Rate\" \"-\" \"" + std::string(each.shownFrameRate) + "\" \"+\"",
                                "\"Controllor Type\" \"" + std::string(each.shownLayout) + '"'));
        game.openSetUp("Practice");
        game.tapPicture("UIIcons_Characters");
        EXPECT_EQ(shownBy(*findAll<ListRow>().at(0)),
                  '"' + std::string(each.shownName) + "\" UIIcons_Instruction UICharIcons_Sin")
            << "the human's row";
    }
}

} // namespace
} // namespace harness
