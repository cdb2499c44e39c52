#pragma once

#include "engine/boxset/bricks/pivot/IPivot.h"

namespace engine {

/// The part of IPivot that a stand-in leaves to the real pivot behind it: pushes, contacts, direction and corner.
template <typename Base>
class PivotProxy : public Base {
public:
    using Base::Base;

    void addBoundedBy(double x, double y) final { realPivot().addBoundedBy(x, y); }
    bool isBoundedLeft() const final { return realPivot().isBoundedLeft(); }
    bool isBoundedRight() const final { return realPivot().isBoundedRight(); }
    bool isBoundedTop() const final { return realPivot().isBoundedTop(); }
    bool isBoundedBottom() const final { return realPivot().isBoundedBottom(); }
    void adjustXYWithBound() final { realPivot().adjustXYWithBound(); }

    double left() const final { return realPivot().left(); }
    double top() const final { return realPivot().top(); }

    bool isTowardsLeft() const final { return realPivot().isTowardsLeft(); }
    bool isTowardsRight() const final { return realPivot().isTowardsRight(); }
    bool isTowardsUp() const final { return realPivot().isTowardsUp(); }
    bool isTowardsDown() const final { return realPivot().isTowardsDown(); }

protected:
    /// Throws while there is none to stand in for.
    virtual IPivot& realPivot() const = 0;
};

} // namespace engine
