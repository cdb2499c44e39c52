#pragma once

#include "engine/desk/screens/BaseScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonGroup.h"
#include "platform/ui/Header.h"

namespace torvane {

/// A chooser: a column of large buttons under a header that bears the screen's name.
class GameModeScreen final : public engine::BaseScreen {
public:
    using BaseScreen::BaseScreen;

    /// One button each, made when the screen is first shown.
    std::vector<std::string> modeLabels1;
    const std::shared_ptr<platform::Button> btnPrev = std::make_shared<platform::Button>("Back");
    /// Dispatches an event whose type is the label of the button that was pressed.
    const std::shared_ptr<platform::ButtonGroup> btnModes1 = std::make_shared<platform::ButtonGroup>();

private:
    void initialize() override;
    void draw() override;

    const std::shared_ptr<platform::Header> _header = std::make_shared<platform::Header>();
};

} // namespace torvane
