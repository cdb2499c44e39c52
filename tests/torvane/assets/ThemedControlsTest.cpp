/*
 * Sends touches, wheel turns and key presses through a headless host and checks how the themed
 * controls answer. Desk holds the host, display, stage and theme together; a test adds a control
 * through add, which also lays it out, then taps or drags it and reads the control's state or the
 * mixer's count of clicks. Layout has to settle before a touch that depends on it, so tap and drag
 * run frames first, while tests that call the host directly rely on add or on their own runFrames.
 */
#include "platform/display/DisplayEngine.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/ui/ButtonGroup.h"
#include "platform/ui/Header.h"
#include "platform/ui/NumericStepper.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/Radio.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/ToggleSwitch.h"
#include "platform/ui/popup/Callout.h"
#include "platform/ui/popup/PickerList.h"
#include "platform/ui/popup/PopUpManager.h"
#include "platform/ui/scroll/PagedList.h"
#include "platform/ui/scroll/ScrollText.h"
#include "torvane/assets/source/MobileTheme.h"

#include <gmock/gmock.h>

namespace torvane {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::EndsWith;

/// The kit under the real theme, on a stage of 640 by 360.
struct Desk {
    // The body runs after all members exist, so the display starts with its stage sized and the
    // theme in place.
    explicit Desk(double dpi = 320) : host({.device = {.dpi = dpi}}) { display.start(); }

    // The local pointer goes away on return, so the reference lasts only as long as something
    // else, normally the stage, holds the control. A test that removes the control must keep its
    // own pointer to use it further.
    template <typename Type, typename... Arguments>
    Type& add(const Rectangle& bounds, Arguments... arguments) {
        const auto control = stage.addChild(std::make_shared<Type>(arguments...));
        control->setBounds(bounds);
        host.runFrames();
        return *control;
    }

    Point centerOf(const DisplayObject& object) const { return object.boundsIn(stage).center(); }

    void tap(const DisplayObject& object) {
        // Frames come before the centre is read, or a control whose content has just changed could
        // be tapped at its old place.
        host.runFrames();
        host.tap(centerOf(object));
    }

    /// Over five frames; then the finger rests for so many seconds before it lifts.
    void drag(Point from, Point by, double rest) {
        host.runFrames();
        host.fingerDown(from);
        // The path is cut into fifths: a drag by -60 moves 12 per frame. With a rest of 0 the
        // finger lifts at full speed and can fling a list; a rest of 0.2 lets that speed die away.
        for (int frame = 1; frame <= 5; ++frame) {
            host.runFrames();
            host.fingerMove(from + by * (frame / 5.0));
        }
        host.runFor(rest);
        host.fingerUp(from + by);
    }

    int clicks() { return host.mixer().countOf("click"); }

