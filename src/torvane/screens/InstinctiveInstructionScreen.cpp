/*
 * Fills the tutorial with seven pages, each pairing a caption with the atlas texture of the same
 * roman numeral.
 */
#include "torvane/screens/InstinctiveInstructionScreen.h"

#include "torvane/ui/InterfaceImage.h"

namespace torvane {

void InstinctiveInstructionScreen::initialize() {
    btnPrev->setIcon(interfaceTexture("UIIcons_Back"));
    addPage("i. There are three touch controls", instruction.getTexture("i"));
    addPage("ii. Touch and hold => Move L / R", instruction.getTexture("ii"));
    addPage("iii. Tap => Attack L / R", instruction.getTexture("iii"));
    addPage("iv. Tap => Skill 1 / 2 / 3", instruction.getTexture("iv"));
    addPage("v. Rotate the device => Jump L / R", instruction.getTexture("v"));
    addPage("vi. Play and discover more tricks", instruction.getTexture("vi"));
    addPage("vii. Have fun!", instruction.getTexture("vii"));
    // Comes last, so that the back icon and all the pages are in place before the base class sets
    // itself up.
    InstructionScreen::initialize();
}

} // namespace torvane
