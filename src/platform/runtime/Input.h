#pragma once

#include "platform/base/Point.h"

namespace platform {

/// Codes of the keys that are not letters or digits. A letter's code is its capital ('V'), a digit's its character.
namespace keyboard {
inline constexpr int BACKSPACE = 8;
inline constexpr int TAB = 9;
inline constexpr int ENTER = 13;
inline constexpr int ESCAPE = 27;
inline constexpr int SPACE = 32;
inline constexpr int END = 35;
inline constexpr int HOME = 36;
inline constexpr int LEFT = 37;
inline constexpr int UP = 38;
inline constexpr int RIGHT = 39;
inline constexpr int DOWN = 40;
inline constexpr int DELETE = 46;
} // namespace keyboard

enum class FingerAction { Down, Move, Up };

struct FingerInput {
    int id = 0;
    FingerAction action = FingerAction::Down;
    /// In the pixels of the device's facts.
    Point position;
};

/// A key that is held goes down again and again.
struct KeyInput {
    int keyCode = 0;
    bool isDown = true;
    /// Control, or Command.
    bool withControl = false;
};

struct WheelInput {
    /// In the pixels of the device's facts.
    Point position;
    /// Positive towards the end of what is scrolled: down, or right.
    Point notches;
};

/// In g. `x` runs along the screen's long side and is positive when the left edge dips.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

} // namespace platform
