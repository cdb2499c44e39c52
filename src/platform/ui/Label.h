#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/text/TextBlock.h"

namespace platform {

/// Shows a text, centred in its height: one line that ends in an ellipsis where it is too long, or wrapped lines.
class Label : public Control {
public:
    /// A part of another control, which gives it its format.
    static constexpr std::string_view PART_STYLE = "label-part";

    explicit Label(std::string_view text = {});
    static std::shared_ptr<Label> makePart();

    std::string text() const;
    /// Nothing in the text is interpreted.
    void setText(std::string_view text) { setRichText(RichText::plain(text)); }
    void setRichText(RichText text);
    bool isEmpty() const { return _text.characters.empty(); }

    const TextFormat& textFormat() const { return _format; }
    void setTextFormat(const TextFormat& format) { change(_format, format); }
    /// Without one, a disabled label looks like any other.
    void setDisabledTextFormat(const TextFormat& format) { change(_disabledFormat, format); }
    void setAlign(Align align) { change(_align, align); }
    /// Breaks the text into lines of the given width, and prefers their size.
    void setWrapWidth(double width) { change(_wrapWidth, width); }

    /// What is on show, line by line.
    std::vector<std::string> shownLines() const;
    /// The address of the link at a point; empty for none.
    std::string linkAt(Point point) const;

    void render(Painter& painter) const override;

protected:
    Size measure() const override;

private:
    const TextFormat& currentFormat() const;
    /// Null until the label has a font.
    const TextBlock* block() const;
    Point blockCorner() const;

    RichText _text;
    TextFormat _format;
    TextFormat _disabledFormat;
    Align _align = Align::Start;
    std::optional<double> _wrapWidth;
    mutable std::optional<TextBlock> _block;
};

} // namespace platform
