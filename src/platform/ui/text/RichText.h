#pragma once

#include "platform/base/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// How a stretch of text differs from its format.
struct TextStyle {
    std::optional<Color> color;
    bool isUnderlined = false;
    /// The address of a web page; empty for none.
    std::string link;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// Characters, and the styles that they take.
struct RichText {
    /// Lasts until the next one starts.
    struct Span {
        std::size_t start = 0;
        TextStyle style;

        friend bool operator==(const Span&, const Span&) = default;
    };

    std::u32string characters;
    /// In order, the first at 0.
    std::vector<Span> spans{{}};

    /// Interprets nothing.
    static RichText plain(std::string_view text);

    /// Reads <br>, <p>, <u>, <a href>, <font color> and the entities &lt; &gt; &amp; &quot; &apos; &nbsp;. Blanks and
    /// line breaks stay as written, other tags are skipped, and a "<" that opens no tag is text.
    static RichText fromHtml(std::string_view html);

    friend bool operator==(const RichText&, const RichText&) = default;
};

} // namespace platform
