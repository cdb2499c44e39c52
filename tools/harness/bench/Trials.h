#pragma once

#include "harness/bench/Figures.h"

#include <cstdint>

/// The measurements. Each expects a process of its own, in which nothing has been loaded or warmed up yet.
namespace bench {

struct Run {
    std::uint64_t seed = 1;
    /// When the process was asked for.
    Clock::time_point launchTime;
};

/// startup_ms, on the real host with its window and mixer.
Figures measureStartUp(const Run& run);
/// step_us and step_allocations, over a whole fight up to the first hero's death.
Figures measureSteps(const Run& run);
/// frame_ratio, with frame_ms and bare_frame_ms behind it.
Figures measureDrawing(const Run& run);
/// match_build_ms, worst_frame_ratio and peak_rss_mb, of the first match after a launch.
Figures measureFirstMatch(const Run& run);

} // namespace bench
