#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/skin/StateSkins.h"

namespace platform {

/// The look of a button.
struct ButtonStyle {
    StateSkins skins;
    /// Small pictures at one end, such as a tick or a drop-down arrow.
    StateSkins marks;
    Align markSide = Align::End;
    /// Of the icon and the label together.
    Align align = Align::Center;
    /// The icon stands left of the label, or above it.
    Direction direction = Direction::Horizontal;
    double gap = 0;
    /// How far the icon and the label sink while the button is held.
    double pressDepth = 0;
    /// Called before the listeners of `Event::TRIGGERED`: the place for a click sound.
    std::function<void()> feedback;
};

/// An icon and a label on a skin. It dispatches `Event::TRIGGERED` when a finger that came down on it is lifted within
/// its touch area.
class Button : public Control {
public:
    static constexpr std::string_view DANGER_STYLE = "danger-button";
    static constexpr std::string_view CALL_TO_ACTION_STYLE = "call-to-action-button";
    static constexpr std::string_view QUIET_STYLE = "quiet-button";
    static constexpr std::string_view BACK_STYLE = "back-button";
    static constexpr std::string_view FORWARD_STYLE = "forward-button";

    explicit Button(std::string_view label = {});

    std::string label() const { return _label->text(); }
    void setLabel(std::string_view label) { _label->setText(label); }
    void setLabelOffset(Point offset) { change(_labelOffset, offset); }
    /// The control that shows the label, for its format.
    Label& labelPart() const { return *_label; }

    const std::shared_ptr<DisplayObject>& icon() const { return _icon; }
    /// Null for none.
    void setIcon(std::shared_ptr<DisplayObject> icon);
    void setIcon(const Texture& picture);
    void setIconOffset(Point offset) { change(_iconOffset, offset); }

    bool isDown() const { return _isDown; }
    bool isSelected() const { return _isSelected; }
    /// Dispatches `Event::CHANGE` when that changes it.
    void setSelected(bool isSelected);
    /// A toggle is selected and deselected by turns when it is triggered.
    void setToggle(bool isToggle) { _isToggle = isToggle; }

    const ButtonStyle& style() const { return _style; }
    ButtonStyle& editStyle();

    /// Calls back at each trigger, for as long as the button lives.
    void onTriggered(std::function<void()> callback);
    /// Does all that a tap does.
    virtual void trigger();

    void render(Painter& painter) const override;

protected:
    Size measure() const override;
    void draw() override;
    const Skin& background() const override;
    /// The room for the icon and the label.
    virtual Rectangle faceArea() const;

    bool fingerDown(Point point, const DisplayObject& touched) override;
    void fingerMoved(Point point) override { setDown(touchArea().contains(point)); }
    void fingerLifted(Point point) override;
    void fingerLost() override { setDown(false); }
    virtual void setDown(bool isDown) { change(_isDown, isDown); }

private:
    Size iconSize() const { return _icon ? preferredSizeOf(*_icon) : Size(); }
    Size labelSize() const { return _label->isEmpty() ? Size() : _label->preferredSize(); }
    double iconGap() const { return _icon && !_label->isEmpty() ? _style.gap : 0; }
    double markRoom() const;

    std::shared_ptr<Label> _label = Label::makePart();
    std::shared_ptr<DisplayObject> _icon;
    Point _labelOffset;
    Point _iconOffset;
    ButtonStyle _style;
    bool _isDown = false;
    bool _isSelected = false;
    bool _isToggle = false;
};

} // namespace platform
