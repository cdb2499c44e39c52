/*
 * Builds a vertical layout whose buttons all carry one style name.
 */
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {

/// A column of buttons that share its height.
class ButtonGroup final : public LayoutGroup {
public:
    static constexpr std::string_view BUTTON_STYLE = "button-group-button";

    ButtonGroup()
        : LayoutGroup({.direction = Direction::Vertical, .align = Align::Stretch, .distribution = Align::Stretch}) {}

    // The style name is set before the button joins the group, so that its first styling on the
    // stage already goes by that name.
    Button& addButton(std::string_view label) {
        const auto button = std::make_shared<Button>(label);
        button->setStyleName(BUTTON_STYLE);
        return *addChild(button);
    }
};

} // namespace platform
