/*
 * Turns control events and key presses into named events of the screen, and records for each name
 * where it leads in the navigator item's event map. Both ways of wiring go through `bind`, which
 * refuses a name that is already taken, and nothing more is wired for a refused name. A key is
 * looked up in two steps, from its code to an event name and from the name to its data. The stage
 * is listened to only between `addedToStageHandler` and `removedFromStageHandler`.
 */
#include "engine/desk/screens/BaseScreen.h"

#include "platform/base/Console.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"

namespace engine {

using platform::KeyboardEvent;

BaseScreen::BaseScreen(std::string name) : _screenName(std::move(name)) {}

// From "Menu" to "Game" this gives "from Menu to Game". A key's binding appends its code and
// direction, as in "from Menu to Game by key 27 up", so it can stand beside a button's.
std::string BaseScreen::transitionName(const IBaseScreen& toScreen) const {
    return "from " + _screenName + " to " + toScreen.screenName();
}

bool BaseScreen::bind(const std::string& eventName, Action value) {
    // For a name already in the map `try_emplace` changes nothing, so the first binding wins.
    const bool isNew = _eventsObject.try_emplace(eventName, std::move(value)).second;
    if (!isNew)
        platform::trace("[Alert] Event Name ' " + eventName + " 'already exist.");
    return isNew;
}

void BaseScreen::transitScreenWhen(platform::DisplayObject& button, const IBaseScreen& toScreen, std::any data) {
    callFuncWhen(button, platform::Event::TRIGGERED, transitionName(toScreen), toScreen.screenName(), std::move(data));
}

void BaseScreen::callFuncWhen(platform::DisplayObject& dispatchBy, std::string_view eventType,
                              const std::string& eventName, Action value, std::any data) {
    // The listener is added only for a new name; otherwise the control would fire the event that
    // an earlier binding owns.
    if (bind(eventName, std::move(value)))
        _bindings.push_back(dispatchBy.addEventListener(
            eventType, [this, eventName, data = std::move(data)] { dispatchEventWith(eventName, false, data); }));
}

void BaseScreen::editProperty(const std::string& key, std::any value) {
    _propertiesObject[key] = std::move(value);
}

void BaseScreen::transitScreenWhenKeyboard(int keyCode, bool isPressed, const IBaseScreen& toScreen, std::any data) {
    const std::string eventName =
        transitionName(toScreen) + " by key " + std::to_string(keyCode) + (isPressed ? " down" : " up");
    callFuncWhenKeyboard(keyCode, isPressed, eventName, toScreen.screenName(), std::move(data));
}

void BaseScreen::callFuncWhenKeyboard(int keyCode, bool isPressed, const std::string& eventName, Action value,
                                      std::any data) {
    if (!bind(eventName, std::move(value)))
        return;
    (isPressed ? _keyDownToEventsObject : _keyUpToEventsObject)[keyCode] = eventName;
    _data[eventName] = std::move(data);
}

platform::Handle BaseScreen::listenToKeys(std::string_view eventType, const KeyBindings& bindings) {
    // The map is captured by reference, so a key wired while the screen is showing is heard at
    // once. `_data.at` finds its entry because `callFuncWhenKeyboard` fills both maps together.
    return stage()->addEventListener<KeyboardEvent>(eventType, [this, &bindings](KeyboardEvent& event) {
        if (const auto found = bindings.find(event.keyCode); found != bindings.end())
            dispatchEventWith(found->second, false, _data.at(found->second));
    });
}

void BaseScreen::addedToStageHandler() {
    _keyListeners.push_back(listenToKeys(KeyboardEvent::KEY_DOWN, _keyDownToEventsObject));
    _keyListeners.push_back(listenToKeys(KeyboardEvent::KEY_UP, _keyUpToEventsObject));
}

void BaseScreen::removedFromStageHandler() {
    // Each showing adds a fresh pair of listeners, so the old pair must go or a key would be
    // answered twice.
    _keyListeners.clear();
}

void BaseScreen::onAddedToStage() {
    IBaseScreen::onAddedToStage();
    addedToStageHandler();
}

void BaseScreen::onRemovedFromStage() {
    // The reverse of the order on arrival: the subclass cleans up before the base class does.
    removedFromStageHandler();
    IBaseScreen::onRemovedFromStage();
}

} // namespace engine
