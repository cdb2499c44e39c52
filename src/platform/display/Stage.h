#pragma once

#include "platform/base/Color.h"
#include "platform/display/Container.h"

namespace platform {

/// The top of the display list. Its size in stage units is stretched over the whole screen. It takes the touches that
/// nothing else takes, and the frame, key and text events.
class Stage final : public Container {
public:
    Stage(double stageWidth, double stageHeight);

    double stageWidth() const { return _stageWidth; }
    double stageHeight() const { return _stageHeight; }
    void setStageSize(double stageWidth, double stageHeight);

    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }

    DisplayObject* hitTest(Point point) override;

private:
    double _stageWidth = 0;
    double _stageHeight = 0;
    Color _color = BLACK;
};

} // namespace platform
