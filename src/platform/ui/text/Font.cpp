#include "platform/ui/text/Font.h"

#include "platform/ui/text/Utf8.h"

#include <algorithm>
#include <ranges>

namespace platform {

namespace {

constexpr char32_t ELLIPSIS = U'\u2026';
/// A text must still fit a width that was summed from its own, whatever the rounding.
constexpr double TOLERANCE = 0.01;

} // namespace

std::size_t Font::fittingLength(std::u32string_view text, double maxWidth) const {
    const auto fits = [&](std::size_t length) { return width(text.substr(0, length)) <= maxWidth + TOLERANCE; };

    // Doubling first keeps the cost to what can be seen, however long the text is.
    std::size_t limit = 32;
    while (limit < text.size() && fits(limit))
        limit *= 2;
    const auto lengths = std::views::iota(std::size_t{1}, std::min(limit, text.size()) + 1);
    return static_cast<std::size_t>(std::ranges::partition_point(lengths, fits) - lengths.begin());
}

std::u32string Font::shortened(std::u32string_view text, double maxWidth) const {
    if (fittingLength(text, maxWidth) == text.size())
        return std::u32string(text);

    const std::u32string ellipsis = hasGlyph(ELLIPSIS) ? std::u32string(1, ELLIPSIS) : U"...";
    const double room = maxWidth - width(ellipsis);
    if (room < 0)
        return {};
    std::u32string kept(text.substr(0, fittingLength(text, room)));
    kept.erase(kept.find_last_not_of(U' ') + 1);
    return kept + ellipsis;
}

char32_t Font::shown(char32_t character) const {
    if (!isControlCharacter(character) && hasGlyph(character))
        return character;
    return hasGlyph(REPLACEMENT_CHARACTER) ? REPLACEMENT_CHARACTER : U'?';
}

} // namespace platform
