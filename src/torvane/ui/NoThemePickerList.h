#pragma once

#include "platform/ui/popup/PickerList.h"
#include "torvane/screens/data/HeroEntry.h"

#include <span>

namespace torvane {

/// A hero picker: its button shows a portrait, and its list each hero's skills. The theme styles by exact type, so it
/// leaves this one to style itself.
class NoThemePickerList final : public platform::PickerList {
public:
    /// The entries outlive the picker's use.
    NoThemePickerList(std::span<const HeroEntry> heroes, int selectedIndex);

    const HeroEntry& selectedItem() const { return _heroes[selectedIndex()]; }

private:
    void showPortrait() { button().setIcon(selectedItem().thumbnail); }
    void styleList();

    std::span<const HeroEntry> _heroes;
};

} // namespace torvane
