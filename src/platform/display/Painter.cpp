/*
 * Walks the display list and gathers draw commands in device pixels. drawRoot() sets the starting
 * state, and draw() combines each object's transform, alpha and filter with it, lets the object
 * render, then puts the old state back. Textures and fills become pixel rectangles that all pass
 * through add(), which clips them, drops the empty ones and notes the last opaque one that covers
 * the viewport. beginFrame() has to come before drawRoot(), which takes its scale and clip from
 * the viewport, and commands() is read afterwards.
 */
#include "platform/display/Painter.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSheet.h"

#include <cmath>

namespace platform {
namespace {

/// Two ways of working out one edge may differ by this much, and must still round to the same pixel.
constexpr double TOLERANCE = 1e-6;
/// Far off any screen, yet safe to add up as integers.
constexpr double FARTHEST_PIXEL = 1 << 24;
constexpr int GRADIENT_BANDS = 128;

// Halves go up: 2.5 gives 3, and so does 2.4999995 thanks to the tolerance. fmax and fmin also
// turn NaN into a finite number, so the cast to int stays defined.
int snap(double coordinate) {
    const double limited = std::fmin(std::fmax(coordinate, -FARTHEST_PIXEL), FARTHEST_PIXEL);
    return static_cast<int>(std::floor(limited + 0.5 + TOLERANCE));
}

PixelRect snapEdges(const Rectangle& area) {
    const int left = snap(area.left());
    const int top = snap(area.top());
    return {left, top, snap(area.right()) - left, snap(area.bottom()) - top};
}

/// The size is rounded up, so that pictures laid edge to edge leave no gap.
PixelRect snapKeepingSize(const Rectangle& area) {
    // The tolerance keeps rounding noise from adding a pixel: 10.0000001 stays 10, while 10.2
    // becomes 11.
    const auto roundUp = [](double length) { return snap(std::ceil(length - TOLERANCE)); };
    return {snap(area.x), snap(area.y), roundUp(area.width), roundUp(area.height)};
}

Color blend(Color from, Color to, double fraction) {
    const auto mix = [fraction](double a, double b) {
        return static_cast<std::uint8_t>(snap(std::lerp(a, b, fraction)));
    };
    return rgb(mix(redOf(from), redOf(to)), mix(greenOf(from), greenOf(to)), mix(blueOf(from), blueOf(to)));
}

std::uint8_t toByte(double fraction) {
    return static_cast<std::uint8_t>(snap(fraction * 255));
}

/// From the texels of a texture's region to a space in which its frame covers the area.
Matrix texelsOver(const Texture& texture, const Rectangle& area) {
    // The frame's place is counted from the region's corner, so a frame.x of -2 puts the first
    // texel two texels inside the area: with scale 3 and area.x 10 it lands at 16. The frame must
    // not be empty, since its size is the divisor; callers check hasPixels() first.
    const PixelRect& frame = texture.frame();
    const double scaleX = area.width / frame.width;
    const double scaleY = area.height / frame.height;
    return {scaleX, 0, 0, scaleY, area.x - frame.x * scaleX, area.y - frame.y * scaleY};
}

bool hasPixels(const Texture& texture) {
    return texture.sheet() && !texture.region().isEmpty() && !texture.frame().isEmpty();
}

} // namespace

void Painter::drawTexture(const Texture& texture, const Rectangle& area, Color tint) {
    if (hasPixels(texture) && !area.isEmpty())
        drawTexels(texture, texelsOver(texture, area).then(_state.toDevice), tint, false);
}

void Painter::drawTexture(const Texture& texture, Point corner, Color tint) {
    const Rectangle area{corner.x, corner.y, texture.width(), texture.height()};
    if (hasPixels(texture))
        drawTexels(texture, texelsOver(texture, area).then(_state.toDevice), tint, true);
}

void Painter::drawTexels(const Texture& texture, const Matrix& texelsToDevice, Color tint, bool keepsSize) {
    const PixelRect& region = texture.region();
    const Rectangle bounds = texelsToDevice.boundsOf({0, 0, double(region.width), double(region.height)});
    // Tested before the sheet is asked for a copy, so a picture out of sight does not cause one to
    // be fetched.
    if (snapKeepingSize(bounds).intersection(_state.clip).isEmpty())
        return;

    const TextureSheet::Copy& copy = texture.sheet()->copyOf(region, _state.filter);
    DrawCommand command{.texture = copy.texture.get(),
                        .scale = {std::abs(texelsToDevice.a), std::abs(texelsToDevice.d)},
                        .color = tint,
                        .alpha = toByte(_state.alpha),
                        .isMirroredX = texelsToDevice.a < 0,
                        .isMirroredY = texelsToDevice.d < 0};
    // A filter can change a pixel's alpha, so a filtered picture is never counted as opaque.
    command.isOpaque = texture.isOpaque() && command.alpha == 255 && !_state.filter;

    // A skewed picture is drawn as upright strips of one texel, each shifted a little against the last.
    const int stripWidth = texelsToDevice.b == 0 ? region.width : 1;
    // A nonzero b shifts y along x and calls for columns; a nonzero c shifts x along y and calls
    // for rows. With both, each strip is a single texel.
    const int stripHeight = texelsToDevice.c == 0 ? region.height : 1;
    const Point size{stripWidth * command.scale.x, stripHeight * command.scale.y};
    for (int y = 0; y < region.height; y += stripHeight) {
        for (int x = 0; x < region.width; x += stripWidth) {
            // Mapping the centre rather than the corner also suits mirroring: with a = -1 a strip
            // 10 wide has its centre at -5, and so its left edge at -10.
            const Point corner = texelsToDevice.apply({x + stripWidth / 2.0, y + stripHeight / 2.0}) - size * 0.5;
            const Rectangle target{corner.x, corner.y, size.x, size.y};
            // The source is counted from the corner of the copy, whose region may begin elsewhere
            // on the sheet than the picture's.
            command.source = {region.x - copy.region.x + x, region.y - copy.region.y + y, stripWidth, stripHeight};
            // Strips must meet at shared edges, so a fixed size is kept only for an upright
            // picture, which is drawn in one piece.
            command.target = keepsSize && texelsToDevice.isUpright() ? snapKeepingSize(target) : snapEdges(target);
            add(command);
        }
    }
}

void Painter::fill(const Rectangle& area, Color color) {
    const Matrix& toDevice = _state.toDevice;
    // A map that cannot be inverted flattens the area to nothing, and inverted() would answer with
    // the identity.
    if (area.isEmpty() || !toDevice.isInvertible())
        return;
    const PixelRect bounds = snapEdges(toDevice.boundsOf(area));
    if (toDevice.isUpright())
        return fillPixels(bounds, color);

    // A skewed area is exact as rows: each covers the pixels whose centres map back inside it.
    const Matrix toLocal = toDevice.inverted();
    const PixelRect rows = bounds.intersection(_state.clip);
    for (int y = rows.y; y < rows.bottom(); ++y) {
        // The local point at device x = 0 on the row's centre line. Each pixel to the right adds
        // (toLocal.a, toLocal.b) to it.
        const Point start = toLocal.apply({0, y + 0.5});
        double left = rows.x;
        double right = rows.right();
        // Narrows the row to the device x at which origin + slope * x lies between low and high.
        // Origin -4 and slope 2 between 0 and 10 leave 2 to 7. A negative slope swaps the two
        // ends, hence min and max. With slope 0 the coordinate is the same along the row, and the
        // bounds already limit the rows.
        const auto keepBetween = [&](double origin, double slope, double low, double high) {
            if (slope == 0)
                return;
            const double one = (low - origin) / slope;
            const double other = (high - origin) / slope;
            left = std::max(left, std::min(one, other));
            right = std::min(right, std::max(one, other));
        };
        keepBetween(start.x, toLocal.a, area.left(), area.right());
        keepBetween(start.y, toLocal.b, area.top(), area.bottom());
        // Snapping picks pixels by their centres: a left end of 2.3 keeps pixel 2, whose centre is
        // 2.5, and 2.6 starts at pixel 3.
        fillPixels({snap(left), y, snap(right) - snap(left), 1}, color);
    }
}

void Painter::fillGradient(const Rectangle& area, Color left, Color right) {
    // About one band per device pixel, so 50 pixels give 50 bands and 400 give 128. At least two
    // are needed, because the blend divides by bands - 1; the first band then has exactly the left
    // colour and the last the right.
    const int bands = std::clamp(snap(area.width * std::abs(_state.toDevice.a)), 2, GRADIENT_BANDS);
    const double bandWidth = area.width / bands;
    for (int i = 0; i < bands; ++i)
        fill({area.x + i * bandWidth, area.y, bandWidth, area.height}, blend(left, right, i / (bands - 1.0)));
}

void Painter::fillPixels(const PixelRect& target, Color color) {
    constexpr std::uint32_t OPAQUE = 0xFF000000;
    // The filter sees a fully opaque colour. The alpha it returns is multiplied into the state's:
    // 128 at state alpha 0.5 gives 64.
    const std::uint32_t pixel = _state.filter ? _state.filter->apply(color | OPAQUE) : color | OPAQUE;
    const std::uint8_t alpha = toByte(_state.alpha * (pixel >> 24) / 255);
    add({.target = target, .color = pixel & ~OPAQUE, .alpha = alpha, .isOpaque = alpha == 255});
}

void Painter::add(DrawCommand command) {
    command.visible = command.target.intersection(_state.clip);
    if (command.visible.isEmpty())
        return;
    // Noted before the push, so the index is that of this command and the frame starts with it.
    if (command.isOpaque && command.visible == _viewport)
        _firstUncovered = _commands.size();
    _commands.push_back(command);
}

void Painter::draw(const DisplayObject& object) {
    if (!object.isVisible() || object.alpha() == 0 || _state.clip.isEmpty())
        return;

    // Putting this back after the render also ends any clipTo() made by the object.
    const State outer = _state;
    _state.toDevice = object.transform().then(outer.toDevice);
    _state.alpha *= object.alpha();
    if (object.snapsToPixels()) {
        // Only the translation is rounded, and children inherit it through the state.
        _state.toDevice.tx = snap(_state.toDevice.tx);
        _state.toDevice.ty = snap(_state.toDevice.ty);
    }
    // Has to outlive the render call, because the state and everything drawn inside it point to
    // this local.
    std::optional<ColorMatrixFilter> filter;
    if (object.filter()) {
        filter = outer.filter ? object.filter()->then(*outer.filter) : *object.filter();
        _state.filter = &*filter;
    }
    object.render(*this);
    _state = outer;
}

void Painter::clipTo(const Rectangle& area) {
    // Clips only ever shrink. A skewed area clips to the upright rectangle around it.
    _state.clip = _state.clip.intersection(snapEdges(_state.toDevice.boundsOf(area)));
}

Rectangle Painter::visibleArea() const {
    const PixelRect& clip = _state.clip;
    if (clip.isEmpty())
        return {};
    return _state.toDevice.inverted().boundsOf(
        {double(clip.x), double(clip.y), double(clip.width), double(clip.height)});
}

void Painter::beginFrame(const PixelRect& viewport) {
    _viewport = viewport;
    _commands.clear();
    _firstUncovered = 0;
}

void Painter::drawRoot(const DisplayObject& root, double width, double height) {
    const Matrix toDevice{_viewport.width / width, 0, 0, _viewport.height / height, double(_viewport.x),
                          double(_viewport.y)};
    // Alpha and filter fall back to their defaults, 1 and none.
    _state = {toDevice, _viewport};
    draw(root);
}

// A view into _commands, valid until the list is next changed.
std::span<const DrawCommand> Painter::commands() const {
    return std::span(_commands).subspan(_firstUncovered);
}

} // namespace platform
