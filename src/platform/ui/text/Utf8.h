#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Shown in place of what cannot be shown.
inline constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

/// Each byte that is not part of a well-formed character reads as the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// Also true for the invisible marks that break a line or turn the direction of writing.
bool isControlCharacter(char32_t character);

} // namespace platform
