#pragma once

#include "platform/ui/Control.h"

namespace platform {

/// The thumb that shows how far a scroller has come. Its scroller places it, and scrolls when it is dragged.
class ScrollBar final : public Control {};

} // namespace platform
