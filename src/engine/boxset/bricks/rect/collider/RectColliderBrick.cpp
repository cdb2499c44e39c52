/*
 * Runs a chain of colliders as if it were one brick. The init, update and dispose calls each
 * handle this link first and then pass to the next, which recurses to the chain's end. Changes to
 * a single filter go through setFilters with the other filter's present value, so visibility is
 * worked out in one place.
 */
#include "engine/boxset/bricks/rect/collider/RectColliderBrick.h"

#include "platform/base/Error.h"

namespace engine {

RectColliderBrick::RectColliderBrick(IBasePack& packedIn, IPivot* pivot, const platform::Rectangle& shape,
                                     const ColliderFilters& filters, bool mirrorX, bool mirrorY)
    : IRectCollider(packedIn, pivot, shape, mirrorX, mirrorY), _group(packedIn, filters.group),
      _inFilter(packedIn, filters.inFilter), _outFilter(packedIn, filters.outFilter) {}

void RectColliderBrick::init() {
    RectBrick::init();
    if (_next)
        _next->init();
}

void RectColliderBrick::update() {
    RectBrick::update();
    if (_next)
        _next->update();
}

void RectColliderBrick::dispose() {
    RectBrick::dispose();
    if (_next)
        _next->dispose();
}

void RectColliderBrick::setInFilter(Bits filter) {
    if (filter != inFilter())
        setFilters(filter, outFilter());
}

void RectColliderBrick::setOutFilter(Bits filter) {
    if (filter != outFilter())
        setFilters(inFilter(), filter);
}

void RectColliderBrick::setFilters(Bits inFilter, Bits outFilter) {
    _inFilter.setValue(inFilter);
    _outFilter.setValue(outFilter);
    // In filter 0 with out filter 4 gives 4, so the link is visible; 0 with 0 hides it. The field
    // is written directly because setVisible throws.
    _isVisible = (inFilter | outFilter) != 0;
}

void RectColliderBrick::setVisible(bool) {
    throw platform::Error("isVisible");
}

} // namespace engine
