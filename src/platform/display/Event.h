#pragma once

#include <any>
#include <string_view>

namespace platform {

class DisplayObject;

/// Something that happened to a display object. Any text can be a type; it is not copied, and must last through the
/// dispatch.
class Event {
public:
    /// On a child that has been given a parent; bubbles.
    static constexpr std::string_view ADDED = "added";
    /// On a child that is about to lose its parent; bubbles.
    static constexpr std::string_view REMOVED = "removed";
    /// On an object and then on each of its descendants.
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    /// Likewise, while they can still reach the stage.
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    /// On the stage, after the frame's events and just before it is drawn: the moment for layout.
    static constexpr std::string_view RENDER = "render";
    static constexpr std::string_view TRIGGERED = "triggered";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view COMPLETE = "complete";

    explicit Event(std::string_view type, bool bubbles = false, std::any data = {})
        : _type(type), _data(std::move(data)), _bubbles(bubbles) {}
    virtual ~Event() = default;

    std::string_view type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    const std::any& data() const { return _data; }

    /// The object on which the event was dispatched.
    DisplayObject* target() const { return _target; }
    /// The object whose listener is being called.
    DisplayObject* currentTarget() const { return _currentTarget; }

    /// The current target's other listeners are still called, but not those of its ancestors.
    void stopPropagation() { _isStopped = true; }

private:
    friend class DisplayObject;

    std::string_view _type;
    std::any _data;
    DisplayObject* _target = nullptr;
    DisplayObject* _currentTarget = nullptr;
    bool _bubbles = false;
    bool _isStopped = false;
};

/// On the stage, once per display frame, after the scheduler has advanced.
class EnterFrameEvent : public Event {
public:
    static constexpr std::string_view ENTER_FRAME = "enterFrame";

    explicit EnterFrameEvent(double seconds) : Event(ENTER_FRAME), passedTime(seconds) {}

    /// Seconds since the last frame.
    const double passedTime;
};

} // namespace platform
