#pragma once

#include "engine/desk/screens/InstructionScreen.h"
#include "platform/display/TextureAtlas.h"

namespace torvane {

/// The tutorial of the layout in which each half of the screen acts towards its own side, and tilt jumps.
class InstinctiveInstructionScreen final : public engine::InstructionScreen {
public:
    using InstructionScreen::InstructionScreen;

private:
    void initialize() override;

    static constexpr std::string_view instructionPNG = "atlases/instructions.png";
    static constexpr std::string_view instructionXML = "atlases/instructions.xml";

    const platform::TextureAtlas instruction =
        platform::TextureAtlas::fromFiles(instructionPNG, instructionXML, 1, platform::Upload::WhenFirstDrawn);
};

} // namespace torvane
