#pragma once

#include "engine/boxset/visualize/BaseVisualize.h"
#include "platform/base/Color.h"
#include "platform/base/Rectangle.h"

namespace platform {
class Container;
class Quad;
} // namespace platform

namespace engine {

class INumeric;

/// The look of a value bar.
struct BarStyle {
    platform::Color color = platform::WHITE;
    platform::Color bgColor = platform::BLACK;
    double borderWeight = 1;

    /// The opacity of the shade over the lower half.
    double embossStrength = 0;
};

/// A bar that fills from the left as a value nears its maximum. The rectangle gives its size without the border; it is
/// centred on the rectangle's offsets from the pivot itself, whichever way the pack faces.
class NumericVisualize final : public BaseVisualize {
public:
    NumericVisualize(const IRect& rect, const INumeric& displayNumeric, const BarStyle& style = {});

    void setSkewX(double angle) { displayObject()->setSkewX(angle); }
    void setSkewY(double angle) { displayObject()->setSkewY(angle); }
    void setBorderWeight(double weight);
    void setEmbossStrength(double strength);
    /// The colour of the part that fills.
    void setColor(platform::Color color);

private:
    void updateDisplayObjectProperties() override;

    const INumeric& _displayNumeric;
    platform::Container& _base;
    platform::Quad& _bgQuad;
    platform::Quad& _quad;
    platform::Quad& _embossQuad;
    double _borderWeight = 0;
    /// The border on both sides.
    double _doubleBorderWeight = 0;
    double _embossStrength = 0;
    /// The background as it was last laid out; empty for none.
    platform::Rectangle _laidOut;
};

} // namespace engine
