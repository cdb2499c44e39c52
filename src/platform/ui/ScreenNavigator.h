#pragma once

#include "platform/display/Container.h"
#include "platform/ui/ScreenNavigatorItem.h"

namespace platform {

class Quad;

/// Shows one of its screens at a time, and follows that screen's events to the next. A new screen rises out of the
/// stage's colour in a few hard steps, as an old palette fade would; until the change is over, no screen takes a touch.
class ScreenNavigator : public Container {
public:
    /// Once the change of screen is over: the new screen has been drawn and takes touches, and slow work begun here has
    /// something to stand behind.
    static constexpr std::string_view TRANSITION_COMPLETE = "transitionComplete";
    /// A tap that chose the screen may be followed by another before the finger has seen what came; this is long
    /// enough to swallow it, and short enough not to be waited for.
    static constexpr double TRANSITION_SECONDS = 0.25;

    /// Keeps the item's screen, which must in turn keep the item. Throws for a name that is taken.
    void addScreen(const std::string& name, const ScreenNavigatorItem& item);
    /// Does nothing for the screen on show. Throws for an unknown name. A change under way is cut short, and only the
    /// last one completes.
    void showScreen(const std::string& name);

    /// Empty and null before the first screen is shown.
    const std::string& activeScreenName() const { return _activeName; }
    Screen* activeScreen() const { return findScreen(_activeName); }
    /// Null for an unknown name.
    Screen* findScreen(std::string_view name) const;
    bool isTransitioning() const { return _veil != nullptr; }

private:
    struct Entry {
        const ScreenNavigatorItem* item = nullptr;
        std::shared_ptr<DisplayObject> screen;
    };

    void follow(const ScreenNavigatorItem::Action& action, Event& event);
    void beginTransition();
    void completeOnceDrawn();
    void completeTransition();

    std::map<std::string, Entry, std::less<>> _screens;
    std::string _activeName;
    std::vector<Handle> _screenListeners;
    /// Over the screen for as long as the change lasts, taking the touches.
    std::shared_ptr<Quad> _veil;
    Handle _fade;
    /// Active until the new screen has been drawn once.
    Handle _awaitingDraw;
    Handle _completion;
};

} // namespace platform
