#pragma once

#include "platform/display/Event.h"

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace platform {

class Screen;

/// A screen with what a navigator is to do for it. The maps are read afresh at each showing.
struct ScreenNavigatorItem {
    /// The name of the screen to show, or a function to call.
    using Action = std::variant<std::string, std::function<void(Event&)>>;

    Screen& screen;
    /// By the type of an event that the screen dispatches.
    std::map<std::string, Action, std::less<>> events;
    /// Set on the screen just before it is shown.
    std::map<std::string, std::any> properties;
};

} // namespace platform
