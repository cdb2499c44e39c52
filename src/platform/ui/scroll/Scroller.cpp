/*
 * Moves a strip of content behind a clipped window by finger, thumb, wheel or glide. All of these
 * end in moveTo, which keeps the position between 0 and _maxPosition, places content and bar, and
 * reports a change. Drawing measures the content and sets that maximum, so it has to come before
 * scrolling can have an effect. A drag lives in _drag from touch to lift, and a glide in _glide;
 * either one keeps a floating bar visible.
 */
#include "platform/ui/scroll/Scroller.h"

#include "platform/display/DisplayEngine.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Tween.h"
#include "platform/runtime/Runtime.h"

#include <cmath>

namespace platform {
namespace {

/// How far a finger may stray and still be tapping.
constexpr double TAP_SLOP = 8;
constexpr double GLIDE_SECONDS = 0.9;
/// A finger that rested for so many milliseconds has no speed left to pass on.
constexpr std::int64_t REST = 100;
constexpr double WHEEL_STEP = 40;
constexpr double LEAST_THUMB_LENGTH = 16;

} // namespace

Scroller::Scroller(Direction direction) : _direction(direction) {
    _content->setLayout({.direction = direction, .align = Align::Stretch});
    _content->setSnapsToPixels(true);
    followFingers();
    // Both axes are added up, so a sideways wheel scrolls a column too. Stopping the event keeps
    // an enclosing scroller from turning with this one.
    addEventListener<WheelEvent>(WheelEvent::WHEEL, [this](WheelEvent& wheel) {
        wheel.stopPropagation();
        turnWheel(wheel.notches.x + wheel.notches.y);
    }).detach();
}

void Scroller::draw() {
    const Rectangle window = innerArea();
    _window->setClipRect(window);
    prepareContent({window.width, window.height});

    // From here on x and width run along the scrolling direction; oriented also turns the results
    // back for a column.
    const Rectangle inRow = oriented(_direction, window);
    const double length = std::max(inRow.width, along(_direction, _content->preferredSize()));
    _content->fitInto(oriented(_direction, {0, 0, length, inRow.height}));
    _maxPosition = length - inRow.width;
    // A shorter content or a larger window may have left the old position beyond the new end, so
    // it is clamped again.
    moveTo(_position);
}

void Scroller::moveTo(double position) {
    const double before = std::exchange(_position, std::clamp(position, 0.0, _maxPosition));
    // Done even when the position is unchanged, since draw may come with a new area.
    placeContent();
    if (_position != before)
        dispatchEventWith(SCROLL);
}

double Scroller::thumbLength() const {
    const double window = windowLength();
    // The thumb is to the window as the window is to the content: a window of 200 over 800 units
    // gives 200 * 200 / 800 = 50.
    return window > 0 ? std::max(LEAST_THUMB_LENGTH, window * window / (window + _maxPosition)) : 0;
}

void Scroller::placeContent() {
    const Rectangle window = oriented(_direction, innerArea());
    const Rectangle corner = oriented(_direction, {window.x - _position, window.y});
    _content->setPosition({corner.x, corner.y});

    const bool isMoving = _drag.isScrolling || _glide.isActive();
    _bar->setVisible(_barMode == ScrollBarMode::Fixed || (_barMode == ScrollBarMode::Floating && isMoving));
    if (!_bar->isVisible())
        return;
    const double thickness = across(_direction, _bar->preferredSize());
    const double progress = _maxPosition > 0 ? _position / _maxPosition : 0;
    const double start = window.x + (window.width - thumbLength()) * progress;
    _bar->fitInto(oriented(_direction, {start, window.bottom() - thickness, thumbLength(), thickness}));
}

void Scroller::scrollTo(double position, double seconds) {
    _glide.cancel();
    const double target = std::clamp(position, 0.0, _maxPosition);
    if (seconds <= 0 || target == _position || !stage()) {
        moveTo(target);
        return;
    }
    const auto glide = std::make_shared<Tween>(seconds, easeOut);
    glide->animate([this] { return _position; }, [this](double reached) { moveTo(reached); }, target);
    // One more draw after the glide lets placeContent decide anew whether a floating bar still
    // shows.
    glide->onComplete([this] { invalidate(); });
    _glideEnd = target;
    _glide = DisplayEngine::current().scheduler().play(glide);
}

// The cubic ease-out sets off at three times its mean speed, so the glide begins as fast as the finger was.
void Scroller::release(double velocity) {
    const double reach = velocity * GLIDE_SECONDS / 3;
    const double room = std::clamp(_position + reach, 0.0, _maxPosition) - _position;
    // The time shrinks with the way, which keeps the starting speed: at 1000 units per second the
    // reach is 300, and with only 100 left the glide takes 0.3 seconds. A reach of zero must not
    // be divided by; that call still lets placeContent hide a floating bar.
    scrollTo(_position + room, reach == 0 ? 0 : GLIDE_SECONDS * room / reach);
}

void Scroller::turnWheel(double notches) {
    scrollTo(_position + notches * WHEEL_STEP);
}

bool Scroller::fingerDown(Point point, const DisplayObject& touched) {
    _drag = {.startPoint = along(_direction, point),
             .startPosition = _position,
             .lastTime = runtime().milliseconds(),
             .lastPosition = _position};
    const bool isOnThumb = &touched == _bar.get();
    if (isOnThumb)
        _drag.ratio = _maxPosition / std::max(1.0, windowLength() - thumbLength());
    // A finger that catches gliding content means to stop it, not to press what it happens to land on.
    if (isOnThumb || std::abs(destination() - _position) > TAP_SLOP)
        beginScrolling();
    return true;
}

void Scroller::beginScrolling() {
    _glide.cancel();
    _drag.isScrolling = true;
    forgetFingers(*_content);
    // Stays off until endDrag, so each way a drag can end has to pass through there.
    _window->setTouchable(false);
}

Scroller::Drag Scroller::endDrag() {
    _window->setTouchable(true);
    return std::exchange(_drag, {});
}

void Scroller::fingerMoved(Point point) {
    const double moved = along(_direction, point) - _drag.startPoint;
    if (!_drag.isScrolling && std::abs(moved) > TAP_SLOP && _maxPosition > 0)
        beginScrolling();
    if (_drag.isScrolling) {
        moveTo(_drag.startPosition + moved * _drag.ratio);
        measureVelocity();
    }
}

// Half of each new reading is taken, to smooth a jittery finger.
void Scroller::measureVelocity() {
    const std::int64_t now = runtime().milliseconds();
    // No time has passed to divide by. The last position stays, so the next reading covers this
    // move as well.
    if (now == _drag.lastTime)
        return;
    const double reading = (_position - _drag.lastPosition) * 1000 / static_cast<double>(now - _drag.lastTime);
    _drag.velocity = _drag.velocity == 0 ? reading : (_drag.velocity + reading) / 2;
    _drag.lastTime = now;
    _drag.lastPosition = _position;
}

void Scroller::fingerLifted(Point point) {
    // The drag is cleared first, so that release already places the bar as for a finger that is
    // gone.
    const Drag drag = endDrag();
    // Only dragged content has a negative ratio; a thumb stops where it is let go.
    const bool isFlung = drag.ratio < 0 && runtime().milliseconds() - drag.lastTime < REST;
    if (drag.isScrolling)
        release(isFlung ? drag.velocity : 0);
    else
        tapped(point);
}

void Scroller::fingerLost() {
    if (endDrag().isScrolling)
        release(0);
}

void Scroller::onRemovedFromStage() {
    Control::onRemovedFromStage();
    _glide.cancel();
}

} // namespace platform
