/*
 * Keeps an ordered list of children in step with their parent pointers, and passes bounds,
 * touches, drawing and stage changes down to them. Adding and removing dispatch events halfway
 * through, and listeners may change the tree, so the parent is checked again after such a
 * dispatch. Drawing runs from the first child to the last and hit testing the other way, so the
 * topmost object is found first.
 */
#include "platform/display/Container.h"

#include "platform/base/Error.h"
#include "platform/display/Painter.h"

namespace platform {
namespace {

Rectangle around(const Rectangle& one, const Rectangle& other) {
    const double left = std::min(one.left(), other.left());
    const double top = std::min(one.top(), other.top());
    return {left, top, std::max(one.right(), other.right()) - left, std::max(one.bottom(), other.bottom()) - top};
}

} // namespace

// Children held elsewhere outlive the container and must not keep a pointer to it. No events are
// dispatched here.
Container::~Container() {
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child || index < 0 || index > numChildren())
        throw Error("child", "No object, or no such place");
    // A cycle would make every walk up the parents endless, and the shared pointers in it would
    // keep each other alive.
    for (const Container* ancestor = this; ancestor; ancestor = ancestor->parent())
        if (ancestor == child.get())
            throw Error("child", "An object cannot hold itself");

    // A move within the same container only changes the order and dispatches nothing. Otherwise
    // the child is removed repeatedly, since a listener may give it yet another parent.
    const bool isReordering = child->_parent == this;
    if (isReordering)
        std::erase(_children, child);
    else
        while (child->_parent)
            child->removeFromParent();
    // The index applies once the child is out of the list: moving A in A, B, C to 2 gives B, C, A.
    // An index of 3 is then past the end and is cut to 2.
    _children.insert(_children.begin() + std::min(index, numChildren()), child);
    if (isReordering)
        return;

    // The parent is set first, so that the event can bubble through this container.
    child->_parent = this;
    child->dispatchEventWith(Event::ADDED, true);
    if (child->_parent == this)
        child->setOnStage(_isOnStage);
}

void Container::removeChild(DisplayObject& child) {
    if (child._parent != this)
        return;
    // The list may hold the last reference to the child, and a listener may drop the last one to
    // this container.
    const auto kept = child.shared_from_this();
    const auto keptSelf = weak_from_this().lock();

    // Each round of listeners may have moved the child already.
    child.dispatchEventWith(Event::REMOVED, true);
    if (child._parent == this)
        child.setOnStage(false);
    // The pointer is cleared only after both events, so that listeners can still reach the parent
    // and the stage.
    if (child._parent == this) {
        child._parent = nullptr;
        std::erase(_children, kept);
    }
}

void Container::removeChildren() {
    while (!_children.empty())
        removeChild(*_children.back());
}

int Container::childIndex(const DisplayObject& child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (_children[i].get() == &child)
            return i;
    return -1;
}

bool Container::contains(const DisplayObject& object) const {
    return &object == this || (object.parent() && contains(*object.parent()));
}

Rectangle Container::localBounds() const {
    // Starting from an empty rectangle would stretch the bounds to the origin: a lone child at 10,
    // 10 would seem to begin at 0, 0.
    std::optional<Rectangle> total;
    for (const auto& child : _children)
        total = total ? around(*total, child->bounds()) : child->bounds();
    const Rectangle bounds = total.value_or(Rectangle{});
    return _clipRect ? bounds.intersection(*_clipRect) : bounds;
}

DisplayObject* Container::hitTest(Point point) {
    if (_clipRect && !_clipRect->contains(point))
        return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject& child = *_children[i];
        // The point must be taken back into the child's space, which is impossible for a child
        // scaled to zero.
        const Matrix placement = child.transform();
        if (!child.isVisible() || !child.isTouchable() || !placement.isInvertible())
            continue;
        if (DisplayObject* hit = child.hitTest(placement.inverted().apply(point)))
            return hit;
    }
    return nullptr;
}

void Container::render(Painter& painter) const {
    if (_clipRect)
        painter.clipTo(*_clipRect);
    for (const auto& child : _children)
        painter.draw(*child);
}

void Container::setOnStage(bool isOnStage) {
    DisplayObject::setOnStage(isOnStage);

    // Listeners may rearrange the children, so look afresh each time for one that has not been told.
    const auto isUntold = [this](const auto& child) { return child->_isOnStage != _isOnStage; };
    for (auto untold = std::ranges::find_if(_children, isUntold); untold != _children.end();
         untold = std::ranges::find_if(_children, isUntold)) {
        // A copy of the pointer, because a listener may take the child out of the list during the
        // call.
        const auto child = *untold;
        child->setOnStage(_isOnStage);
    }
}

} // namespace platform
