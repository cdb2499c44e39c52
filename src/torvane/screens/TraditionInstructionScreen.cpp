/*
 * Fills the tutorial with eight pages before the base class sets itself up. Captions and texture
 * names do not run in step: pages ii to iv use "ii", "ii.2" and "ii.3", so page v shows "iii" and
 * page viii shows "vii".
 */
#include "torvane/screens/TraditionInstructionScreen.h"

#include "torvane/ui/InterfaceImage.h"

namespace torvane {

void TraditionInstructionScreen::initialize() {
    btnPrev->setIcon(interfaceTexture("UIIcons_Back"));
    addPage("i. There are four touch controls", instruction.getTexture("i"));
    addPage("ii. Drag L / R => Move L / R", instruction.getTexture("ii"));
    addPage("iii. Drag up L / R => Jump L / R", instruction.getTexture("ii.2"));
    addPage("iv. Tap => Instant move", instruction.getTexture("ii.3"));
    addPage("v. Tap => Attack", instruction.getTexture("iii"));
    addPage("vi. Tap => Skill 1 / 2 / 3", instruction.getTexture("iv"));
    addPage("vii. Play and discover more tricks", instruction.getTexture("vi"));
    addPage("viii. Have fun!", instruction.getTexture("vii"));
    InstructionScreen::initialize();
}

} // namespace torvane
