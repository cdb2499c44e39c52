#pragma once

#include "engine/boxset/bricks/filter/IFilter.h"
#include "engine/boxset/bricks/rect/RectBrick.h"

namespace engine {

/// A collision rectangle, and a link in its pack's chain of them.
class IRectCollider : public RectBrick {
public:
    using RectBrick::RectBrick;

    /// Colliders that share a bit of their group never meet.
    virtual Bits group() const = 0;
    virtual void setGroup(Bits group) = 0;

    /// The kinds of contact that it receives.
    virtual Bits inFilter() const = 0;
    virtual void setInFilter(Bits filter) = 0;

    /// The kinds of contact that it deals.
    virtual Bits outFilter() const = 0;
    virtual void setOutFilter(Bits filter) = 0;

    /// Each link owns the rest of its chain.
    virtual IRectCollider* next() const = 0;
    virtual void setNext(std::unique_ptr<IRectCollider> next) = 0;

    /// A copy of this link alone, with filters of its own.
    virtual std::unique_ptr<IRectCollider> clone() const = 0;

    /// Sets both filters; it is visible afterwards exactly when either has a bit.
    virtual void setFilters(Bits inFilter, Bits outFilter) = 0;

    /// Puts this link and every one behind it in a group.
    void setChainGroup(Bits group) {
        for (IRectCollider* link = this; link; link = link->next())
            link->setGroup(group);
    }
};

} // namespace engine
