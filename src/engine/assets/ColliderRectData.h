#pragma once

#include "engine/boxset/bricks/filter/IFilter.h"

namespace engine {

/// One collision rectangle of a picture, in pixels from the top-left corner of its frame, facing right.
struct ColliderRectData {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    Bits inFilter = 0;
    Bits outFilter = 0;

    /// One that neither receives nor deals anything takes no collider.
    bool isPlaceholder() const { return (inFilter | outFilter) == 0; }
};

} // namespace engine
