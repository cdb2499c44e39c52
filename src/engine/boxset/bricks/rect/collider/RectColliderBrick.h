#pragma once

#include "engine/boxset/bricks/filter/FilterBrick.h"
#include "engine/boxset/bricks/rect/collider/IRectCollider.h"

namespace engine {

/// The three bit sets that a collider starts with.
struct ColliderFilters {
    Bits group = 0;
    Bits inFilter = 0;
    Bits outFilter = 0;
};

/// A collider chain's link. A pack registers only the head, which takes the others through init, update and dispose.
/// Its visibility follows from its filters and cannot be set.
class RectColliderBrick : public IRectCollider {
public:
    RectColliderBrick(IBasePack& packedIn, IPivot* pivot, const platform::Rectangle& shape = {},
                      const ColliderFilters& filters = {}, bool mirrorX = false, bool mirrorY = false);

    void init() override;
    void update() override;
    void dispose() override;

    Bits group() const final { return _group.value(); }
    void setGroup(Bits group) final { _group.setValue(group); }
    Bits inFilter() const final { return _inFilter.value(); }
    void setInFilter(Bits filter) final;
    Bits outFilter() const final { return _outFilter.value(); }
    void setOutFilter(Bits filter) final;
    void setFilters(Bits inFilter, Bits outFilter) final;
    void setVisible(bool isVisible) final;

    IRectCollider* next() const override { return _next.get(); }
    void setNext(std::unique_ptr<IRectCollider> next) override { _next = std::move(next); }
    std::unique_ptr<IRectCollider> clone() const override { return cloneAs<RectColliderBrick>(); }

protected:
    template <typename Collider>
    std::unique_ptr<Collider> cloneAs() const {
        const ColliderFilters filters{group(), inFilter(), outFilter()};
        return std::make_unique<Collider>(packedIn(), _relativeTo, shape(), filters, _mirrorX, _mirrorY);
    }

private:
    FilterBrick _group;
    FilterBrick _inFilter;
    FilterBrick _outFilter;
    std::unique_ptr<IRectCollider> _next;
};

} // namespace engine
