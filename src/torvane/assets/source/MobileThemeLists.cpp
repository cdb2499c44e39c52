// The theme's lists, pickers and scrolling texts.

#include "platform/runtime/Runtime.h"
#include "platform/ui/Device.h"
#include "platform/ui/popup/Callout.h"
#include "platform/ui/popup/PickerList.h"
#include "platform/ui/scroll/GroupedList.h"
#include "platform/ui/scroll/PagedList.h"
#include "platform/ui/scroll/ScrollText.h"
#include "torvane/assets/source/MobileTheme.h"

namespace torvane {

using namespace platform;

namespace {

// Takes the common base Scroller, so one function can be registered for three kinds of list. It
// uses nothing of the theme and can stay outside the class.
void styleList(Scroller& list) {
    list.setBackground(Skin::fill(BLACK, 0.5));
}

} // namespace

// The caller chooses the skins because plain rows and picker rows show selection differently. The
// click is given after the style is assigned, as the assignment would erase it.
void MobileTheme::styleRow(ListRow& row, StateSkins skins) const {
    row.editStyle() = {.skins = std::move(skins), .align = Align::Start, .gap = 10 * scale};
    row.setPadding(padding(11, 16));
    row.setMinSize(square(TOUCH));
    row.setPictureScale(scale);
    styleText(row.labelPart());
    giveClick(row);
}

void MobileTheme::registerLists() {
    setStyler<List>(styleList);
    setStyler<PagedList>(styleList);
    setStyler<GroupedList>(styleList);
    setStyler<GroupedList>(GroupedList::INSET_STYLE, [this](GroupedList& list) {
        styleList(list);
        list.content().setPadding(padding(4, 4));
    });
    setStyler<ListRow>([this](ListRow& row) {
        styleRow(row, {.up = skin("item-up"), .down = skin("item-down"), .selected = skin("item-selected")});
    });

    const auto registerCaption = [this](std::string_view style, const Skin& background, Color color, double height) {
        // Copies the background, colour and height, since the styler runs long after the arguments
        // are gone. The font is read through the theme when a caption is styled, whereas the
        // colour was fixed at registration.
        setStyler<Label>(style, [=, this](Label& caption) {
            caption.setBackground(background);
            caption.setTextFormat({_primary.font, color});
            caption.setPadding(padding(6, 24));
            caption.setMinSize(size(0, height));
        });
    };
    registerCaption(GroupedList::HEADER_STYLE, Skin::fill(0xEEEEEE), _primary.color, SMALL);
    registerCaption(GroupedList::INSET_HEADER_STYLE, Skin::gradient(0xA5380E, BLACK), 0xFFEC90, 33);

    setStyler<ScrollBar>([this](ScrollBar& thumb) {
        thumb.setBackground(skin("scroll-thumb"));
        thumb.setMinSize(square(8));
        thumb.setMinTouchSize(12 * scale);
    });
    setStyler<ScrollText>([this](ScrollText& text) {
        text.labelPart().setTextFormat(_scrollingText);
        text.content().setPadding({32 * scale, 36 * scale, 32 * scale, 32 * scale});
    });
}

void MobileTheme::registerPickers() {
    // Asked once and copied into both stylers below, so that the picker and its list agree on
    // whether there is a callout.
    const bool hasRoomForCallout = isTablet(runtime().device());
    setStyler<PickerList>([=, this](PickerList& picker) {
        // These names lead the picker's parts to the stylers registered further down for its
        // button, its list and its rows. A name changed here without its styler would lose the
        // look.
        picker.button().setStyleName(PickerList::BUTTON_STYLE);
        picker.internalList().setStyleName(List::PICKER_STYLE);
        picker.internalList().setRowStyleName(ListRow::PICKER_STYLE);
        if (hasRoomForCallout)
            picker.openInCallout();
        else
            picker.openCentered(padding(16, 16));
    });
    setStyler<List>(List::PICKER_STYLE, [=, this](List& list) {
        list.content().setLayout(
            {.direction = Direction::Vertical, .align = Align::Stretch, .distribution = Align::End});
        // In a callout the list needs limits of its own: at least 560 wide and at most 528 high,
        // before any scaling. The popup background then comes from the Callout styler, while a
        // centred list has to draw it itself.
        if (hasRoomForCallout) {
            list.setMinSize(size(560, 0));
            list.setMaxSize(size(Control::UNLIMITED, 528));
        } else {
            list.setBackground(skin("popup"));
            list.setPadding(padding(4, 4));
        }
    });
    setStyler<Button>(PickerList::BUTTON_STYLE, [this](Button& button) {
        styleButton(button, standardSkins());
        // Set after styleButton, which replaces the whole style and would wipe out the arrow and
        // the alignment.
        button.editStyle().marks = {.up = skin("picker-arrow")};
        button.editStyle().align = Align::Start;
    });
    setStyler<ListRow>(ListRow::PICKER_STYLE, [this](ListRow& row) {
        styleRow(row, {.up = skin("item-up"), .down = skin("item-down")});
        // A chosen row is told by its check mark, so no selected skin is passed to styleRow. The
        // mark has to be added after that call.
        row.editStyle().marks = {.selected = skin("picker-check")};
    });
    setStyler<Callout>([this](Callout& callout) {
        callout.setBackground(skin("popup"));
        callout.setMinSize(square(20));
        callout.setPadding(padding(12, 12));
        callout.setStyle({.topArrow = skin("callout-arrow-top"),
                          .bottomArrow = skin("callout-arrow-bottom"),
                          .leftArrow = skin("callout-arrow-left"),
                          .rightArrow = skin("callout-arrow-right"),
                          .arrowOverlap = 8 * scale,
                          .stageMargin = 16 * scale});
    });
}

} // namespace torvane
