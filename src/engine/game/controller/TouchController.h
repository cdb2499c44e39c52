#pragma once

#include "engine/game/controller/BaseController.h"
#include "platform/base/Handle.h"
#include "platform/display/InputEvents.h"

#include <memory>

namespace engine {

/// Holds one key down from the moment a finger lands on a display object until it lifts, wherever that is.
class TouchController : public BaseController {
public:
    /// No recorder registers it, so pressing it does nothing.
    static constexpr Key NO_KEY = 0;

    TouchController(std::shared_ptr<platform::DisplayObject> displayObject, IKeyRecorder& recorder, Key keycode,
                    bool initConnect = true);

    void connect() override;
    void disconnect() override;

protected:
    virtual void touchHoverHandler(const platform::Touch&) {}
    virtual void touchBeginHandler(const platform::Touch&) { _recorder.keyDown(_keycode); }
    virtual void touchStationaryHandler(const platform::Touch&) {}
    virtual void touchMovedHandler(const platform::Touch&) {}
    virtual void touchEndedHandler(const platform::Touch&) { _recorder.keyUp(_keycode); }

    std::shared_ptr<platform::DisplayObject> _displayObject;
    Key _keycode = NO_KEY;

private:
    void touchHandler(const platform::Touch& touch);

    platform::Handle _listener;
};

} // namespace engine
