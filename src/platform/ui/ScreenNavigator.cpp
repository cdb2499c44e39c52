/*
 * Swaps screens behind a fading veil. showScreen() clears away the old screen, prepares and adds
 * the new one, and beginTransition() lays the veil on top. When the fade ends, completeOnceDrawn()
 * keeps asking until a frame has been rendered, and then completeTransition() lifts the veil and
 * tells the listeners. An event of the screen can lead back to showScreen() through follow().
 */
#include "platform/ui/ScreenNavigator.h"

#include "platform/base/Error.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"
#include "platform/ui/Screen.h"

#include <cmath>

namespace platform {
namespace {

/// From nearly opaque to clear in whole steps: 3/4, 2/4, 1/4, then nothing.
double veilAlpha(double progress) {
    constexpr int STEPS = 3;
    // Halfway, floor(1.5) = 1 gives (3 - 1) / 4 = 0.5. The minimum keeps the result from falling
    // below zero.
    return (STEPS - std::min(std::floor(progress * STEPS), double(STEPS))) / (STEPS + 1);
}

} // namespace

void ScreenNavigator::addScreen(const std::string& name, const ScreenNavigatorItem& item) {
    // A shared_ptr must already own the screen, or shared_from_this() fails. The item itself is
    // only pointed at.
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
    // Takes the veil of an unfinished change away too.
    removeChildren();
    _activeName = name;

    const auto& [item, screen] = found->second;
    // Set before the screen is added, so that it has them when it reaches the stage and
    // initialises.
    for (const auto& [property, value] : item->properties)
        item->screen.setProperty(property, value);
    // Each listener refers to the action inside the item, which must therefore stay in place while
    // the screen is shown.
    for (const auto& [type, action] : item->events)
        _screenListeners.push_back(
            screen->addEventListener(type, [this, &action = action](Event& event) { follow(action, event); }));
    addChild(screen);
    beginTransition();
}

void ScreenNavigator::follow(const ScreenNavigatorItem::Action& action, Event& event) {
    if (const auto* name = std::get_if<std::string>(&action))
        showScreen(*name);
    else
        std::get<std::function<void(Event&)>>(action)(event);
}

void ScreenNavigator::beginTransition() {
    DisplayEngine& display = DisplayEngine::current();
    Stage& stage = display.stage();
    _veil = addChild(std::make_shared<Quad>(stage.stageWidth(), stage.stageHeight(), stage.color()));
    _veil->setAlpha(veilAlpha(0));

    // A retry left from a change cut short could otherwise end this one before its fade does.
    _completion.cancel();
    _awaitingDraw = stage.addEventListener(Event::RENDER, [this] { _awaitingDraw.cancel(); });
    auto fade = std::make_shared<Tween>(TRANSITION_SECONDS);
    // Holds its own veil, because a later change replaces _veil.
    fade->animate([] { return 0.0; }, [veil = _veil](double progress) { veil->setAlpha(veilAlpha(progress)); }, 1);
    fade->onComplete([this] { completeOnceDrawn(); });
    _fade = display.scheduler().play(std::move(fade));
}

// A frame that came late can end the change before the screen was ever drawn.
void ScreenNavigator::completeOnceDrawn() {
    if (!_awaitingDraw.isActive())
        return completeTransition();
    _completion = DisplayEngine::current().scheduler().delayCall(0, [this] { completeOnceDrawn(); });
}

void ScreenNavigator::completeTransition() {
    // Cleared before the event goes out, so listeners find isTransitioning() false.
    removeChild(*std::exchange(_veil, nullptr));
    dispatchEventWith(TRANSITION_COMPLETE);
}

} // namespace platform
