#pragma once

#include "platform/ui/Control.h"

namespace platform {

struct Layout {
    Direction direction = Direction::Horizontal;
    double gap = 0;
    /// Across the direction.
    Align align = Align::Start;
    /// Along the direction, where there is room to spare. `Stretch` gives every child an equal share.
    Align distribution = Align::Start;

    friend bool operator==(const Layout&, const Layout&) = default;
};

/// Sets its children in a row or in a column.
class LayoutGroup : public Control {
public:
    static constexpr std::string_view TOOLBAR_STYLE = "toolbar";

    explicit LayoutGroup(const Layout& layout = {});

    const Layout& layout() const { return _layout; }
    void setLayout(const Layout& layout) { change(_layout, layout); }
    void setGap(double gap) { change(_layout.gap, gap); }

protected:
    Size measure() const override;
    void draw() override;

private:
    double allGaps() const { return _layout.gap * std::max(0, numChildren() - 1); }

    Layout _layout;
};

} // namespace platform
