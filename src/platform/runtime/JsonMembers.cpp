#include "platform/runtime/JsonMembers.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view SPACE = " \t\n\r";

std::size_t skipSpace(std::string_view text, std::size_t at) {
    return std::min(text.find_first_not_of(SPACE, at), text.size());
}

/// Just past the closing quote of the text that opens at AT.
std::size_t endOfString(std::string_view text, std::size_t at) {
    for (++at; text[at] != '"'; ++at)
        if (text[at] == '\\')
            ++at;
    return at + 1;
}

/// Just past the value that starts at AT: a text, a list or an object with all that they hold, or a bare word.
std::size_t endOfValue(std::string_view text, std::size_t at) {
    if (text[at] == '"')
        return endOfString(text, at);
    if (text[at] != '[' && text[at] != '{')
        return std::min(text.find_first_of(",}]"
                                           " \t\n\r",
                                           at),
                        text.size());
    int depth = 0;
    do {
        if (text[at] == '"') {
            at = endOfString(text, at);
            continue;
        }
        if (text[at] == '[' || text[at] == '{')
            ++depth;
        else if (text[at] == ']' || text[at] == '}')
            --depth;
        ++at;
    } while (depth > 0);
    return at;
}

} // namespace

std::vector<JsonMember> membersOf(std::string_view text) {
    if (text.starts_with(BYTE_ORDER_MARK))
        text.remove_prefix(BYTE_ORDER_MARK.size());
    std::vector<JsonMember> members;
    std::size_t at = skipSpace(text, 0) + 1; // past the opening brace
    for (at = skipSpace(text, at); text[at] != '}'; at = skipSpace(text, at)) {
        const std::size_t keyEnd = endOfString(text, at);
        const std::size_t valueStart = skipSpace(text, skipSpace(text, keyEnd) + 1); // past the colon
        const std::size_t valueEnd = endOfValue(text, valueStart);
        members.push_back({text.substr(at, keyEnd - at), text.substr(valueStart, valueEnd - valueStart)});
        at = skipSpace(text, valueEnd);
        if (text[at] == ',')
            ++at;
    }
    return members;
}

} // namespace platform
