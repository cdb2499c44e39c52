/*
 * Keeps the tabs and the selected index in step: taps and outside calls both go through
 * setSelectedIndex().
 */
#include "platform/ui/TabBar.h"

#include "platform/base/Error.h"

namespace platform {

Button& TabBar::addTab(std::string_view label) {
    const int index = static_cast<int>(_tabs.size());
    const auto tab = _tabs.emplace_back(std::make_shared<Button>(label));
    tab->setStyleName(TAB_STYLE);
    // `_selectedIndex` starts at 0, so the first tab added is selected here, without a CHANGE
    // event.
    tab->setSelected(index == _selectedIndex);
    tab->onTriggered([this, index] { setSelectedIndex(index); });
    return *addChild(tab);
}

void TabBar::setSelectedIndex(int index) {
    // While the bar is empty even 0 throws.
    if (index < 0 || index >= std::ssize(_tabs))
        throw Error(std::to_string(index), "The bar has no such tab.");
    if (index == _selectedIndex)
        return;
    // The new index is stored before the old tab is deselected, so CHANGE listeners read the new
    // one.
    _tabs[std::exchange(_selectedIndex, index)]->setSelected(false);
    _tabs[index]->setSelected(true);
    dispatchEventWith(Event::CHANGE);
}

} // namespace platform
