/*
 * Converts between UTF-8 bytes and whole characters. Decoding takes one character at a time from
 * the front of the text, and encoding finds the byte count from the same table of least values
 * that decoding uses to refuse overlong forms.
 */
#include "platform/ui/text/Utf8.h"

#include <array>
#include <bit>

namespace platform {

namespace {

constexpr char32_t LAST_CHARACTER = 0x10FFFF;
/// The least character that needs so many bytes.
constexpr std::array<char32_t, 5> LEAST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};

struct Decoded {
    // These defaults are the answer to malformed input: one byte is consumed and decoding resumes
    // at the next.
    char32_t character = REPLACEMENT_CHARACTER;
    std::size_t length = 1;
};

Decoded decodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xE2 has three. None means ASCII, and a single one
    // marks a following byte, which cannot start a character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return {lead};
    if (length == 1 || length >= LEAST_OF_LENGTH.size() || length > text.size())
        return {};

    char32_t character = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if (std::countl_one(byte) != 1)
            return {};
        character = character << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses overlong forms: C0 80 would give 0, which is less than 0x80.
    if (character < LEAST_OF_LENGTH[length] || character > LAST_CHARACTER || isSurrogate)
        return {};
    return {character, length};
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto [character, length] = decodeFirst(text);
        characters += character;
        text.remove_prefix(length);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        int length = 4;
        // Stops at 1 at the latest, as the least value there is 0.
        while (character < LEAST_OF_LENGTH[length])
            --length;
        // For length 3 the shift gives 0x1FE0, of which the cast keeps E0. U+20AC thus becomes E2
        // 82 AC.
        const unsigned leadMark = length == 1 ? 0 : 0xFF00 >> length;
        bytes += static_cast<char>(leadMark | character >> 6 * (length - 1));
        for (int following = length - 2; following >= 0; --following)
            bytes += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return bytes;
}

bool isControlCharacter(char32_t character) {
    const auto isIn = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    // Tab and line feed lie in the first range and so count as well.
    return isIn(0, 0x1F) || isIn(0x7F, 0x9F) || isIn(0x200B, 0x200F) || isIn(0x2028, 0x202E) || isIn(0x2060, 0x206F) ||
           character == 0xFEFF;
}

} // namespace platform
