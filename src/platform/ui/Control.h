#pragma once

#include "platform/display/Container.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/skin/Skin.h"

#include <limits>

namespace platform {

class TouchEvent;

/// The base of the kit. A control is styled by the theme and initialised when it first reaches the stage, and is laid
/// out just before a frame is drawn whenever something about it has changed.
///
/// Its size is the one that its owner set; else the one that its parent's layout gave it; else that of its content,
/// within its least and greatest size. Setting a size never scales it.
class Control : public Container {
public:
    /// Bubbles from a control that wants its look. Themes listen for it.
    static constexpr std::string_view STYLE_WANTED = "styleWanted";
    static constexpr double UNLIMITED = std::numeric_limits<double>::infinity();

    double width() const override;
    double height() const override;
    Size size() const { return {width(), height()}; }
    void setWidth(double width) override { change(_ownWidth, width); }
    void setHeight(double height) override { change(_ownHeight, height); }
    void setSize(double width, double height);
    void setBounds(const Rectangle& bounds);

    void setMinSize(Size size) { change(_minSize, size); }
    /// Wins over the least size.
    void setMaxSize(Size size) { change(_maxSize, size); }
    /// A smaller control takes touches this far around its centre.
    void setMinTouchSize(double size) { _minTouchSize = size; }

    /// The size that it would have if no layout gave it one.
    Size preferredSize() const;
    /// For layouts: fills the area as far as its own size and its greatest size allow, and is centred in the rest.
    void fitInto(const Rectangle& area);

    const Padding& padding() const { return _padding; }
    void setPadding(const Padding& padding) { change(_padding, padding); }
    void setBackground(Skin skin) { _background = std::move(skin); }

    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool isEnabled);

    /// Chooses among the theme's looks for the control's type.
    const std::string& styleName() const { return _styleName; }
    void setStyleName(std::string_view name);
    /// Runs after the theme has styled the control, and so has the last word.
    void setStyleOverride(std::function<void()> restyle);

    /// Asks for a new layout, of the control and of those that hold it.
    void invalidate();
    /// Lays the control out now if it needs it.
    void validate();

    /// Makes every control in the tree let go of its finger without acting on it.
    static void forgetFingers(DisplayObject& tree);

    Rectangle localBounds() const override { return {0, 0, width(), height()}; }
    DisplayObject* hitTest(Point point) override;
    void render(Painter& painter) const override;

protected:
    /// Once, on the stage, after the theme's styling and before the first layout.
    virtual void initialize() {}
    /// The size of the content, without the padding.
    virtual Size measure() const { return {}; }
    /// Lays the children out.
    virtual void draw() {}
    virtual const Skin& background() const { return _background; }

    bool isInitialized() const { return _isInitialized; }
    /// What the padding leaves.
    Rectangle innerArea() const { return _padding.inside(localBounds()); }
    Rectangle touchArea() const;

    /// Sets a field that the layout depends on, and tells whether that changed it.
    template <typename Field, typename Value>
    bool change(Field& field, Value&& value) {
        if (field == value)
            return false;
        field = std::forward<Value>(value);
        invalidate();
        return true;
    }

    /// From now on the control follows one finger at a time through the hooks below, in its own space.
    void followFingers();
    /// Tells whether to follow a finger that came down on `touched`: the control itself or a descendant.
    virtual bool fingerDown(Point, const DisplayObject& touched) { return &touched == this; }
    virtual void fingerMoved(Point) {}
    virtual void fingerLifted(Point) {}
    /// The finger is no longer the control's, though it was not lifted.
    virtual void fingerLost() {}

    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void applyStyle();
    void handleTouch(const TouchEvent& event);
    void forgetFinger();

    std::optional<double> _ownWidth;
    std::optional<double> _ownHeight;
    std::optional<Size> _givenSize;
    mutable std::optional<Size> _measuredSize;
    Size _minSize;
    Size _maxSize{UNLIMITED, UNLIMITED};
    double _minTouchSize = 0;
    Padding _padding;
    Skin _background;
    std::string _styleName;
    std::function<void()> _styleOverride;
    std::optional<int> _finger;
    Handle _touchListener;
    Handle _renderListener;
    bool _isEnabled = true;
    bool _isInitialized = false;
    bool _needsLayout = true;
    bool _isLayingOut = false;
};

/// For layouts that hold controls and plain pictures alike. A picture keeps its size.
Size preferredSizeOf(const DisplayObject& object);
void fitInto(DisplayObject& object, const Rectangle& area);

} // namespace platform
