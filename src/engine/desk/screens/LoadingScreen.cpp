/*
 * Shows an empty bar and starts the loading procedure once the navigator reports that its
 * transition is complete, so that the work does not begin halfway through the change of screens.
 */
#include "engine/desk/screens/LoadingScreen.h"

#include "engine/desk/screens/setting/LoadingSetting.h"
#include "engine/utils/grid/GridUtil.h"
#include "platform/ui/ScreenNavigator.h"

#include <cmath>

namespace engine {

void LoadingScreen::setProperty(const std::string& name, const std::any& value) {
    // The cast needs exactly a `LoadingSetting*`; a pointer to a subclass stored in the `any`
    // throws `std::bad_any_cast`.
    if (name == "loadingSetting")
        setLoadingSetting(std::any_cast<LoadingSetting*>(value));
    else
        BaseScreen::setProperty(name, value);
}

void LoadingScreen::initialize() {
    addChild(progressBar)->setRange(0, 100);
}

void LoadingScreen::draw() {
    progressBar->setSize(std::trunc(width() / 3), 70);
    GridUtil(width(), height()).snapToCenter(*progressBar);
}

void LoadingScreen::addedToStageHandler() {
    BaseScreen::addedToStageHandler();
    progressBar->setValue(0);
    _transition = owner()->addEventListener(platform::ScreenNavigator::TRANSITION_COMPLETE, [this] {
        // Cancelled at the first report, so later transitions during this showing do not load
        // again.
        _transition.cancel();
        if (_loadingSetting)
            _loadingSetting->loadGame();
    });
}

void LoadingScreen::removedFromStageHandler() {
    // If the screen leaves before the transition is complete, loading must not start.
    _transition.cancel();
    BaseScreen::removedFromStageHandler();
}

} // namespace engine
