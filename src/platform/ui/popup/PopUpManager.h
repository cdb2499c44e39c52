#pragma once

#include "platform/ui/Control.h"

#include <functional>

namespace platform {

struct PopUpOptions {
    /// Sizes and places the pop-up on the stage, whenever it changes. Without it the pop-up is centred.
    std::function<void(const Rectangle& stage)> place;
    std::function<void()> onTouchOutside;
    /// Without the overlay, what lies behind stays bright; it takes no touches either way.
    bool hasOverlay = true;
};

/// Shows controls above everything else, and lets no touch through to what is behind them. Pop-ups go into the display
/// engine's root, where a theme on the root styles them.
class PopUpManager {
public:
    using OverlayFactory = std::function<std::shared_ptr<DisplayObject>()>;

    /// What it makes is stretched over the stage behind each pop-up.
    static void setOverlayFactory(OverlayFactory factory);

    /// Takes the control from its parent, if it has one.
    static void addPopUp(std::shared_ptr<Control> popUp, PopUpOptions options = {});
    /// Does nothing for a control that is no pop-up.
    static void removePopUp(Control& popUp);
    static bool isPopUp(const Control& control);
    /// Null when none is open.
    static Control* topPopUp();
};

} // namespace platform
