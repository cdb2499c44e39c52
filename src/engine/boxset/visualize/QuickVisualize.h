#pragma once

#include "engine/boxset/visualize/BaseVisualize.h"

namespace engine {

/// Keeps a bare display object on a plane, for its owner to place and animate, until either is disposed.
class QuickVisualize final : public BaseVisualize {
public:
    explicit QuickVisualize(std::shared_ptr<platform::DisplayObject> displayObject)
        : BaseVisualize(std::move(displayObject), nullptr) {}

    bool isDisposed() const override { return _isDisposed; }
    bool isVisible() const override { return true; }
};

} // namespace engine
