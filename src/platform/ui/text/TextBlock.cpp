/*
 * Breaks a styled text into lines once, at construction, and paints the result as often as needed.
 * The constructor finds the lines, by paragraph and then by width if the frame wraps, and addLine
 * cuts each of them at the span borders into runs with a measured area. Reading the lines, finding
 * a link and painting all work from these runs and never break the text again. Glyphs are the one
 * thing made later, by the first paint that sees their run.
 */
#include "platform/ui/text/TextBlock.h"

#include "platform/display/DisplayEngine.h"
#include "platform/display/Painter.h"
#include "platform/ui/text/Utf8.h"

#include <cmath>

namespace platform {

namespace {

constexpr double UNDERLINE_THICKNESS = 1;

/// A pixel font is only crisp when it starts on a device pixel.
Point onDevicePixel(Point point) {
    // At a scale of 1.5, 3.5 units are 5.25 pixels, which round to 5 and come back as 3.33 units.
    const double scale = DisplayEngine::current().contentScaleFactor();
    return {std::round(point.x * scale) / scale, std::round(point.y * scale) / scale};
}

} // namespace

TextBlock::TextBlock(const RichText& text, TextFormat format, const Frame& frame)
    : _format(std::move(format)), _frame(frame) {
    const std::u32string& characters = text.characters;
    if (!frame.wraps) {
        // The spans are looked up by position in the shortened line, so its last characters take
        // the style that lies at their index.
        addLine(text, 0, _format.font->shortened(characters, frame.width));
        return;
    }
    // The <= matters: an empty text still gets one line, and "a\n" gets a second, empty one,
    // because start then equals the size.
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        wrapParagraph(text, start, end);
        start = end + 1;
    }
}

void TextBlock::wrapParagraph(const RichText& text, std::size_t start, std::size_t end) {
    // The test comes last so that an empty paragraph still adds its line.
    do {
        const std::u32string_view rest = std::u32string_view(text.characters).substr(start, end - start);
        // At least one character is taken even if none fits, or a very narrow frame would loop
        // forever.
        std::size_t length = std::max<std::size_t>(1, _format.font->fittingLength(rest, _frame.width));
        // The search includes the character just past the fitting part. With "hello world" and 7
        // fitting, the blank at 5 ends the line and the next starts at 6. A blank at 0 is passed
        // over, as it would leave an empty line.
        if (length < rest.size())
            if (const std::size_t blank = rest.rfind(U' ', length); blank != rest.npos && blank > 0)
                length = blank;
        addLine(text, start, rest.substr(0, length));
        start += std::min(rest.find_first_not_of(U' ', length), rest.size());
    } while (start < end);
}

void TextBlock::addLine(const RichText& text, std::size_t start, std::u32string_view line) {
    const Font& font = *_format.font;
    const std::size_t end = start + line.size();
    double x = alignedOffset(_frame.align, _frame.width, font.width(line));

    for (auto span = text.spans.begin(); span != text.spans.end(); ++span) {
        const std::size_t from = std::max(start, span->start);
        // A span ends where the next starts, the last one with the line. For a line over 5 to 10
        // and spans at 0 and 7, the runs are 5 to 7 and 7 to 10.
        const std::size_t to = span + 1 == text.spans.end() ? end : std::min(end, span[1].start);
        if (from >= to)
            continue;
        const std::u32string_view characters = line.substr(from - start, to - from);
        // height() counts only the finished lines, so it is the top of this one; _lineCount must
        // not rise before the loop ends.
        const Rectangle area{x, height(), font.width(characters), font.lineHeight()};
        _runs.push_back({std::u32string(characters), span->style, _lineCount, area});
        x = area.right();
    }
    ++_lineCount;
}

std::vector<std::string> TextBlock::lines() const {
    // Sized by the count, not by the runs, since an empty line has no run.
    std::vector<std::string> lines(_lineCount);
    for (const Run& run : _runs)
        lines[run.line] += encodeUtf8(run.characters);
    return lines;
}

std::string TextBlock::linkAt(Point point) const {
    // The point is measured from the block's own corner, as the areas are.
    for (const Run& run : _runs)
        if (run.area.contains(point))
            return run.style.link;
    return {};
}

void TextBlock::paint(Painter& painter, Point corner) const {
    const Rectangle visible = painter.visibleArea();
    for (const Run& run : _runs) {
        const Point runCorner = onDevicePixel(corner + Point{run.area.x, run.area.y});
        // Tested before paintRun, so that runs out of sight never have their glyphs made.
        if (visible.intersects({runCorner.x, runCorner.y, run.area.width, run.area.height}))
            paintRun(painter, run, runCorner);
    }
}

void TextBlock::paintRun(Painter& painter, const Run& run, Point corner) const {
    if (!run.glyphs)
        run.glyphs = _format.font->glyphs(run.characters);

    const Color color = run.style.color.value_or(_format.color);
    for (const auto& [texture, area] : *run.glyphs)
        painter.drawTexture(texture, Rectangle{corner.x + area.x, corner.y + area.y, area.width, area.height}, color);
    if (run.style.isUnderlined)
        painter.fill({corner.x, corner.y + run.area.height - UNDERLINE_THICKNESS, run.area.width, UNDERLINE_THICKNESS},
                     color);
}

} // namespace platform
