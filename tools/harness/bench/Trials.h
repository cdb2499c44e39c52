#pragma once

#include "harness/bench/Figures.h"

#include <cstdint>
#include <string_view>

/// The measurements. Each expects a process of its own, in which nothing has been loaded or warmed up yet.
namespace bench {

/// An arena as the set-up screen offers it, and as the figures drawn in it are named.
struct Arena {
    std::string_view shown;
    std::string_view key;
};

inline constexpr Arena ARENAS[]{
    {"Mystic Jungle", "jungle"}, {"Dimension-T", "dimension_t"}, {"Planet KA-52U", "planet"}};

struct Run {
    std::uint64_t seed = 1;
    /// When the process was asked for.
    Clock::time_point launchTime;
    /// Where the fight is drawn.
    const Arena* arena = &ARENAS[0];
};

/// startup_ms, on the real host with its window and mixer.
Figures measureStartUp(const Run& run);
/// step_us and step_allocations, over a whole fight up to the first hero's death.
Figures measureSteps(const Run& run);
/// frame_ratio, with frame_ms and bare_frame_ms behind it, in the run's arena; each named with the arena's key after
/// an underscore.
Figures measureDrawing(const Run& run);
/// match_build_ms, worst_frame_ratio and peak_rss_mb, of the first match after a launch.
Figures measureFirstMatch(const Run& run);

} // namespace bench
