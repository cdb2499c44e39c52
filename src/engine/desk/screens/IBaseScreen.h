#pragma once

#include "platform/ui/Screen.h"
#include "platform/ui/ScreenNavigatorItem.h"

namespace engine {

/// A screen that is known by its name, and whose way to other screens is wired from outside.
class IBaseScreen : public platform::Screen {
public:
    /// The name of the screen to show, or a function to call with the event.
    using Action = platform::ScreenNavigatorItem::Action;

    virtual const std::string& screenName() const = 0;
    virtual const platform::ScreenNavigatorItem& navigatorItem() const = 0;

    /// Triggering the button shows the other screen.
    virtual void transitScreenWhen(platform::DisplayObject& button, const IBaseScreen& toScreen,
                                   std::any data = {}) = 0;
    /// An event of `dispatchBy` becomes the screen's event `eventName`, which leads to `value`. A name is bound once.
    virtual void callFuncWhen(platform::DisplayObject& dispatchBy, std::string_view eventType,
                              const std::string& eventName, Action value, std::any data = {}) = 0;
    /// The property is set each time the screen is shown.
    virtual void editProperty(const std::string& key, std::any value) = 0;
};

} // namespace engine
