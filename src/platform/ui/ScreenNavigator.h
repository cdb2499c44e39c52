#pragma once

#include "platform/display/Container.h"
#include "platform/ui/ScreenNavigatorItem.h"

namespace platform {

/// Shows one of its screens at a time, and follows that screen's events to the next.
class ScreenNavigator : public Container {
public:
    /// Once the new screen has been drawn, so that slow work begun here has something to stand behind.
    static constexpr std::string_view TRANSITION_COMPLETE = "transitionComplete";

    /// Keeps the item's screen, which must in turn keep the item. Throws for a name that is taken.
    void addScreen(const std::string& name, const ScreenNavigatorItem& item);
    /// Does nothing for the screen on show. Throws for an unknown name.
    void showScreen(const std::string& name);

    /// Empty and null before the first screen is shown.
    const std::string& activeScreenName() const { return _activeName; }
    Screen* activeScreen() const { return findScreen(_activeName); }
    /// Null for an unknown name.
    Screen* findScreen(std::string_view name) const;

private:
    struct Entry {
        const ScreenNavigatorItem* item = nullptr;
        std::shared_ptr<DisplayObject> screen;
    };

    void follow(const ScreenNavigatorItem::Action& action, Event& event);
    void completeAfterNextFrame();

    std::map<std::string, Entry, std::less<>> _screens;
    std::string _activeName;
    std::vector<Handle> _screenListeners;
    Handle _completion;
};

} // namespace platform
