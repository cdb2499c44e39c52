#pragma once

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/scroll/ScrollBar.h"

namespace platform {

enum class ScrollBarMode {
    None,
    /// Only while the content moves.
    Floating,
    Fixed
};

/// A window on a row or a column that may be longer than it is. The content follows a finger, glides on when the finger
/// lets go, and stops at its ends. Once it moves, the controls in it lose that finger.
class Scroller : public Control {
public:
    /// At every change of the scroll position.
    static constexpr std::string_view SCROLL = "scroll";

    double scrollPosition() const { return _position; }
    double maxScrollPosition() const { return _maxPosition; }
    /// Stops a glide, and moves there: at once, or in so many seconds.
    void scrollTo(double position, double seconds = 0);

    void setScrollBarMode(ScrollBarMode mode) { change(_barMode, mode); }
    ScrollBar& scrollBar() const { return *_bar; }
    /// Its layout and padding are the theme's or the owner's to set.
    LayoutGroup& content() const { return *_content; }

protected:
    explicit Scroller(Direction direction);

    Size measure() const override { return _content->preferredSize(); }
    void draw() override;
    /// Before the content is measured for a window of this size.
    virtual void prepareContent(Size) {}
    /// A finger has let go of content that it moved at so many units per second.
    virtual void release(double velocity);
    virtual void turnWheel(double notches);
    /// A finger came and went without scrolling.
    virtual void tapped(Point) {}
    /// Where the content will come to rest.
    double destination() const { return _glide.isActive() ? _glideEnd : _position; }
    double windowLength() const { return oriented(_direction, innerArea()).width; }

    void onRemovedFromStage() override;

private:
    struct Drag {
        double startPoint = 0;
        double startPosition = 0;
        /// Of the content to the finger: it goes against the finger, but a dragged thumb goes with it.
        double ratio = -1;
        bool isScrolling = false;
        std::int64_t lastTime = 0;
        double lastPosition = 0;
        double velocity = 0;
    };

    bool fingerDown(Point point, const DisplayObject& touched) override;
    void fingerMoved(Point point) override;
    void fingerLifted(Point point) override;
    void fingerLost() override;
    void beginScrolling();
    Drag endDrag();
    void measureVelocity();

    void moveTo(double position);
    void placeContent();
    double thumbLength() const;

    const Direction _direction;
    const std::shared_ptr<Container> _window = addChild(std::make_shared<Container>());
    const std::shared_ptr<LayoutGroup> _content = _window->addChild(std::make_shared<LayoutGroup>());
    const std::shared_ptr<ScrollBar> _bar = addChild(std::make_shared<ScrollBar>());
    ScrollBarMode _barMode = ScrollBarMode::Floating;
    double _position = 0;
    double _maxPosition = 0;
    Drag _drag;
    Handle _glide;
    double _glideEnd = 0;
};

} // namespace platform
