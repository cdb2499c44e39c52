#pragma once

#include "engine/boxset/visualize/QuickVisualize.h"
#include "platform/base/Handle.h"

#include <memory>
#include <string_view>
#include <vector>

namespace torvane {

/// Three, two, one: each number drops to the middle of the screen with an echo, and falls away as the next one comes.
class CountDown {
public:
    void start();
    void cancel() { _animations.clear(); }

private:
    void showCountMessage(std::string_view picture, double second, double delay);

    std::vector<platform::Handle> _animations;
    std::vector<std::unique_ptr<engine::QuickVisualize>> _numbers;
};

} // namespace torvane
