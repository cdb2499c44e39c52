#pragma once

#include "engine/desk/screens/BaseScreen.h"
#include "platform/display/Image.h"
#include "platform/ui/Button.h"

namespace torvane {

/// The title screen: the title picture between three small buttons and the tall one that leads to battle.
class MenuScreen final : public engine::BaseScreen {
public:
    using BaseScreen::BaseScreen;

    const std::shared_ptr<platform::Button> btnInstruction = std::make_shared<platform::Button>();
    const std::shared_ptr<platform::Button> btnSetting = std::make_shared<platform::Button>();
    const std::shared_ptr<platform::Button> btnReport = std::make_shared<platform::Button>();
    const std::shared_ptr<platform::Button> btnNext = std::make_shared<platform::Button>();

private:
    void initialize() override;
    void draw() override;

    std::shared_ptr<platform::Image> imgTitle;
};

} // namespace torvane
