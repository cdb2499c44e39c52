/*
 * Lays its text out only when something asks for it, and keeps the result. block() compares the
 * kept block's frame and format with the present ones, so a new width, alignment or enabled state
 * rebuilds it at the next use. Painting and the questions about lines and links share that block,
 * and without a font they yield nothing.
 */
#include "platform/ui/Label.h"

#include "platform/ui/text/Utf8.h"

namespace platform {

Label::Label(std::string_view text) : _text(RichText::plain(text)) {
    setSnapsToPixels(true);
}

std::shared_ptr<Label> Label::makePart() {
    auto label = std::make_shared<Label>();
    label->setStyleName(PART_STYLE);
    return label;
}

std::string Label::text() const {
    return encodeUtf8(_text.characters);
}

void Label::setRichText(RichText text) {
    // block() does not compare texts, so a new text must drop the kept block here.
    if (change(_text, std::move(text)))
        _block.reset();
}

const TextFormat& Label::currentFormat() const {
    return isEnabled() || !_disabledFormat.font ? _format : _disabledFormat;
}

const TextBlock* Label::block() const {
    const TextFormat& format = currentFormat();
    if (!format.font)
        return nullptr;
    const TextBlock::Frame frame{_wrapWidth ? *_wrapWidth : innerArea().width, _align, _wrapWidth.has_value()};
    if (!_block || _block->frame() != frame || _block->format() != format)
        _block.emplace(_text, format, frame);
    return &*_block;
}

// Needs a font: both callers test block() first.
Point Label::blockCorner() const {
    const Rectangle room = innerArea();
    return {room.x, room.y + alignedOffset(Align::Center, room.height, block()->height())};
}

Size Label::measure() const {
    const Font* font = currentFormat().font.get();
    if (!font)
        return {};
    // An unwrapped label asks the font, not its block, whose width comes from innerArea() and so
    // may rest on this very measure.
    return _wrapWidth ? Size{*_wrapWidth, block()->height()} : Size{font->width(_text.characters), font->lineHeight()};
}

std::vector<std::string> Label::shownLines() const {
    return block() ? block()->lines() : std::vector<std::string>();
}

std::string Label::linkAt(Point point) const {
    return block() ? block()->linkAt(point - blockCorner()) : std::string();
}

void Label::render(Painter& painter) const {
    Control::render(painter);
    if (const TextBlock* text = block())
        text->paint(painter, blockCorner());
}

} // namespace platform
