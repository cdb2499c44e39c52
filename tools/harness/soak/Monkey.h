#pragma once

#include "harness/GameDriver.h"
#include "harness/soak/Dice.h"

#include <array>
#include <optional>

namespace soak {

/// A player with five fingers and no plan, on a device that is taken from him at the worst moments.
class Monkey {
public:
    Monkey(harness::GameDriver& game, Dice& dice) : _game(game), _dice(dice) {}

    /// One random event, after which time may pass.
    void act();
    /// Lifts every finger, and brings the game back to the foreground.
    void letGo();

private:
    void useFinger();
    void useKey();
    void passTime();
    platform::Point anywhere();
    /// More often than not, on something that can be pressed.
    platform::Point target();

    harness::GameDriver& _game;
    Dice& _dice;
    /// Where each is while it is down.
    std::array<std::optional<platform::Point>, 5> _fingers;
};

} // namespace soak
