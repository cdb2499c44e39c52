#include "harness/Devices.h"
#include "harness/GameDriver.h"
#include "platform/display/Image.h"
#include "platform/ui/ButtonGroup.h"
#include "platform/ui/Header.h"
#include "platform/ui/NumericStepper.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/scroll/GroupedList.h"
#include "platform/ui/scroll/ListRow.h"
#include "platform/ui/scroll/PagedList.h"
#include "platform/ui/scroll/ScrollText.h"
#include "torvane/ui/ArenaPreview.h"
#include "torvane/ui/InterfaceImage.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <type_traits>

// Where each control of each screen stands and how large it is, on the smallest phone and on the largest tablet. The
// other journeys find controls wherever they are; these hold every control that a screen places by number to its place.
namespace harness {
namespace {

using platform::Button;
using platform::DisplayObject;
using platform::Rectangle;
using platform::Size;

/// For a side of a rectangle that the screen leaves to the theme or to what the control holds.
constexpr double ANY = std::numeric_limits<double>::quiet_NaN();

/// The theme's headers: 88 at its interface scale of 1.5, which holds the 40-high buttons and their padding of 14.
constexpr double HEADER = 88.0 * 2 / 3;
/// A header's buttons on every screen but the game's.
constexpr Size HEADER_BUTTON{150, 40};
/// The results header holds a button of the theme's height, 66, with the header's padding of 14 above and below.
constexpr double RESULTS_HEADER = (66.0 + 2 * 14) * 2 / 3;

/// One or more controls of the screen that is showing, in the order of drawing.
using Finder = std::function<std::vector<const DisplayObject*>()>;

/// Controls and the rectangle on the stage that each must take.
struct Place {
    std::string_view control;
    Finder find;
    std::function<Rectangle(Size stage, const DisplayObject& control)> expected;
    /// Within which each side must lie: a place "at whole numbers" may be up to one unit off the exact one.
    double tolerance = 1e-3;
};

/// A screen in one state, the way to it from the menu, and the places of its controls.
struct ScreenPlaces {
    std::string_view screen;
    bool isPaid = true;
    std::function<void(GameDriver&)> open;
    std::vector<Place> places;
};

template <typename Type>
const Type& enclosing(const DisplayObject& object) {
    for (const DisplayObject* around = &object; around; around = around->parent())
        if (const auto* found = dynamic_cast<const Type*>(around))
            return *found;
    throw std::logic_error("Nothing of that kind holds it");
}

Finder buttonWithText(std::string_view text) {
    return [text] { return std::vector<const DisplayObject*>{&enclosing<Button>(findText(text))}; };
}

Finder buttonWithPicture(std::string_view picture) {
    return [picture] { return std::vector<const DisplayObject*>{&enclosing<Button>(findPicture(picture))}; };
}

Finder picture(std::string_view name) {
    return [name] { return std::vector<const DisplayObject*>{&findPicture(name)}; };
}

/// Every visible control of the type, or only those inside the first visible control of the second type.
template <typename Type, typename Within = void>
Finder every() {
    return [] {
        std::vector<const DisplayObject*> found;
        for (const Type* control : findAll<Type>())
            if constexpr (std::is_void_v<Within>)
                found.push_back(control);
            else if (findAll<Within>().at(0)->contains(*control))
                found.push_back(control);
        return found;
    };
}

template <typename Type>
Finder first() {
    return [] { return std::vector<const DisplayObject*>{findAll<Type>().at(0)}; };
}

/// For the places that depend on the stage alone.
auto onStage(std::function<Rectangle(Size)> rectangle) {
    return [rectangle](Size stage, const DisplayObject&) { return rectangle(stage); };
}

/// For the controls whose size alone is fixed.
auto sized(double width, double height) {
    return onStage([width, height](Size) { return Rectangle{ANY, ANY, width, height}; });
}

Size sizeOf(const platform::Texture& texture) {
    return {texture.width(), texture.height()};
}

std::string describe(const Rectangle& rectangle) {
    std::ostringstream text;
    text << "{" << rectangle.x << ", " << rectangle.y << ", " << rectangle.width << ", " << rectangle.height << "}";
    return text.str();
}

testing::AssertionResult takes(const DisplayObject& control, const Rectangle& expected, double tolerance) {
    const Rectangle actual = boundsOnStage(control);
    const double sides[][2] = {{actual.x, expected.x},
                               {actual.y, expected.y},
                               {actual.width, expected.width},
                               {actual.height, expected.height}};
    for (const auto& [is, shouldBe] : sides)
        if (!std::isnan(shouldBe) && std::abs(is - shouldBe) > tolerance)
            return testing::AssertionFailure() << "takes " << describe(actual) << ", not " << describe(expected);
    return testing::AssertionSuccess();
}

// The screens' own numbers, worked out for a stage.

Place header() {
    return {"header", first<platform::Header>(), onStage([](Size stage) {
                return Rectangle{0, 0, stage.width, HEADER};
            })};
}

Place headerButton(std::string_view text) {
    return {text, buttonWithText(text), sized(HEADER_BUTTON.width, HEADER_BUTTON.height)};
}

/// The menu's column of three small buttons, 50 wide and 10 apart, 12.5 from the edge, centred at a whole number.
constexpr double MENU_SIDE = 50;
constexpr double MENU_MARGIN = MENU_SIDE / 4;
constexpr double MENU_STACK = 3 * MENU_SIDE + 2 * 10;

double menuTop(Size stage) {
    return std::trunc((stage.height - MENU_STACK) / 2);
}

Place menuButton(std::string_view icon, int fromTop) {
    return {icon, buttonWithPicture(icon), onStage([fromTop](Size stage) {
                return Rectangle{MENU_MARGIN, menuTop(stage) + fromTop * (MENU_SIDE + 10), MENU_SIDE, MENU_SIDE};
            })};
}

Rectangle menuTitle(Size stage, const DisplayObject& title) {
    const Size own = sizeOf(dynamic_cast<const platform::Image&>(title).texture());
    const double between = stage.width - 2 * (MENU_MARGIN + MENU_SIDE);
    const double scale = std::min(between / own.width, stage.height / own.height);
    const Size shown{own.width * scale, own.height * scale};
    return {(stage.width - shown.width) / 2, (stage.height - shown.height) / 2, shown.width, shown.height};
}

ScreenPlaces menu() {
    return {"MENU",
            true,
            [](GameDriver&) {},
            {menuButton("UIIcons_Instruction", 0),
             menuButton("UIIcons_Setting", 1),
             menuButton("UIIcons_Report", 2),
             {"tall button", buttonWithPicture("UIIcons2_Stop"), onStage([](Size stage) {
                  return Rectangle{stage.width - MENU_MARGIN - MENU_SIDE, menuTop(stage), MENU_SIDE, MENU_STACK};
              })},
             {"title", picture("UITitle_Title"), menuTitle, 1}}};
}

/// A chooser of `buttons` mode buttons: half the stage wide, 40 for each and 40 more, centred below the header.
ScreenPlaces modeScreen(std::string_view screen, bool isPaid, std::vector<std::string_view> way, int buttons) {
    const double height = 40.0 * (buttons + 1);
    return {
        screen,
        isPaid,
        [way](GameDriver& game) {
            for (const std::string_view step : way)
                game.tap(step.starts_with("UIIcons") ? findPicture(step) : findText(step));
        },
        {header(),
         headerButton("Back"),
         {"button list", first<platform::ButtonGroup>(), onStage([height](Size stage) {
              return Rectangle{stage.width / 4, HEADER + (stage.height - HEADER - height) / 2, stage.width / 2, height};
          })},
         {"each mode button", every<Button, platform::ButtonGroup>(), sized(300, ANY)}}};
}

constexpr double TAB_BAR_HEIGHT = 33;
constexpr double SET_UP_MARGIN = 50;

/// The set-up screen's panels: below the tab bar, down to the bottom, 50 from either side.
Rectangle setUpPanel(Size stage) {
    const double top = HEADER + TAB_BAR_HEIGHT;
    return {SET_UP_MARGIN, top, stage.width - 2 * SET_UP_MARGIN, stage.height - top};
}

Place rowsOf(std::string_view rows, double height) {
    return {rows, every<platform::ListRow>(), sized(ANY, height)};
}

void openTeamBattle(GameDriver& game) {
    game.openSetUp("Team Battle 3-3");
}

ScreenPlaces setUpPlayers() {
    return {"Team Battle 3-3",
            true,
            openTeamBattle,
            {header(),
             headerButton("Wait"),
             headerButton("Fight!"),
             {"tab bar", first<platform::TabBar>(), onStage([](Size stage) {
                  return Rectangle{(stage.width - 225) / 2, HEADER, 225, TAB_BAR_HEIGHT};
              })},
             {"players list", first<platform::GroupedList>(), onStage(setUpPanel)},
             rowsOf("each player's row", 50)}};
}

Rectangle arenaPreview(Size stage) {
    const Rectangle panel = setUpPanel(stage);
    const Size own = sizeOf(torvane::interfaceTexture("MapPreview_Jungle"));
    const double height = panel.width * own.height / own.width;
    return {panel.x, stage.height - height, panel.width, height};
}

ScreenPlaces setUpArenas() {
    return {"Team Battle 3-3, its arenas",
            true,
            [](GameDriver& game) {
                openTeamBattle(game);
                game.chooseArena("Mystic Jungle");
            },
            {{"arena list", first<platform::List>(), onStage([](Size stage) {
                  const Rectangle panel = setUpPanel(stage);
                  return Rectangle{panel.right() - 200, panel.y, 200, panel.height};
              })},
             rowsOf("each arena's row", 50),
             {"preview", first<torvane::ArenaPreview>(), onStage(arenaPreview)}}};
}

ScreenPlaces setUpComingSoon() {
    return {"Team Battle 3-3, its settings",
            true,
            [](GameDriver& game) {
                openTeamBattle(game);
                game.tapPicture("UIIcons_Setting");
            },
            {{"coming-soon text", first<platform::ScrollText>(), onStage(setUpPanel)}}};
}

/// The paid edition's eight heroes in rows of 55, inside a padding of 10, centred with at least 50 above and below.
ScreenPlaces heroPicker() {
    return {"Team Battle 3-3, a hero picker",
            true,
            [](GameDriver& game) {
                openTeamBattle(game);
                game.openHeroPicker(0);
            },
            {{"hero list", first<platform::List>(), onStage([](Size stage) {
                  const double height = std::min(8 * 55.0 + 2 * 10, stage.height - 2 * 50);
                  return Rectangle{ANY, (stage.height - height) / 2, ANY, height};
              })},
             rowsOf("each hero's row", 55)}};
}

ScreenPlaces settings() {
    return {"SETTING",
            true,
            [](GameDriver& game) { game.tapPicture("UIIcons_Setting"); },
            {header(),
             headerButton("Back"),
             headerButton("Save"),
             {"settings list", first<platform::List>(), onStage([](Size stage) {
                  return Rectangle{20, std::trunc(HEADER), stage.width - 40, stage.height - HEADER + 1};
              })},
             {"name input", first<platform::TextInput>(), sized(ANY, 45)},
             {"frame-rate stepper", first<platform::NumericStepper>(), sized(ANY, 45)}}};
}

ScreenPlaces about() {
    return {"REPORT",
            true,
            [](GameDriver& game) { game.tapPicture("UIIcons_Report"); },
            {header(),
             headerButton("Back"),
             headerButton("Got Issues?"),
             {"tab bar", first<platform::TabBar>(), onStage([](Size stage) {
                  return Rectangle{0, HEADER, stage.width, 40};
              })},
             {"text", first<platform::ScrollText>(), onStage([](Size stage) {
                  return Rectangle{0, HEADER + 40, stage.width, stage.height - HEADER - 40};
              })}}};
}

/// A page: the stage less 20 on either side, below the header. Its picture may take the page's width and three
/// quarters of its height, and is centred across it.
Size tutorialPage(Size stage) {
    return {stage.width - 40, stage.height - HEADER};
}

Rectangle tutorialPicture(Size stage, const DisplayObject& picture) {
    const Size own = sizeOf(dynamic_cast<const platform::Image&>(picture).texture());
    const Size page = tutorialPage(stage);
    const double scale = std::min(page.width / own.width, 0.75 * page.height / own.height);
    return {ANY, ANY, own.width * scale, own.height * scale};
}

ScreenPlaces tutorial(std::string_view name) {
    return {name,
            true,
            [name](GameDriver& game) {
                game.tapPicture("UIIcons_Instruction");
                game.tapText(name);
            },
            {header(),
             headerButton("Back"),
             {"pages", first<platform::PagedList>(), onStage([](Size stage) {
                  const Size page = tutorialPage(stage);
                  return Rectangle{20, std::trunc(HEADER), page.width, page.height - 30 + 1};
              })},
             {"page indicator", first<platform::PageIndicator>(), onStage([](Size stage) {
                  return Rectangle{(stage.width - 200) / 2, stage.height - 30, 200, 30};
              })},
             {"each page's picture", every<platform::Image, platform::PagedList>(), tutorialPicture},
             {"the first page's picture, across its page",
              [] { return std::vector<const DisplayObject*>{every<platform::Image, platform::PagedList>()().at(0)}; },
              [](Size stage, const DisplayObject& picture) {
                  Rectangle place = tutorialPicture(stage, picture);
                  place.x = 20 + (tutorialPage(stage).width - place.width) / 2;
                  return place;
              }}}};
}

/// The loading screen's grid of four columns and eight rows: the middle two columns hold the tips and the bar.
ScreenPlaces loading() {
    return {"LOADING",
            true,
            [](GameDriver& game) {
                game.openSetUp("One on One");
                game.tapText("Fight!");
                game.awaitScreen();
            },
            {{"tips", first<platform::ScrollText>(), onStage([](Size stage) {
                  return Rectangle{stage.width / 4, stage.height / 8, stage.width / 2, 5 * stage.height / 8};
              })},
             {"progress bar", first<platform::ProgressBar>(), onStage([](Size stage) {
                  return Rectangle{stage.width / 4, 6 * stage.height / 8, stage.width / 2, stage.height / 8};
              })}}};
}

void startOneOnOne(GameDriver& game) {
    game.startMatch({"One on One"});
}

ScreenPlaces fight() {
    return {"GAME",
            true,
            startOneOnOne,
            {{"pause picture", picture("UIIcons_ShowMenu"), [](Size stage, const DisplayObject& pause) {
                  const Size own = sizeOf(dynamic_cast<const platform::Image&>(pause).texture());
                  return Rectangle{stage.width - own.width - 20, 20, own.width, own.height};
              }}}};
}

/// Two buttons, "Continue!" and "Surrender...": 300 wide and 40 for each and 40 more, in the middle of the stage.
ScreenPlaces pause() {
    return {"GAME, paused",
            true,
            [](GameDriver& game) {
                startOneOnOne(game);
                game.pause();
            },
            {{"pop-up", first<platform::ButtonGroup>(), onStage([](Size stage) {
                  return Rectangle{(stage.width - 300) / 2, (stage.height - 120) / 2, 300, 120};
              })}}};
}

ScreenPlaces results() {
    return {"GAME, results",
            true,
            [](GameDriver& game) {
                startOneOnOne(game);
                game.surrender();
            },
            {{"header", first<platform::Header>(), onStage([](Size stage) {
                  return Rectangle{0, 0, stage.width, RESULTS_HEADER};
              })},
             {"Next Battle", buttonWithText("Next Battle"), sized(175, ANY)},
             {"results list", first<platform::List>(), onStage([](Size stage) {
                  return Rectangle{30, RESULTS_HEADER, stage.width - 60, stage.height - RESULTS_HEADER};
              })}}};
}

std::vector<ScreenPlaces> everyScreen() {
    return {menu(),
            modeScreen("Controllor Guide", true, {"UIIcons_Instruction"}, 2),
            modeScreen("Battle Mode", true, {"UIIcons2_Stop"}, 3),
            modeScreen("Battle Mode", false, {"UIIcons2_Stop"}, 2),
            modeScreen("Beginner", true, {"UIIcons2_Stop", "Beginner"}, 2),
            modeScreen("Battlefield", true, {"UIIcons2_Stop", "Battlefield"}, 2),
            modeScreen("Chaotic", true, {"UIIcons2_Stop", "Chaotic"}, 3),
            setUpPlayers(),
            setUpArenas(),
            setUpComingSoon(),
            heroPicker(),
            settings(),
            about(),
            tutorial("Instinctive"),
            tutorial("Traditional"),
            loading(),
            fight(),
            pause(),
            results()};
}

TEST(Layout, EachControlTakesItsScreensPlaceOnTheSmallestPhoneAndTheLargestTablet) {
    for (const Device& device : {DEVICES[0], std::end(DEVICES)[-1]}) {
        for (const ScreenPlaces& screen : everyScreen()) {
            SCOPED_TRACE(std::string(device.name) + ", " + std::string(screen.screen) +
                         (screen.isPaid ? "" : ", free edition"));
            GameDriver game({.isPaid = screen.isPaid, .host = {.device = device.facts}});
            screen.open(game);
            const Size stage = game.stageSize();
            for (const Place& place : screen.places) {
                const std::vector<const DisplayObject*> controls = place.find();
                ASSERT_FALSE(controls.empty()) << place.control;
                for (const DisplayObject* control : controls)
                    EXPECT_TRUE(takes(*control, place.expected(stage, *control), place.tolerance)) << place.control;
            }
        }
    }
}

} // namespace
} // namespace harness
