#pragma once

#include "platform/base/Point.h"
#include "platform/display/Event.h"
#include "platform/runtime/Input.h"

namespace platform {

enum class TouchPhase { Hover, Began, Stationary, Moved, Ended };

/// One finger at one moment.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In stage units.
    Point position;
    Point previousPosition;
    /// An end that the player did not make: the application went to the background.
    bool isCancelled = false;

    Point locationIn(const DisplayObject& space) const;
};

/// News of one finger. From its beginning to its end it goes to the object on which it began and bubbles through the
/// ancestors that the object had then, wherever the finger or the object have gone since.
class TouchEvent : public Event {
public:
    static constexpr std::string_view TOUCH = "touch";

    explicit TouchEvent(const Touch& finger) : Event(TOUCH, true), touch(finger) {}

    const Touch touch;
};

/// On the stage.
class KeyboardEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    explicit KeyboardEvent(const KeyInput& input)
        : Event(input.isDown ? KEY_DOWN : KEY_UP), keyCode(input.keyCode), withControl(input.withControl) {}

    const int keyCode;
    const bool withControl;
};

/// On the stage: UTF-8 that was typed while the host's text entry was begun.
class TextEvent : public Event {
public:
    static constexpr std::string_view TEXT_INPUT = "textInput";

    explicit TextEvent(std::string_view typed) : Event(TEXT_INPUT), text(typed) {}

    const std::string_view text;
};

/// Bubbles from the object under the mouse.
class WheelEvent : public Event {
public:
    static constexpr std::string_view WHEEL = "wheel";

    explicit WheelEvent(Point turned) : Event(WHEEL, true), notches(turned) {}

    /// Positive towards the end of what is scrolled: down, or right.
    const Point notches;
};

} // namespace platform
