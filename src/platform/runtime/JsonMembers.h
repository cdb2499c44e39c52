#pragma once

#include <string_view>
#include <vector>

namespace platform {

/// One member of a JSON object, as it stands in the text: the key with its quotes, and the value.
struct JsonMember {
    std::string_view key;
    std::string_view value;
};

/// The members of TEXT's outermost object, in the order of the text, duplicates too. TEXT must be an object that a
/// JSON parser has accepted: nothing here checks it again.
std::vector<JsonMember> membersOf(std::string_view text);

} // namespace platform
