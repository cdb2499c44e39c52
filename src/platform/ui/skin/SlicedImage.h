#pragma once

#include "platform/ui/Control.h"

namespace platform {

/// A three-slice or nine-slice picture on its own. It starts at the picture's size.
class SlicedImage : public Control {
public:
    explicit SlicedImage(const Skin& skin) {
        setBackground(skin);
        setMinSize(skin.size());
    }
};

} // namespace platform
