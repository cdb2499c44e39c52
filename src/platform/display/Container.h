#pragma once

#include "platform/display/DisplayObject.h"

#include <optional>
#include <vector>

namespace platform {

/// A display object made of others, drawn in order with the last on top.
class Container : public DisplayObject {
public:
    ~Container() override;

    /// Puts the child on top, taking it from any other parent, and gives it back.
    template <typename Child>
    std::shared_ptr<Child> addChild(std::shared_ptr<Child> child) {
        addChildAt(child, numChildren());
        return child;
    }
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Does nothing for an object that is not a child.
    void removeChild(DisplayObject& child);
    void removeChildren();

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// -1 for an object that is not a child.
    int childIndex(const DisplayObject& child) const;
    /// True for the container itself and for every descendant.
    bool contains(const DisplayObject& object) const;

    /// In the container's own space. Nothing outside it is drawn or touched.
    const std::optional<Rectangle>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rectangle> clipRect) { _clipRect = clipRect; }

    Rectangle localBounds() const override;
    DisplayObject* hitTest(Point point) override;
    void render(Painter& painter) const override;

private:
    void setOnStage(bool isOnStage) override;

    std::vector<std::shared_ptr<DisplayObject>> _children;
    std::optional<Rectangle> _clipRect;
};

using Sprite = Container;

} // namespace platform
