#include "platform/ui/ScreenNavigator.h"

#include "platform/base/Error.h"
#include "platform/display/DisplayEngine.h"
#include "platform/ui/Screen.h"

namespace platform {

void ScreenNavigator::addScreen(const std::string& name, const ScreenNavigatorItem& item) {
    if (!_screens.try_emplace(name, Entry{&item, item.screen.shared_from_this()}).second)
        throw Error(name, "A screen of that name exists.");
}

Screen* ScreenNavigator::findScreen(std::string_view name) const {
    const auto found = _screens.find(name);
    return found == _screens.end() ? nullptr : &found->second.item->screen;
}

void ScreenNavigator::showScreen(const std::string& name) {
    const auto found = _screens.find(name);
    if (found == _screens.end())
        throw Error(name, "No screen has that name.");
    if (name == _activeName)
        return;

    _screenListeners.clear();
    removeChildren();
    _activeName = name;

    const auto& [item, screen] = found->second;
    for (const auto& [property, value] : item->properties)
        item->screen.setProperty(property, value);
    for (const auto& [type, action] : item->events)
        _screenListeners.push_back(
            screen->addEventListener(type, [this, &action = action](Event& event) { follow(action, event); }));
    completeAfterNextFrame();
    addChild(screen);
}

void ScreenNavigator::follow(const ScreenNavigatorItem::Action& action, Event& event) {
    if (const auto* name = std::get_if<std::string>(&action))
        showScreen(*name);
    else
        std::get<std::function<void(Event&)>>(action)(event);
}

void ScreenNavigator::completeAfterNextFrame() {
    DisplayEngine& display = DisplayEngine::current();
    _completion = display.stage().addEventListener(Event::RENDER, [this, &display] {
        _completion = display.scheduler().delayCall(0, [this] { dispatchEventWith(TRANSITION_COMPLETE); });
    });
}

} // namespace platform
