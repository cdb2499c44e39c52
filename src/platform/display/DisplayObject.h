#pragma once

#include "platform/base/SubscriptionList.h"
#include "platform/display/Event.h"
#include "platform/display/Matrix.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>

namespace platform {

class ColorMatrixFilter;
class Container;
class Painter;
class Stage;

/// Anything on the display list: it has a place in its parent, can be drawn and touched, and dispatches events. Made
/// with `std::make_shared`, and shared between its parent and whoever else keeps it.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    using Listener = std::function<void(Event&)>;

    DisplayObject() = default;
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    /// Where the pivot lies in the parent.
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { _position.x = x; }
    void setY(double y) { _position.y = y; }
    void setPosition(Point position) { _position = position; }

    /// The point of the object's own space about which it is placed, scaled and skewed.
    Point pivot() const { return _pivot; }
    void setPivot(Point pivot) { _pivot = pivot; }

    /// A negative scale mirrors.
    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double scale) { _scale.x = scale; }
    void setScaleY(double scale) { _scale.y = scale; }
    void setScale(double scale) { _scale = {scale, scale}; }

    /// In radians. A positive `skewX` leans the top to the right.
    double skewX() const { return _skew.x; }
    double skewY() const { return _skew.y; }
    void setSkewX(double angle) { _skew.x = angle; }
    void setSkewY(double angle) { _skew.y = angle; }

    /// The size of the bounds in the parent. Setting it scales the object, and keeps a mirrored one mirrored.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { _alpha = std::clamp(alpha, 0.0, 1.0); }
    bool isVisible() const { return _isVisible; }
    void setVisible(bool isVisible) { _isVisible = isVisible; }
    /// Touches fall through an object that is not touchable, and through its children.
    bool isTouchable() const { return _isTouchable; }
    void setTouchable(bool isTouchable) { _isTouchable = isTouchable; }

    /// Recolours the object with all its children; null for none.
    const std::shared_ptr<const ColorMatrixFilter>& filter() const { return _filter; }
    void setFilter(std::shared_ptr<const ColorMatrixFilter> filter) { _filter = std::move(filter); }

    /// Draws the object's origin on a whole device pixel, so that all it holds moves as one. For whatever scrolls.
    bool snapsToPixels() const { return _snapsToPixels; }
    void setSnapsToPixels(bool snaps) { _snapsToPixels = snaps; }

    Container* parent() const { return _parent; }
    /// Null while the object is not on the stage.
    Stage* stage() const;
    void removeFromParent();

    /// From the object's own space to its parent's.
    Matrix transform() const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;

    /// In the object's own space.
    virtual Rectangle localBounds() const = 0;
    /// In the parent's space.
    Rectangle bounds() const { return transform().boundsOf(localBounds()); }
    Rectangle boundsIn(const DisplayObject& space) const;

    /// What a finger at a point of the object's own space touches, or null. The caller has checked that the object is
    /// visible and touchable; alpha does not matter.
    virtual DisplayObject* hitTest(Point point);
    /// Draws the object in its own space: the painter already has its place, alpha and filter.
    virtual void render(Painter& painter) const = 0;

    /// The callback takes an `EventType&`, or nothing: `addEventListener<TouchEvent>(TouchEvent::TOUCH, ...)`.
    template <typename EventType = Event, typename Callback>
    Handle addEventListener(std::string_view type, Callback callback) {
        return addListener(type, [callback = std::move(callback)](Event& event) mutable {
            if constexpr (std::is_invocable_v<Callback&>)
                callback();
            else if (auto* typed = dynamic_cast<EventType*>(&event))
                callback(*typed);
        });
    }
    /// Every listener of a type, or of all types.
    void removeEventListeners(std::string_view type = {});
    bool hasEventListener(std::string_view type) const;

    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }
    void dispatchEventWith(std::string_view type, bool bubbles = false, std::any data = {});
    /// Bubbles along a route that was fixed earlier, from its first object on.
    static void dispatchAlong(std::span<const std::shared_ptr<DisplayObject>> route, Event& event);

protected:
    /// Called just before the listeners of `Event::ADDED_TO_STAGE` and `Event::REMOVED_FROM_STAGE`.
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

private:
    friend class Container;
    friend class Stage;

    struct Registration : Subscription {
        std::string type;
        Listener listener;
    };

    Handle addListener(std::string_view type, Listener listener);
    void callListeners(Event& event);
    Matrix globalTransform() const;
    /// Tells the object, and then its descendants, of a change.
    virtual void setOnStage(bool isOnStage);

    Point _position;
    Point _pivot;
    Point _scale{1, 1};
    Point _skew;
    double _alpha = 1;
    bool _isVisible = true;
    bool _isTouchable = true;
    bool _snapsToPixels = false;
    bool _isOnStage = false;
    Container* _parent = nullptr;
    std::shared_ptr<const ColorMatrixFilter> _filter;
    SubscriptionList<Registration> _listeners;
};

} // namespace platform
