/*
 * Makes one button per entry of modeLabels1 and turns each press into an event on btnModes1 whose
 * type is that button's label. Code that opens the screen listens there, and has to fill
 * modeLabels1 before the buttons are made.
 */
#include "torvane/screens/GameModeScreen.h"

#include "engine/utils/grid/GridUtil.h"
#include "torvane/ui/HeaderButtons.h"

namespace torvane {

void GameModeScreen::initialize() {
    setBackIcon(*btnPrev);
    _header->setTitle(screenName());
    addChild(_header)->setLeftItem(btnPrev);

    for (const std::string& label : modeLabels1) {
        platform::Button& button = btnModes1->addButton(label);
        button.setStyleName(platform::Button::DANGER_STYLE);
        button.setWidth(300);
        setLeadingIcon(button, "UIIcons_Battle");
        button.onTriggered([this, label] { btnModes1->dispatchEventWith(label); });
    }
    addChild(btnModes1);
}

void GameModeScreen::draw() {
    layOutHeader(*_header, width(), {btnPrev.get()});
    // One row more than there are buttons: three labels give 40 * (3 + 1) = 160.
    btnModes1->setSize(width() / 2, 40 * (btnModes1->numChildren() + 1));
    engine::GridUtil(width(), height(), 0, 0, _header->height()).snapToCenter(*btnModes1);
}

} // namespace torvane
