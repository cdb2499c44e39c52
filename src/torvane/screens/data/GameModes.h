#pragma once

#include "torvane/setting/Edition.h"

#include <string_view>

namespace torvane {

/// A button of "Battle Mode". The id is also the name and the title of the screen that it leads to.
struct ModeGroup {
    std::string_view id;
    Edition edition = Edition::Both;
};

/// A button of a mode group, and the set-up screen that it leads to.
struct MatchKind {
    std::string_view group;
    std::string_view id;
    int numTeam = 2;
    int numTeamMember = 1;
    Edition edition = Edition::Both;
    /// The computer stands still, and the match has no result.
    bool isPractice = false;
};

inline constexpr ModeGroup MODE_GROUPS[] = {{"Beginner"}, {"Battlefield"}, {"Chaotic", Edition::PaidOnly}};

inline constexpr MatchKind MATCH_KINDS[] = {
    {.group = "Beginner", .id = "Practice", .isPractice = true},
    {"Beginner", "One on One", 2, 1},
    {"Battlefield", "Lonely Heroes", 4, 1},
    {"Battlefield", "Team Battle 2-2", 2, 2, Edition::PaidOnly},
    {"Chaotic", "Lonely Heroes ", 6, 1}, // The blank tells this screen's name from the one above.
    {"Chaotic", "Team Battle 2-2-2", 3, 2},
    {"Chaotic", "Team Battle 3-3", 2, 3},
};

} // namespace torvane
