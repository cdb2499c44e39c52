#pragma once

#include "platform/base/Error.h"

#include <source_location>
#include <string>
#include <string_view>

namespace soak {

/// Throws unless a rule of the match holds. The error names the check that failed, so that a violation points at the
/// rule that was broken rather than at this function.
inline void require(bool holds, std::string_view subject, const char* complaint,
                    std::source_location where = std::source_location::current()) {
    if (!holds)
        throw platform::Error(std::string(subject), complaint, where);
}

} // namespace soak
