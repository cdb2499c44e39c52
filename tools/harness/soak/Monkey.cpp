/*
 * Feeds a game random input, one event for each call to act, after which time may or may not pass.
 * The position of each finger that is down is kept between calls, so that presses, moves and
 * releases join into gestures. Whoever wants to steer the game in between calls letGo first, which
 * makes the game active and lifts the recorded fingers.
 */
#include "harness/soak/Monkey.h"

#include "platform/ui/Button.h"

namespace soak {

using platform::Point;

namespace {

namespace keyboard = platform::keyboard;

constexpr int KEYS[] = {keyboard::LEFT,
                        keyboard::RIGHT,
                        keyboard::UP,
                        keyboard::DOWN,
                        keyboard::BACKSPACE,
                        keyboard::DELETE,
                        keyboard::HOME,
                        keyboard::END,
                        keyboard::ESCAPE,
                        keyboard::ENTER,
                        'A',
                        'V',
                        '1',
                        '2',
                        '3'};

/// The last is not even UTF-8.
constexpr std::string_view TEXTS[] = {"a", " ", "Wide Words Without End", "<b>&amp;\n", "é…", "龍🐉", "\xC3\xFF"};

} // namespace

void Monkey::act() {
    platform::HeadlessHost& host = _game.host;
    // The bounds are cumulative: 700 to 879 is a key, so 18 in 100, while the graphics device is
    // lost at 998 and 999 alone.
    const int roll = _dice.below(1000);
    if (roll < 700)
        useFinger();
    else if (roll < 880)
        useKey();
    else if (roll < 940)
        host.tilt(_dice.between(-1.5, 1.5));
    else if (roll < 960)
        host.type(_dice.anyOf(TEXTS));
    else if (roll < 975)
        host.turnWheel(target(), Point{_dice.between(-3, 3), _dice.between(-3, 3)});
    else if (roll < 998)
        host.setActive(!_dice.oneIn(4));
    else
        host.loseGraphicsDevice();
    passTime();
}

void Monkey::letGo() {
    _game.host.setActive(true);
    for (int id = 0; auto& finger : _fingers) {
        if (finger)
            _game.host.fingerUp(*std::exchange(finger, std::nullopt), id);
        ++id;
    }
}

// Now and then the device loses a finger's release, or reports one that never came down.
void Monkey::useFinger() {
    // Half the turns go to the first finger outright, so gestures of one finger prevail over those
    // of several.
    const int id = _dice.oneIn(2) ? 0 : _dice.below(static_cast<int>(_fingers.size()));
    std::optional<Point>& finger = _fingers[id];
    // Only the record changes here, not the host. A forgotten finger is pressed again under the
    // same id without a release; an invented one goes on to a move or a release without a press.
    if (_dice.oneIn(100))
        finger = finger ? std::nullopt : std::optional(anywhere());

    if (!finger) {
        finger = target();
        _game.host.fingerDown(*finger, id);
    } else if (_dice.oneIn(3)) {
        finger = _dice.oneIn(3) ? anywhere() : *finger + Point{_dice.between(-30, 30), _dice.between(-30, 30)};
        _game.host.fingerMove(*finger, id);
    } else {
        // The exchange empties the record and hands over the last position for the release.
        _game.host.fingerUp(*std::exchange(finger, std::nullopt), id);
    }
}

void Monkey::useKey() {
    const int key = _dice.oneIn(20) ? _dice.below(1100) : _dice.anyOf(KEYS);
    // Nothing tracks which keys are down, so releases without a press and repeated presses both
    // occur.
    if (_dice.oneIn(2))
        return _game.host.keyUp(key);
    _game.host.textEntry().clipboard = _dice.anyOf(TEXTS);
    _game.host.keyDown(key, _dice.oneIn(4));
}

// Several events often share a frame, and some frames are very late. The loading screen would take a third of all
// events if time did not fly there.
void Monkey::passTime() {
    if (_dice.oneIn(2))
        return;
    // Outside loading, about one event in eight moves the clock, mostly by up to 200 and rarely by
    // up to 5000.
    if (_dice.oneIn(4) || _game.screenName() == "LOADING")
        _game.host.advanceClock(_dice.between(0, _dice.oneIn(30) ? 5000 : 200));
    _game.host.runFrames();
}

Point Monkey::anywhere() {
    constexpr double BEYOND = 10;
    const platform::Size stage = _game.stageSize();
    return {_dice.between(-BEYOND, stage.width + BEYOND), _dice.between(-BEYOND, stage.height + BEYOND)};
}

// Two times in three this is the centre of a button, if there is one, since blind taps would often
// miss.
Point Monkey::target() {
    if (_dice.oneIn(3))
        return anywhere();
    const auto buttons = harness::findAll<platform::Button>();
    return buttons.empty() ? anywhere() : harness::boundsOnStage(*_dice.anyOf(buttons)).center();
}

} // namespace soak
