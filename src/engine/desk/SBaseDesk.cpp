/*
 * Keeps the current desk and its navigator in static pointers, filled by the first desk and
 * cleared when it goes, after which a new desk can take over. Screens are added and shown through
 * that one navigator, whichever desk is asked.
 */
#include "engine/desk/SBaseDesk.h"

#include "engine/desk/screens/IBaseScreen.h"
#include "platform/base/Console.h"
#include "platform/base/Error.h"
#include "platform/ui/ScreenNavigator.h"

namespace engine {

SBaseDesk::SBaseDesk() {
    if (_CURRENT_DESK) {
        platform::trace("[Alert] Do not build Desk more than once.");
        return;
    }
    _CURRENT_DESK = this;
    _CURRENT_NAVIGATOR = addChild(std::make_shared<platform::ScreenNavigator>()).get();
}

SBaseDesk::~SBaseDesk() {
    // A surplus desk never took the pointers, so its end must not clear them.
    if (_CURRENT_DESK != this)
        return;
    _CURRENT_DESK = nullptr;
    _CURRENT_NAVIGATOR = nullptr;
}

platform::ScreenNavigator& SBaseDesk::CURRENT_NAVIGATOR() {
    if (!_CURRENT_NAVIGATOR)
        throw platform::Error("CURRENT_NAVIGATOR");
    return *_CURRENT_NAVIGATOR;
}

void SBaseDesk::addScreen(const IBaseScreen& screen) {
    CURRENT_NAVIGATOR().addScreen(screen.screenName(), screen.navigatorItem());
}

void SBaseDesk::showScreen(const IBaseScreen& screen) {
    CURRENT_NAVIGATOR().showScreen(screen.screenName());
}

} // namespace engine
