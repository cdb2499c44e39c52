#pragma once

namespace engine {

/// Something that collisions and boundaries push back. A push is recorded first and applied later, and until then it
/// tells which sides are in contact.
class IBounded {
public:
    virtual ~IBounded() = default;

    /// A push from the left or from above is positive. Only the strongest push from each side counts.
    virtual void addBoundedBy(double x, double y) = 0;

    virtual bool isBoundedLeft() const = 0;
    virtual bool isBoundedRight() const = 0;
    virtual bool isBoundedTop() const = 0;
    virtual bool isBoundedBottom() const = 0;
    bool isOnGround() const { return isBoundedBottom(); }
    bool isInAir() const { return !isOnGround(); }

    /// Applies the recorded pushes and clears them.
    virtual void adjustXYWithBound() = 0;
};

} // namespace engine
