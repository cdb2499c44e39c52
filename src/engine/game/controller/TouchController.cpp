/*
 * Listens to touches on one display object while connected and sends each to the handler for its
 * phase. By default only the beginning and the end of a touch act, pressing and releasing the key.
 */
#include "engine/game/controller/TouchController.h"

#include "platform/display/DisplayObject.h"

namespace engine {

using platform::TouchEvent;
using platform::TouchPhase;

TouchController::TouchController(std::shared_ptr<platform::DisplayObject> displayObject, IKeyRecorder& recorder,
                                 Key keycode, bool initConnect)
    : BaseController(recorder, initConnect), _displayObject(std::move(displayObject)), _keycode(keycode) {}

void TouchController::connect() {
    // Keeps a repeated call from subscribing again while the controller is connected.
    if (isConnected())
        return;
    BaseController::connect();
    _listener = _displayObject->addEventListener<TouchEvent>(
        TouchEvent::TOUCH, [this](const TouchEvent& event) { touchHandler(event.touch); });
}

void TouchController::disconnect() {
    // The flag is cleared along with the listener, so that a later `connect` gets past its check
    // and subscribes anew.
    BaseController::disconnect();
    _listener.cancel();
}

void TouchController::touchHandler(const platform::Touch& touch) {
    switch (touch.phase) {
    case TouchPhase::Hover:
        return touchHoverHandler(touch);
    case TouchPhase::Began:
        return touchBeginHandler(touch);
    case TouchPhase::Stationary:
        return touchStationaryHandler(touch);
    case TouchPhase::Moved:
        return touchMovedHandler(touch);
    case TouchPhase::Ended:
        return touchEndedHandler(touch);
    }
}

} // namespace engine
