#pragma once

#include "engine/desk/screens/IBaseScreen.h"

namespace engine {

/// The base of every screen. A subclass makes its controls in its constructor, so that they can be wired before it is
/// first shown; sets them up in `initialize`; and lays them out in `draw`.
class BaseScreen : public IBaseScreen {
public:
    explicit BaseScreen(std::string name);

    const std::string& screenName() const override { return _screenName; }
    const platform::ScreenNavigatorItem& navigatorItem() const override { return _navigatorItem; }

    void transitScreenWhen(platform::DisplayObject& button, const IBaseScreen& toScreen, std::any data = {}) override;
    void callFuncWhen(platform::DisplayObject& dispatchBy, std::string_view eventType, const std::string& eventName,
                      Action value, std::any data = {}) override;
    void editProperty(const std::string& key, std::any value) override;

    /// The same two for a key that goes down or up while the screen is on the stage.
    void transitScreenWhenKeyboard(int keyCode, bool isPressed, const IBaseScreen& toScreen, std::any data = {});
    void callFuncWhenKeyboard(int keyCode, bool isPressed, const std::string& eventName, Action value,
                              std::any data = {});

protected:
    /// Each time the screen is added to the stage; the first time, after `initialize`. Overrides call the base.
    virtual void addedToStageHandler();
    virtual void removedFromStageHandler();

private:
    using KeyBindings = std::map<int, std::string>;

    void onAddedToStage() final;
    void onRemovedFromStage() final;

    std::string transitionName(const IBaseScreen& toScreen) const;
    bool bind(const std::string& eventName, Action value);
    platform::Handle listenToKeys(std::string_view eventType, const KeyBindings& bindings);

    std::string _screenName;
    platform::ScreenNavigatorItem _navigatorItem{*this};
    /// The item's own maps, which the navigator reads at every showing, so that later changes take effect.
    decltype(platform::ScreenNavigatorItem::events)& _eventsObject = _navigatorItem.events;
    decltype(platform::ScreenNavigatorItem::properties)& _propertiesObject = _navigatorItem.properties;
    KeyBindings _keyDownToEventsObject;
    KeyBindings _keyUpToEventsObject;
    std::map<std::string, std::any> _data;
    std::vector<platform::Handle> _bindings;
    std::vector<platform::Handle> _keyListeners;
};

} // namespace engine
