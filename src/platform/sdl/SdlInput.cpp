/*
 * Translates SDL's input events into the runtime's own. handle() sorts an event by its type, and
 * the handlers convert positions through the window, keys through a table and tilt by the
 * display's orientation before they emit. Sensor events appear only once pollSensors() has run,
 * because automatic updates are switched off. The last mouse position is kept between events,
 * since a wheel event is reported there.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/runtime/Runtime.h"
#include "platform/sdl/SdlSupport.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {
namespace {

// The finger id under which the left mouse button is reported.
constexpr int MOUSE_FINGER = -1;

constexpr std::pair<SDL_Keycode, int> NAMED_KEYS[] = {
    {SDLK_BACKSPACE, keyboard::BACKSPACE},
    {SDLK_TAB, keyboard::TAB},
    {SDLK_RETURN, keyboard::ENTER},
    {SDLK_KP_ENTER, keyboard::ENTER},
    {SDLK_ESCAPE, keyboard::ESCAPE},
    {SDLK_SPACE, keyboard::SPACE},
    {SDLK_END, keyboard::END},
    {SDLK_HOME, keyboard::HOME},
    {SDLK_LEFT, keyboard::LEFT},
    {SDLK_UP, keyboard::UP},
    {SDLK_RIGHT, keyboard::RIGHT},
    {SDLK_DOWN, keyboard::DOWN},
    {SDLK_DELETE, keyboard::DELETE},
};

/// 0 for a key that has no code.
int keyCodeOf(SDL_Keycode key) {
    // SDL's letter keys are lower-case ASCII, so SDLK_c gives 99 - 97 + 65 = 67, which is 'C'.
    if (key >= SDLK_a && key <= SDLK_z)
        return key - SDLK_a + 'A';
    if (key >= SDLK_0 && key <= SDLK_9)
        return key;
    for (const auto& [named, code] : NAMED_KEYS)
        if (named == key)
            return code;
    return 0;
}

/// A sensor's axes are fixed to the device's body; these turn with the picture.
Point alongScreen(Point body, SDL_DisplayOrientation orientation) {
    // A quarter turn for landscape: a body reading of (3, 9) becomes (-9, 3), or (9, -3) when
    // flipped. An unknown orientation counts as upright portrait.
    switch (orientation) {
    case SDL_ORIENTATION_LANDSCAPE:
        return {-body.y, body.x};
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
        return {body.y, -body.x};
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
        return {-body.x, -body.y};
    default:
        return body;
    }
}

} // namespace

SdlInput::SdlInput(Runtime& runtime, const SdlWindow& window) : _runtime(runtime), _window(window) {
    // Left to update the sensors itself, SDL would keep waking a stopped game to do it.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_SENSORS, "0");
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    // Stops at the first accelerometer that opens; one that fails to open lets the search go on.
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i))
            break;
}

SdlInput::~SdlInput() {
    // This also closes the accelerometer, whose handle was not kept.
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void SdlInput::pollSensors() {
    SDL_SensorUpdate();
}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return handleFinger(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
        return handleMouse(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return handleKey(event);
    case SDL_TEXTINPUT:
        return _runtime.textInput.emit(event.text.text);
    case SDL_SENSORUPDATE:
        return handleSensor(event);
    }
}

// SDL numbers an invalid device type -1, a direct one 0 and the indirect ones above that, so a
// finger whose device SDL does not know still passes.
void SdlInput::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touch pad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return;
    const FingerAction action = event.type == SDL_FINGERDOWN ? FingerAction::Down
                                : event.type == SDL_FINGERUP ? FingerAction::Up
                                                             : FingerAction::Move;
    // SDL gives a finger's place as fractions of the window, unlike the mouse's, hence the
    // separate conversion.
    _runtime.fingerInput.emit({static_cast<int>(finger.fingerId), action, _window.fromFractions({finger.x, finger.y})});
}

void SdlInput::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) {
        // SDL counts scrolling away from the user as positive, so the vertical part changes sign.
        _runtime.wheelInput.emit({_mousePosition, {event.wheel.preciseX, -event.wheel.preciseY}});
    } else if (event.type == SDL_MOUSEMOTION) {
        _mousePosition = _window.fromWindow(event.motion.x, event.motion.y);
        // Without the left button a movement only updates the position.
        if (event.motion.state & SDL_BUTTON_LMASK)
            _runtime.fingerInput.emit({MOUSE_FINGER, FingerAction::Move, _mousePosition});
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        _mousePosition = _window.fromWindow(event.button.x, event.button.y);
        const FingerAction action = event.type == SDL_MOUSEBUTTONDOWN ? FingerAction::Down : FingerAction::Up;
        _runtime.fingerInput.emit({MOUSE_FINGER, action, _mousePosition});
    }
}

void SdlInput::handleKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    // Code 0 marks a key without a mapping, which is dropped. The last field tells whether Ctrl or
    // the GUI key is held.
    if (const int code = keyCodeOf(key.sym))
        _runtime.keyInput.emit({code, event.type == SDL_KEYDOWN, (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0});
}

void SdlInput::handleSensor(const SDL_Event& event) {
    // The sensor feels the push that holds the device up, so an axis reads positive when its far end is the higher.
    const float* push = event.sensor.data;
    // Division by standard gravity turns m/s² into g, so a device at rest reads about 1 along the
    // vertical. The third axis stands upright on the screen, so turning the picture leaves it
    // alone.
    const Point tilt = alongScreen({push[0], push[1]}, SDL_GetDisplayOrientation(0)) * (1 / SDL_STANDARD_GRAVITY);
    _runtime.reportAcceleration({tilt.x, tilt.y, push[2] / SDL_STANDARD_GRAVITY});
}

} // namespace platform
