#pragma once

#include "engine/desk/screens/BaseGameScreen.h"
#include "platform/display/Image.h"

namespace torvane {

/// The screen on which a match is played.
class GameScreen : public engine::BaseGameScreen {
public:
    using BaseGameScreen::BaseGameScreen;

    const std::shared_ptr<platform::Image> imgPause = std::make_shared<platform::Image>();
};

} // namespace torvane
