#pragma once

#include "engine/boxset/bricks/pivot/PivotProxy.h"
#include "engine/boxset/bricks/rect/IRect.h"

namespace engine {

/// A rectangle placed from its pivot's corner at every update, and reflected about the pivot when mirrored. Its
/// position only ever follows from the pivot, so it cannot be set.
class RectBrick : public PivotProxy<IRect> {
public:
    /// The shape's x and y are the offsets from the pivot's corner.
    RectBrick(IBasePack& packedIn, IPivot* pivot, const platform::Rectangle& shape = {}, bool mirrorX = false,
              bool mirrorY = false);

    void init() override;
    void update() override { place(); }

    IPivot* relativeTo() const final { return _relativeTo; }
    void setRelativeTo(IPivot* pivot) final { _relativeTo = pivot; }

    const platform::Rectangle& rect() const final { return _rect; }
    double x() const final { return _rect.x; }
    void setX(double x) final;
    double y() const final { return _rect.y; }
    void setY(double y) final;

    double offsetX() const final { return _offsetX; }
    void setOffsetX(double offset) final { _offsetX = offset; }
    double offsetY() const final { return _offsetY; }
    void setOffsetY(double offset) final { _offsetY = offset; }
    double width() const override { return _width; }
    void setWidth(double width) final { _width = width; }
    double height() const override { return _height; }
    void setHeight(double height) final { _height = height; }

    /// Offsets and size in one.
    platform::Rectangle shape() const { return {_offsetX, _offsetY, _width, _height}; }
    void setShape(const platform::Rectangle& shape);

    /// The corner is the pivot's to set.
    void setLeft(double) final {}
    void setTop(double) final {}

    /// The rectangle's own mirroring and its pivot's cancel out.
    bool isMirrorX() const final { return _relativeTo && _mirrorX != _relativeTo->isMirrorX(); }
    void setMirrorX(bool isMirrored) final { _mirrorX = isMirrored; }
    bool isMirrorY() const final { return _relativeTo && _mirrorY != _relativeTo->isMirrorY(); }
    void setMirrorY(bool isMirrored) final { _mirrorY = isMirrored; }

    bool isVisible() const final { return _isVisible; }
    void setVisible(bool isVisible) override { _isVisible = isVisible; }

protected:
    IPivot& realPivot() const final;

    IPivot* _relativeTo = nullptr;
    /// From the pivot's corner.
    double _offsetX = 0;
    double _offsetY = 0;
    double _width = 0;
    double _height = 0;
    bool _mirrorX = false;
    bool _mirrorY = false;
    bool _isVisible = true;

private:
    void place();

    platform::Rectangle _rect;
};

} // namespace engine
