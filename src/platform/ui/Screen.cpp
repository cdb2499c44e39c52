/*
 * Supplies what a screen falls back on: the stage's size, and a refusal of every property until a
 * subclass overrides setProperty().
 */
#include "platform/ui/Screen.h"

#include "platform/base/Error.h"
#include "platform/display/Stage.h"
#include "platform/ui/ScreenNavigator.h"

namespace platform {

ScreenNavigator* Screen::owner() const {
    // Also null under a parent of another kind.
    return dynamic_cast<ScreenNavigator*>(parent());
}

void Screen::setProperty(const std::string& name, const std::any&) {
    throw Error(name, "The screen has no such property.");
}

Size Screen::measure() const {
    const Stage* shownOn = stage();
    return shownOn ? Size{shownOn->stageWidth(), shownOn->stageHeight()} : Size();
}

} // namespace platform
