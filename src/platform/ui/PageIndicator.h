#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/skin/StateSkins.h"

namespace platform {

/// A row of dots, one for each page, with the current one marked. A tap chooses the page of the nearest dot.
class PageIndicator final : public Control {
public:
    PageIndicator() { followFingers(); }

    void setSymbols(StateSkins symbols, double gap);

    int pageCount() const { return _pageCount; }
    void setPageCount(int count) { change(_pageCount, count); }
    int selectedIndex() const { return _selectedIndex; }
    /// Dispatches nothing: `Event::CHANGE` tells only of the player's choices.
    void setSelectedIndex(int index) { _selectedIndex = index; }

    void render(Painter& painter) const override;

private:
    Size measure() const override;
    void fingerLifted(Point point) override;
    double pitch() const { return _symbols.size().width + _gap; }
    double firstDotX() const { return innerArea().center().x - measure().width / 2; }

    StateSkins _symbols;
    double _gap = 0;
    int _pageCount = 0;
    int _selectedIndex = 0;
};

} // namespace platform
