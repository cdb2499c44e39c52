/*
 * Turns simple HTML into characters and a list of style spans. The reader takes one tag or one run
 * of text at a time from the front; text is decoded and appended, while style tags push or pop a
 * stack and record the style that holds from there on. Unknown tags are dropped, but the text
 * between them stays.
 */
#include "platform/ui/text/RichText.h"

#include "platform/ui/text/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace platform {

namespace {

constexpr Color LINK_COLOR = 0x7FC8FF;

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> ENTITIES{
    {{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&nbsp;", "\u00A0"}}};

std::string withoutEntities(std::string_view html) {
    std::string text;
    while (!html.empty()) {
        const auto* entity =
            std::ranges::find_if(ENTITIES, [&](const auto& known) { return html.starts_with(known.first); });
        const bool isEntity = entity != ENTITIES.end();
        // Unknown entities pass through letter by letter. What an entity yields is not read again,
        // so an escaped ampersand cannot start another entity.
        text += isEntity ? entity->second : html.substr(0, 1);
        html.remove_prefix(isEntity ? entity->first.size() : 1);
    }
    return text;
}

/// What stands between "<" and ">".
class Tag {
public:
    explicit Tag(std::string_view source) : _source(source) {}

    bool isClosing() const { return _source.starts_with('/'); }

    /// In lower case; empty for what is no tag.
    std::string name() const {
        std::string letters;
        // Stops at the first character that is no letter, so a break tag with a trailing slash
        // still reads as "br". The unsigned type matters because std::isalpha is undefined for
        // negative values.
        for (const unsigned char letter : _source.substr(isClosing() ? 1 : 0)) {
            if (!std::isalpha(letter))
                break;
            letters += static_cast<char>(std::tolower(letter));
        }
        return letters;
    }

    std::string attribute(const std::string& attributeName) const {
        const std::size_t found = _source.find(attributeName + '=');
        const std::size_t quote = found + attributeName.size() + 1;
        if (found == std::string_view::npos || quote >= _source.size())
            return {};
        const std::string_view rest = _source.substr(quote + 1);
        // The value runs to the next quote of the kind that opened it, or to the end if there is
        // none.
        return withoutEntities(rest.substr(0, rest.find(_source[quote])));
    }

private:
    std::string_view _source;
};

class HtmlReader {
public:
    RichText read(std::string_view html) {
        while (!html.empty()) {
            // If another opening bracket comes before the closing one, the first bracket is
            // ordinary text.
            const std::size_t end = html.find_first_of("<>", 1);
            const bool isBracketed = html.front() == '<' && end != std::string_view::npos && html[end] == '>';
            if (const Tag tag(html.substr(1, end - 1)); isBracketed && !tag.name().empty()) {
                apply(tag);
                html.remove_prefix(end + 1);
            } else {
                // The search starts at 1, so at least one character is taken and the loop ends
                // even on a stray bracket.
                const std::string_view text = html.substr(0, html.find('<', 1));
                _text.characters += decodeUtf8(withoutEntities(text));
                html.remove_prefix(text.size());
            }
        }
        return std::move(_text);
    }

private:
    void apply(const Tag& tag) {
        const std::string name = tag.name();
        if (name == "br" || (name == "p" && tag.isClosing()))
            _text.characters += U'\n';
        if (name != "a" && name != "u" && name != "font")
            return;

        if (!tag.isClosing())
            _openStyles.push_back(styleInside(tag, _openStyles.back()));
        else if (_openStyles.size() > 1)
            _openStyles.pop_back();
        // A span starts at the current character count and holds until the next: "ab", then an
        // underlined "c", gives spans at 2 and 3.
        _text.spans.push_back({_text.characters.size(), _openStyles.back()});
    }

    static TextStyle styleInside(const Tag& tag, TextStyle style) {
        // A link starts afresh and takes nothing from the style around it.
        if (tag.name() == "a")
            return {.color = LINK_COLOR, .isUnderlined = true, .link = tag.attribute("href")};
        if (tag.name() == "u")
            style.isUnderlined = true;
        if (const std::string hex = tag.attribute("color"); hex.starts_with('#'))
            if (Color color = 0; std::from_chars(hex.data() + 1, hex.data() + hex.size(), color, 16).ec == std::errc())
                style.color = color;
        return style;
    }

    RichText _text;
    // Starts with one default style, for text outside all tags.
    std::vector<TextStyle> _openStyles{{}};
};

} // namespace

RichText RichText::plain(std::string_view text) {
    return {decodeUtf8(text)};
}

RichText RichText::fromHtml(std::string_view html) {
    return HtmlReader().read(html);
}

} // namespace platform