    // The order of these members matters, since they are built from top to bottom and destroyed in
    // reverse: the stage is taken from the display, and the theme comes last.
    HeadlessHost host;
    DisplayEngine display{1280, 720};
    // The comma expression sets the size first and then yields the stage to bind to, so no later
    // member meets a stage of another size.
    Stage& stage = (display.stage().setStageSize(640, 360), display.stage());
    MobileTheme theme{nullptr, 1.5};
};

// Each label is the item's index, so a label read back tells which row was chosen.
std::vector<ListItem> numberedItems(int count) {
    std::vector<ListItem> items;
    for (int i = 0; i < count; ++i)
        items.push_back({std::to_string(i)});
    return items;
}

TEST(ThemedControls, SizesFollowTheInterfaceScaleAndAScreensOwnSizeWins) {
    Desk desk;
    EXPECT_EQ(desk.theme.fontSize, 16);
    EXPECT_EQ(desk.theme.inputFontSize, 17);
    // Added without add, which would set bounds and so hide the size that the theme gives.
    const auto bare = desk.stage.addChild(std::make_shared<Button>());
    EXPECT_EQ(bare->size(), (Size{44, 44}));
    bare->setSize(30, 20);
    EXPECT_EQ(bare->size(), (Size{30, 20}));
    // Without a scale the font size is 24, and 24 / 1.5 makes the 16 above.
    EXPECT_EQ(MobileTheme(nullptr).fontSize, 24);
}

TEST(ThemedControls, AButtonFiresOnlyOnReleaseWithinItsTouchArea) {
    Desk desk;
    auto& button = desk.add<Button>({100, 100, 40, 40});
    int fired = 0;
    button.onTriggered([&] { ++fired; });

    desk.host.fingerDown({120, 120});
    EXPECT_TRUE(button.isDown());
    // The skin ends at x = 140, so 200 is well outside; the button comes up while the finger is
    // still down, and the release there counts for nothing.
    desk.host.fingerMove({200, 120});
    EXPECT_FALSE(button.isDown());
    desk.host.fingerUp({200, 120});
    EXPECT_EQ(fired, 0);

    // Five points past the right edge at 140.
    desk.host.tap({145, 120});
    EXPECT_EQ(fired, 1) << "just outside its skin, inside its touch area";
    EXPECT_EQ(desk.clicks(), 1);

    desk.host.fingerDown({120, 120});
    // This pointer keeps the button alive between its removal and its return. Back in the same
    // place it lies under the finger again, so the release would fire it if the press had survived
    // leaving the stage.
    const auto kept = button.shared_from_this();
    button.removeFromParent();
    desk.stage.addChild(kept);
    desk.host.fingerUp({120, 120});
    EXPECT_EQ(fired, 1) << "it left the stage under the finger";
}

TEST(ThemedControls, TabsClickButButtonsOfAGroupDoNot) {
    Desk desk;
    desk.tap(desk.add<ButtonGroup>({0, 0, 200, 60}).addButton("Continue!"));
    EXPECT_EQ(desk.clicks(), 0);

    auto& tabs = desk.add<TabBar>({0, 200, 300, 40});
    const Button& first = tabs.addTab("A");
    // The count of clicks runs on through the test: still 0 after the group's button, it is 1
    // after this tab.
    desk.tap(tabs.addTab("B"));
    EXPECT_EQ(tabs.selectedIndex(), 1);
    EXPECT_FALSE(first.isSelected());
    EXPECT_EQ(desk.clicks(), 1);
}

TEST(ThemedControls, AListFollowsTheFingerGlidesAndStopsAtItsEndsWithoutChoosing) {
    Desk desk;
    auto& list = desk.add<List>({0, 0, 200, 200});
    list.setItems(numberedItems(12));

    desk.drag({100, 150}, {0, -60}, 0.2);
    // A second is enough for a glide to run out, so the exact 60 shows that a rested finger leaves
    // none behind.
    desk.host.runFor(1);
    EXPECT_DOUBLE_EQ(list.scrollPosition(), 60);

    // The finger itself moves the list from 60 to 100; anything beyond that comes from the glide.
    desk.drag({100, 150}, {0, -40}, 0);
    desk.host.runFor(1);
    EXPECT_GT(list.scrollPosition(), 150) << "flung";

    desk.drag({100, 20}, {0, 300}, 0);
    desk.host.runFor(1);
    EXPECT_EQ(list.scrollPosition(), 0);
    desk.host.turnWheel({100, 100}, {0, 99});
    EXPECT_EQ(list.scrollPosition(), list.maxScrollPosition());
    EXPECT_EQ(list.selectedIndex(), List::NONE);

    // The wheel has left the list at its end, where the last of the twelve rows is in view.
    desk.tap(*list.rows().back());
    EXPECT_EQ(list.selectedIndex(), 11);
    list.scrollTo(0);
    desk.tap(*list.rows()[4]);
    EXPECT_EQ(list.selectedIndex(), 11) << "that row is clipped away";
}

TEST(ThemedControls, ASecondFingerFiresNeitherAHiddenRowNorAScrollingOne) {
    Desk desk;
    auto& list = desk.add<List>({0, 0, 200, 200});
    list.setItems(numberedItems(12));
    desk.host.runFrames();

    // The list is hidden between press and release and shown again before the check, so a choice
    // made while it was hidden would still be found.
    desk.host.fingerDown({100, 30});
    list.setVisible(false);
    desk.host.fingerUp({100, 30});
    list.setVisible(true);
    EXPECT_EQ(list.selectedIndex(), List::NONE);

    desk.host.fingerDown({100, 150});
    desk.host.fingerMove({100, 100});
    // The second finger taps a row while the first is scrolling; neither this tap nor the first
    // finger's release may choose.
    desk.host.tap({100, 30}, 1);
    desk.host.runFor(0.2);
    desk.host.fingerUp({100, 100});
    EXPECT_EQ(list.selectedIndex(), List::NONE);

    // The drag has scrolled the list by 50, so y = 30 now shows what lies 80 down its content,
    // which is row 1.
    desk.host.tap({100, 30});
    EXPECT_EQ(list.selectedIndex(), 1);
}

TEST(ThemedControls, APagedListAlwaysComesToRestOnAPage) {
    Desk desk;
    auto& pages = desk.add<PagedList>({0, 0, 400, 200});
    for (int i = 0; i < 3; ++i)
        pages.addPage(std::make_shared<Control>());

    // Pages are 400 wide and rest at 0, 400 and 800. After a rest the nearer page wins: 150 falls
    // back to 0, 250 goes on to 400. Without a rest 30 points are enough to turn a page, and a
    // fling at the last page stays at 800. Every swipe starts where the one before it ended.
    const struct {
        double by, rest, restsAt;
    } swipes[] = {{-150, 0.2, 0}, {-250, 0.2, 400}, {-30, 0, 800}, {-300, 0, 800}, {30, 0, 400}};
    for (const auto& swipe : swipes) {
        desk.drag({350, 100}, {swipe.by, 0}, swipe.rest);
        desk.host.runFor(1);
        EXPECT_DOUBLE_EQ(pages.scrollPosition(), swipe.restsAt) << swipe.by;
    }

    // Four quarters make the whole notch that turns from 400 back to 0. The quarter forwards at
    // the end would show up as 400 if a fraction turned a page.
    for (int i = 0; i < 5; ++i)
        desk.host.turnWheel({100, 100}, {0, -0.25});
    desk.host.turnWheel({100, 100}, {0, 0.25});
    desk.host.runFor(1);
    EXPECT_DOUBLE_EQ(pages.scrollPosition(), 0) << "a page for a whole notch, none for a fraction";

    auto& dots = desk.add<PageIndicator>({0, 300, 200, 30});
    dots.setPageCount(3);
    desk.host.tap({190, 315});
    EXPECT_EQ(dots.selectedIndex(), 2);
}

TEST(ThemedControls, APickerOpensAsItsDeviceLikesAndClosesOnAChoiceOrATouchOutside) {
    for (const bool isOnTablet : {false, true}) {
        // The density alone makes the difference: 1280 by 720 dots have a diagonal of about 11
        // inches at 132 dpi and 4.6 at 320.
        Desk desk(isOnTablet ? 132 : 320);
        int firedBehind = 0;
        auto& behind = desk.add<Button>({0, 0, 44, 44});
        behind.onTriggered([&] { ++firedBehind; });
        auto& picker = desk.add<PickerList>({480, 100, 150, 44});
        picker.setItems(numberedItems(2));

        desk.tap(picker);
        ASSERT_TRUE(picker.isOpen());
        EXPECT_EQ(dynamic_cast<Callout*>(PopUpManager::topPopUp()) != nullptr, isOnTablet);
        const Rectangle shown = PopUpManager::topPopUp()->boundsIn(desk.stage);
        // The picker reaches x = 630 of 640, so a pop-up simply centred on it could run off the
        // stage.
        EXPECT_TRUE(shown.left() > 0 && shown.right() < 640 && shown.top() > 0 && shown.bottom() < 360);

        // The touch that closes the pop-up is used up by it and does not reach the button behind.
        desk.tap(behind);
        EXPECT_FALSE(picker.isOpen());
        EXPECT_EQ(firedBehind, 0);

        desk.tap(picker);
        desk.tap(*picker.internalList().rows()[1]);
        EXPECT_EQ(PopUpManager::topPopUp(), nullptr);
        EXPECT_EQ(picker.button().label(), "1");

        // Removed while open, the picker must take its pop-up along.
        desk.tap(picker);
        picker.removeFromParent();
        EXPECT_EQ(PopUpManager::topPopUp(), nullptr);
    }
}

TEST(ThemedControls, ATextInputEditsByCharacterAndTamesWhatIsPasted) {
    Desk desk;
    auto& input = desk.add<TextInput>({0, 0, 176, 45});
    input.setText("Zoë");
    // Without focus the typing goes nowhere. The tap then puts the caret at the end, Backspace
    // takes the whole ë although it is two bytes, and Delete at the start takes the Z.
    desk.host.type("unheard");
    desk.host.tap({170, 20});
    desk.host.keyDown(keyboard::BACKSPACE);
    desk.host.type("é€");
    desk.host.keyDown(keyboard::HOME);
    desk.host.keyDown(keyboard::DELETE);
    EXPECT_EQ(input.text(), "oé€");

    // The line break is dropped, the tag stays as plain text and the invalid byte turns into
    // U+FFFD. The caret is at the start, so the paste lands before the old text.
    desk.host.textEntry().clipboard = "<b>\n\xFF";
    desk.host.keyDown('V', true);
    EXPECT_EQ(input.text(), "<b>\uFFFDoé€");

    // The limit counts characters: U+FFFD and € take two extra bytes each and é one, which makes
    // five. The final exclamation mark no longer fits, so the text before the caret ends in w.
    desk.host.type(std::string(5000, 'w') + "!");
    desk.host.runFrames();
    EXPECT_EQ(input.text().size(), TextInput::MAX_LENGTH + 5) << "five bytes more than characters";
    EXPECT_THAT(input.labelPart().shownLines().at(0), EndsWith("w")) << "the caret stays in view";

    desk.host.tap({400, 300});
    EXPECT_FALSE(input.hasFocus());
    EXPECT_THAT(input.labelPart().shownLines().at(0), EndsWith("…"));
}

TEST(ThemedControls, ValuesStayInTheirRange) {
    Desk desk;
    auto& stepper = desk.add<NumericStepper>({0, 0, 132, 45});
    stepper.setRange(25, 60, 5);
    stepper.setValue(54);
    // The second increase is held at 60, so one decrease gives 55; without the ceiling the result
    // would be higher.
    desk.tap(stepper.incrementButton());
    desk.tap(stepper.incrementButton());
    desk.tap(stepper.decrementButton());
    EXPECT_EQ(stepper.value(), 55);

    auto& slider = desk.add<Slider>({0, 100, 200, 40});
    // The finger ends at x = 500, far beyond the slider's right edge at 200, and the value stops
    // at its maximum.
    desk.drag({100, 120}, {400, 0}, 0);
    EXPECT_EQ(slider.value(), 1);

    auto& toggle = desk.add<ToggleSwitch>({0, 200, 88, 44});
    desk.tap(toggle);
    EXPECT_TRUE(toggle.isOn());

    // Neither radio is given a group, yet choosing the second clears the first.
    auto& first = desk.add<Radio>({300, 0, 100, 44});
    desk.tap(first);
    desk.tap(desk.add<Radio>({300, 100, 100, 44}));
    EXPECT_FALSE(first.isSelected());
}

TEST(ThemedControls, ATitleGivesWayToTheHeadersButtons) {
    Desk desk;
    auto& header = desk.add<Header>({0, 0, 300, 59});
    const auto back = std::make_shared<Button>("Back");
    // The button takes half of the header's 300, so the title has to be shortened and moved to its
    // right.
    back->setSize(150, 40);
    header.setLeftItem(back);
    header.setTitle("A title that is far too long");
    desk.host.runFrames();
    EXPECT_THAT(header.titlePart().shownLines().at(0), EndsWith("…"));
    EXPECT_GT(header.titlePart().bounds().left(), back->bounds().right());
}

TEST(ThemedControls, ScrollingTextWrapsReadsHtmlAndOpensLinks) {
    Desk desk;
    auto& text = desk.add<ScrollText>({0, 0, 160, 100});
    // The break tag splits the line, the unknown tag stays as text, and the entity in the address
    // is decoded before the page is opened.
    text.setHtml("<a href=\"https://example.org/?a&amp;b\">link</a><br><!> one two three");
    desk.host.runFrames();
    EXPECT_THAT(text.labelPart().shownLines(), ElementsAre("link", "<!> one two", "three"));
    desk.host.tap({30, 30});
    EXPECT_THAT(desk.host.openedPages(), ElementsAre("https://example.org/?a&b"));

    text.scrollTo(999);
    EXPECT_GT(text.scrollPosition(), 0);
    // Plain text keeps its tags as they are, and a new text starts again from the top.
    text.setText("<br>");
    EXPECT_EQ(text.scrollPosition(), 0);
    EXPECT_EQ(text.labelPart().text(), "<br>");
}

} // namespace
} // namespace torvane
