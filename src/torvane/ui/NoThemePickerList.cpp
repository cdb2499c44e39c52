/*
 * Sets up a hero picker whose button and popup list carry their own styles. The entries become
 * list items in the same order, so the selected index also finds the entry, and a change of
 * selection puts that hero's portrait on the button.
 */
#include "torvane/ui/NoThemePickerList.h"

#include "torvane/Torvane.h"
#include "torvane/assets/source/MobileTheme.h"

namespace torvane {

using platform::ListRow;
using platform::Padding;
using platform::Skin;

namespace {

void styleRow(ListRow& row) {
    const Skin selected = Skin::fill(0xA6937C);
    row.editStyle().skins = {.up = Skin::fill(platform::WHITE, 0x44 / 255.0), .selected = selected};
    row.editStyle().gap = 5;
    row.setHeight(55);
    row.setAccessoryOffset({0, 7});
    // The portraits and the skill charts are drawn for this row, pixel for pixel.
    row.setPictureScale(1);
}

} // namespace

NoThemePickerList::NoThemePickerList(std::span<const HeroEntry> heroes, int selectedIndex) : _heroes(heroes) {
    std::vector<platform::ListItem> items;
    for (const HeroEntry& hero : heroes)
        items.push_back({.icon = hero.thumbnail, .accessory = hero.skills});
    setItems(items);
    setSelectedIndex(selectedIndex);
    // Added after the first selection, so the portrait of the starting index needs the direct call
    // below.
    addEventListener(platform::Event::CHANGE, [this] { showPortrait(); }).detach();
    showPortrait();

    button().setStyleName(platform::Button::CALL_TO_ACTION_STYLE);
    button().setStyleOverride([this] { button().setPadding(Padding::all(3)); });
    openCentered(Padding::sides(50, 0));
    internalList().setStyleOverride([this] { styleList(); });
    internalList().setRowStyleName({});
    internalList().setRowStyleOverride(styleRow);
}

void NoThemePickerList::styleList() {
    platform::List& list = internalList();
    // The theme's list style goes on first, because the lines below replace parts of it and would
    // be overwritten if it came last.
    Torvane::THEME->styler<platform::List>()(list);
    list.setBackground(Skin::fill(0x59493F));
    list.setPadding(Padding::all(10));
    list.setScrollBarMode(platform::ScrollBarMode::Fixed);
}

} // namespace torvane
