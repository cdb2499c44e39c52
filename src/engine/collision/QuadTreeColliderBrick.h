#pragma once

#include "engine/boxset/bricks/rect/collider/RectColliderBrick.h"

#include <limits>

namespace engine {

class QuadTreeNode;

/// A collider that a QuadTree can file: it remembers the smallest cell that holds it whole, and the node it sits in.
class QuadTreeColliderBrick final : public RectColliderBrick {
public:
    static constexpr int NOT_PLACED = -1;
    /// Equal to no rectangle, not even itself.
    static constexpr platform::Rectangle NOT_FILED{0, 0, std::numeric_limits<double>::quiet_NaN(), 0};

    using RectColliderBrick::RectColliderBrick;

    /// The collider under this type; one of any other kind, or none, is refused with an error.
    static QuadTreeColliderBrick& from(IRectCollider* collider);

    int level() const { return _level; }
    int segment() const { return _segment; }
    QuadTreeNode* node() const { return _node; }
    void setNode(QuadTreeNode* node) { _node = node; }

    /// Forgets its cell and its node.
    void reset();

    /// The rectangle from which its cell was last worked out; none after a reset.
    const platform::Rectangle& filedRect() const { return _filedRect; }
    void setFiledRect(const platform::Rectangle& rect) { _filedRect = rect; }

    /// Records the cell that spans two cells of the deepest level, and tells whether it differs from the last one.
    bool setDimension(int maxLevel, int topLeftSegment, int bottomRightSegment);

    QuadTreeColliderBrick* next() const override {
        return static_cast<QuadTreeColliderBrick*>(RectColliderBrick::next());
    }

    /// A chain holds colliders of this kind only.
    void setNext(std::unique_ptr<IRectCollider> next) override;

    std::unique_ptr<IRectCollider> clone() const override { return cloneAs<QuadTreeColliderBrick>(); }

private:
    int _level = NOT_PLACED;
    int _segment = NOT_PLACED;
    QuadTreeNode* _node = nullptr;
    platform::Rectangle _filedRect = NOT_FILED;
};

} // namespace engine
