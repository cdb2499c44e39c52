#pragma once

#include "platform/display/InputEvents.h"

#include <memory>
#include <vector>

namespace platform {

class Stage;

/// Turns the device's input into events on a stage, and remembers what is held down so that it can let go of it all.
/// Positions are in stage units.
class InputRouter {
public:
    explicit InputRouter(Stage& stage) : _stage(stage) {}

    void routeFinger(int id, FingerAction action, Point position);
    void routeKey(const KeyInput& key);
    void routeWheel(Point position, Point notches);

    /// Cancels every touch and releases every key.
    void releaseAll();

private:
    struct Finger {
        int id = 0;
        Point position;
        /// The object on which it began, and the ancestors that the object had then.
        std::vector<std::shared_ptr<DisplayObject>> route;
    };

    void begin(int id, Point position);
    void move(int id, Point position);
    void end(int id, Point position, bool isCancelled);
    static void deliver(const Finger& finger, TouchPhase phase, Point position, bool isCancelled = false);

    Stage& _stage;
    std::vector<Finger> _fingers;
    std::vector<int> _heldKeys;
};

} // namespace platform
