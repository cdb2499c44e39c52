#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {

/// A row of tabs that share its width. One is always selected, at first the first, and `Event::CHANGE` is dispatched
/// when that changes.
class TabBar final : public LayoutGroup {
public:
    static constexpr std::string_view TAB_STYLE = "tab";

    TabBar() : LayoutGroup({.align = Align::Stretch, .distribution = Align::Stretch}) {}

    Button& addTab(std::string_view label = {});
    int selectedIndex() const { return _selectedIndex; }
    /// Throws for an index that is no tab's.
    void setSelectedIndex(int index);

private:
    std::vector<std::shared_ptr<Button>> _tabs;
    int _selectedIndex = 0;
};

} // namespace platform
