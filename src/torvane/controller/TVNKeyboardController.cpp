/*
 * Passes the stage's key presses and releases to the recorder for as long as the controller is
 * connected.
 */
#include "torvane/controller/TVNKeyboardController.h"

#include "engine/game/recorder/IKeyRecorder.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/InputEvents.h"
#include "torvane/packs/data/FighterKeys.h"

#include <algorithm>

namespace torvane {

using platform::KeyboardEvent;

namespace {

// Other keys are dropped before they reach the recorder. A new fighter key must be added here to
// work from the keyboard.
constexpr std::array KEYS{KEY_LEFT, KEY_RIGHT, KEY_JUMP, KEY_ATTACK, KEY_SKILL1, KEY_SKILL2, KEY_SKILL3};

// The caller must keep the returned handle, as it is the means to end the listening. The same
// filter serves presses and releases, so a recorded press can be matched by its release.
platform::Handle forward(std::string_view eventType, std::function<void(engine::Key)> record) {
    platform::Stage& stage = platform::DisplayEngine::current().stage();
    return stage.addEventListener<KeyboardEvent>(eventType, [record = std::move(record)](const KeyboardEvent& event) {
        const auto key = static_cast<engine::Key>(event.keyCode);
        if (std::ranges::count(KEYS, key) > 0)
            record(key);
    });
}

} // namespace

void TVNKeyboardController::connect() {
    BaseController::connect();
    _presses = forward(KeyboardEvent::KEY_DOWN, [this](engine::Key key) { _recorder.keyDown(key); });
    _releases = forward(KeyboardEvent::KEY_UP, [this](engine::Key key) { _recorder.keyUp(key); });
}

void TVNKeyboardController::disconnect() {
    BaseController::disconnect();
    _presses.cancel();
    _releases.cancel();
}

} // namespace torvane
