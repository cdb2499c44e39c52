/*
 * Adds the title picture and four buttons, then places them by the screen's size: three square
 * buttons on the left, a tall one on the right, and the picture scaled to fit between.
 */
#include "torvane/screens/MenuScreen.h"

#include "torvane/ui/InterfaceImage.h"

#include <cmath>

namespace torvane {

namespace {

constexpr double SIDE = 50;
constexpr double MARGIN = SIDE / 4;
constexpr double GAP = 10;
// Three buttons and the two gaps between them: 3 * 50 + 2 * 10 = 170.
constexpr double STACK_HEIGHT = 3 * SIDE + 2 * GAP;

} // namespace

void MenuScreen::initialize() {
    // The title's scenery hangs over its frame to fill the screen, so it goes under the buttons.
    imgTitle = addChild(interfaceImage("UITitle_Title"));
    addChild(btnInstruction)->setIcon(interfaceImage("UIIcons_Instruction"));
    addChild(btnSetting)->setIcon(interfaceImage("UIIcons_Setting"));
    addChild(btnReport)->setIcon(interfaceImage("UIIcons_Report"));
    btnNext->setStyleName(platform::Button::DANGER_STYLE);
    addChild(btnNext)->setIcon(interfaceImage("UIIcons2_Stop"));
}

void MenuScreen::draw() {
    // On a screen 320 high this gives 75. The tall button uses it before the loop moves it on by
    // 60, to 135 and 195 for the lower buttons.
    double top = std::trunc((height() - STACK_HEIGHT) / 2);
    btnNext->setBounds({width() - MARGIN - SIDE, top, SIDE, STACK_HEIGHT});
    for (const auto& button : {btnInstruction, btnSetting, btnReport}) {
        button->setBounds({MARGIN, top, SIDE, SIDE});
        top += SIDE + GAP;
    }

    const platform::Texture& title = imgTitle->texture();
    const double freeWidth = width() - 2 * (MARGIN + SIDE);
    // The smaller ratio keeps the whole picture inside both limits. On a 480 wide screen the free
    // width is 480 - 2 * 62.5 = 355, so a texture 710 wide is at most halved.
    imgTitle->setScale(std::min(freeWidth / title.width(), height() / title.height()));
    imgTitle->setPosition(
        {std::trunc((width() - imgTitle->width()) / 2), std::trunc((height() - imgTitle->height()) / 2)});
}

} // namespace torvane
