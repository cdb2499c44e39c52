/*
 * Paints an area with a colour gradient or with a picture cut into up to nine pieces. The
 * constructor cuts the texture once, in pixels, and stores the borders in units; painting lays the
 * same grid over the given area and draws each piece into its cell. Corners keep their size, edges
 * stretch one way and the centre both ways.
 */
#include "platform/ui/skin/Skin.h"

#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/TextureAtlas.h"

namespace platform {

namespace {

PixelRect wholeOf(const Texture& texture) {
    return {0, 0, texture.frame().width, texture.frame().height};
}

/// The four edges of three slices. Borders that do not fit share the length.
std::array<double, 4> sliceEdges(double start, double length, double firstBorder, double lastBorder) {
    const double borders = firstBorder + lastBorder;
    // Borders of 30 and 10 in a length of 20 are halved to 15 and 5, giving edges at 0, 15, 15 and
    // 20. The middle slice is then empty, and the edges never cross.
    const double squeeze = borders > length ? length / borders : 1;
    return {start, start + firstBorder * squeeze, start + length - lastBorder * squeeze, start + length};
}

} // namespace

Skin::Skin(const Texture& texture) : Skin(texture, wholeOf(texture)) {}

// Without a slice the middle is the whole picture, so all borders are zero and the single piece
// stretches as a whole.
Skin::Skin(const AtlasPicture& picture) : Skin(picture.texture, picture.slice.value_or(wholeOf(picture.texture))) {}

Skin::Skin(const Texture& texture, const PixelRect& middle) : _size{texture.width(), texture.height()} {
    // Four edges bound three columns. A middle as wide as the picture leaves the outer two empty,
    // and only the rows are sliced.
    const std::array xs{0, middle.x, middle.right(), texture.frame().width};
    const std::array ys{0, middle.y, middle.bottom(), texture.frame().height};

    // Held by a shared pointer to const, so copies of a skin share one set of pieces.
    auto slices = std::make_shared<Slices>();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const PixelRect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (!part.isEmpty())
                slices->pieces[row * 3 + column] = texture.subTexture(part);
        }
    // Pixels become units here: a border of 20 pixels at scale 2 is 10 units wide.
    const double scale = texture.scale();
    slices->borders = {ys[1] / scale, (xs[3] - xs[2]) / scale, (ys[3] - ys[2]) / scale, xs[1] / scale};
    _look = std::move(slices);
}

Skin Skin::fill(Color color, double alpha) {
    Skin skin;
    skin._look = Fill{color, color, alpha};
    return skin;
}

Skin Skin::gradient(Color left, Color right) {
    Skin skin;
    skin._look = Fill{left, right};
    return skin;
}

void Skin::paint(Painter& painter, const Rectangle& area) const {
    if (area.isEmpty())
        return;
    // An empty skin matches neither case and paints nothing.
    if (const auto* fill = std::get_if<Fill>(&_look))
        paintFill(painter, *fill, area);
    else if (const auto* slices = std::get_if<std::shared_ptr<const Slices>>(&_look))
        paintSlices(painter, **slices, area);
}

void Skin::paintFill(Painter& painter, const Fill& fill, const Rectangle& area) {
    Quad quad(area.width, area.height);
    quad.setPosition({area.x, area.y});
    quad.setGradient(fill.left, fill.right);
    quad.setAlpha(fill.alpha);
    painter.draw(quad);
}

void Skin::paintSlices(Painter& painter, const Slices& slices, const Rectangle& area) {
    const auto xs = sliceEdges(area.x, area.width, slices.borders.left, slices.borders.right);
    const auto ys = sliceEdges(area.y, area.height, slices.borders.top, slices.borders.bottom);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // The index of a cell is that of its piece, row * 3 + column, just as in the
            // constructor.
            const Rectangle part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (!part.isEmpty())
                painter.drawTexture(slices.pieces[row * 3 + column], part);
        }
}

} // namespace platform
