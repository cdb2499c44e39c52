#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace engine {

/// The name of a frame range, in up to three pieces that are read as one text, as {form, "Air_", "RUN"}. Fighters pick
/// their ranges by such names at every step, and comparing piece by piece spares them building strings.
class RangeName {
public:
    template <std::convertible_to<std::string_view> Text>
    constexpr RangeName(const Text& whole) : _first(whole) {}

    constexpr RangeName(std::string_view first, std::string_view second, std::string_view third = {})
        : _first(first), _second(second), _third(third) {}

    constexpr bool spells(std::string_view text) const {
        return text.size() == _first.size() + _second.size() + _third.size() && text.starts_with(_first) &&
               text.substr(_first.size()).starts_with(_second) && text.ends_with(_third);
    }

    std::string text() const { return std::string(_first).append(_second).append(_third); }

private:
    std::string_view _first;
    std::string_view _second;
    std::string_view _third;
};

} // namespace engine
