#pragma once

#include "engine/desk/screens/InstructionScreen.h"
#include "platform/display/TextureAtlas.h"

namespace torvane {

/// The tutorial of the layout with a stick and buttons.
class TraditionInstructionScreen final : public engine::InstructionScreen {
public:
    using InstructionScreen::InstructionScreen;

private:
    void initialize() override;

    const platform::TextureAtlas instruction =
        platform::TextureAtlas::fromAsset("traditionalInstructions", 1, platform::Upload::WhenFirstDrawn);
};

} // namespace torvane
