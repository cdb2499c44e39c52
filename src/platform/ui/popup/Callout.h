#pragma once

#include "platform/ui/Control.h"

namespace platform {

struct CalloutStyle {
    /// By the side of the body on which they stand.
    Skin topArrow;
    Skin bottomArrow;
    Skin leftArrow;
    Skin rightArrow;
    /// How far an arrow reaches into the body.
    double arrowOverlap = 0;
    /// The room kept from every edge of the stage.
    double stageMargin = 0;
};

/// A speech bubble around a control, with an arrow that points at whatever opened it.
class Callout final : public Control {
public:
    explicit Callout(std::shared_ptr<Control> content) : _content(addChild(std::move(content))) {}

    void setStyle(CalloutStyle style);
    /// Stands below the origin if it fits there, else above it, else beside it, where there is more room.
    void pointAt(const Rectangle& origin, const Rectangle& stage);

    void render(Painter& painter) const override;

private:
    Size measure() const override { return _content->preferredSize(); }
    void draw() override { _content->fitInto(innerArea()); }
    void standBeside(Direction direction, bool isAfter, const Rectangle& origin, const Rectangle& room);

    const std::shared_ptr<Control> _content;
    CalloutStyle _style;
    Skin _arrow;
    Rectangle _arrowArea;
};

} // namespace platform
