#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/RichText.h"

namespace platform {

class Painter;

/// A text set in lines for one width, ready to be painted.
class TextBlock {
public:
    struct Frame {
        double width = 0;
        Align align = Align::Start;
        /// Else the text is one line, which ends in an ellipsis where it is too long.
        bool wraps = false;

        friend bool operator==(const Frame&, const Frame&) = default;
    };

    TextBlock(const RichText& text, TextFormat format, const Frame& frame);

    const Frame& frame() const { return _frame; }
    const TextFormat& format() const { return _format; }
    double height() const { return _lineCount * _format.font->lineHeight(); }
    /// The lines as they are shown, in UTF-8.
    std::vector<std::string> lines() const;
    /// Empty where there is no link.
    std::string linkAt(Point point) const;

    /// `corner` is measured from an origin that lies on a device pixel.
    void paint(Painter& painter, Point corner) const;

private:
    /// The part of a line that has one style.
    struct Run {
        std::u32string characters;
        TextStyle style;
        int line = 0;
        Rectangle area;
        /// Made when the run is first seen: most of a long text never is.
        mutable std::optional<std::vector<Glyph>> glyphs;
    };

    void wrapParagraph(const RichText& text, std::size_t start, std::size_t end);
    void addLine(const RichText& text, std::size_t start, std::u32string_view line);
    void paintRun(Painter& painter, const Run& run, Point corner) const;

    TextFormat _format;
    Frame _frame;
    std::vector<Run> _runs;
    int _lineCount = 0;
};

} // namespace platform
