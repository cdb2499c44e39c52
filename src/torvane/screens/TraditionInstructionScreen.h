/*
 * Declares the tutorial for the stick and buttons, which holds the atlas that its pages take their
 * textures from.
 */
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

    static constexpr std::string_view instructionPNG = "atlases/traditionalInstructions.png";
    static constexpr std::string_view instructionXML = "atlases/traditionalInstructions.xml";

    // Created with the screen, while the upload of the picture waits until it is first drawn.
    const platform::TextureAtlas instruction =
        platform::TextureAtlas::fromFiles(instructionPNG, instructionXML, 1, platform::Upload::WhenFirstDrawn);
};

} // namespace torvane
