/*
 * Draws a value bar from three quads in one container: background, fill and shade. Each update
 * reads the rectangle and the number afresh, moves the container and sets the fill's width. The
 * quads are laid out in full only when the outer size differs from the remembered one, which the
 * setters can also force.
 */
#include "engine/boxset/visualize/NumericVisualize.h"

#include "engine/boxset/bricks/rect/IRect.h"
#include "engine/boxset/bricks/value/numeric/INumeric.h"
#include "platform/display/Container.h"
#include "platform/display/Quad.h"

namespace engine {

namespace {

platform::Quad& addQuad(platform::Container& parent, platform::Color color) {
    return *parent.addChild(std::make_shared<platform::Quad>(0, 0, color));
}

void cover(platform::Quad& quad, const platform::Rectangle& area) {
    quad.setPosition({area.x, area.y});
    quad.setWidth(area.width);
    quad.setHeight(area.height);
}

} // namespace

// The base class is built first, so displayObject() is ready when _base is bound; _base must in
// turn be declared before the quads, which are added to it.
NumericVisualize::NumericVisualize(const IRect& rect, const INumeric& displayNumeric, const BarStyle& style)
    : BaseVisualize(std::make_shared<platform::Container>(), &rect), _displayNumeric(displayNumeric),
      _base(static_cast<platform::Container&>(*displayObject())), _bgQuad(addQuad(_base, style.bgColor)),
      _quad(addQuad(_base, style.color)), _embossQuad(addQuad(_base, platform::BLACK)) {
    setBorderWeight(style.borderWeight);
    setEmbossStrength(style.embossStrength);
}

void NumericVisualize::setBorderWeight(double weight) {
    _borderWeight = weight;
    // The doubled weight is part of the outer size that update compares, so a new weight brings
    // about a new layout by itself.
    _doubleBorderWeight = 2 * weight;
}

void NumericVisualize::setEmbossStrength(double strength) {
    _embossStrength = strength;
    _embossQuad.setAlpha(strength);
    // Strength is not part of the outer size, so the remembered layout is cleared. Otherwise a
    // shade raised from 0 would keep its zero size.
    _laidOut = {};
}

void NumericVisualize::setColor(platform::Color color) {
    _quad.setColor(color);
}

void NumericVisualize::updateDisplayObjectProperties() {
    const IRect& bar = *rect();
    const double width = bar.width();
    const double height = bar.height();
    // A bar of 40 by 4 with a border of 1 measures 42 by 6 in all.
    const platform::Rectangle whole{0, 0, width + _doubleBorderWeight, height + _doubleBorderWeight};
    const platform::Point anchor = bar.relativeTo() ? bar.relativeTo()->position() : platform::Point();
    const double max = _displayNumeric.max();
    // A value of 25 out of 100 fills 10 of a width of 40. A maximum of 0 or less shows an empty
    // bar and avoids dividing by zero.
    const double filledWidth = max > 0 ? width * _displayNumeric.value() / max : 0;

    _base.setVisible(bar.isVisible());
    // With the container's pivot at the middle of the whole, the position set next is where the
    // bar's centre lands.
    _base.setPivot(whole.center());
    _base.setPosition(anchor + platform::Point{bar.offsetX(), bar.offsetY()});
    // The frame changes only with the bar's size, which is seldom; the fill, with the value, which is nearly always.
    if (whole != _laidOut) {
        _laidOut = whole;
        cover(_bgQuad, whole);
        cover(_quad, {_borderWeight, _borderWeight, filledWidth, height});
        if (_embossStrength > 0)
            cover(_embossQuad, {0, whole.height / 2, whole.width, whole.height / 2});
    }
    _quad.setWidth(filledWidth);
}

} // namespace engine
