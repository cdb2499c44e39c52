#pragma once

#include "platform/base/Point.h"

union SDL_Event;

namespace platform {

class Runtime;
class SdlWindow;

/// Hands SDL's fingers, mouse, keys, text and accelerometer to the runtime. The mouse's left button is one finger.
class SdlInput {
public:
    SdlInput(Runtime& runtime, const SdlWindow& window);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Lets the accelerometer, if there is one, put its news among SDL's events.
    void pollSensors();
    /// Ignores an event that is not input.
    void handle(const SDL_Event& event);

private:
    void handleFinger(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleSensor(const SDL_Event& event);

    Runtime& _runtime;
    const SdlWindow& _window;
    Point _mousePosition;
};

} // namespace platform
