#pragma once

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// What one run has measured, by the keys under which it is printed.
using Figures = std::map<std::string, double>;

/// It reads the same in every process of a machine.
using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <typename Work>
double millisecondsFor(Work work) {
    const Clock::time_point start = Clock::now();
    work();
    return millisecondsSince(start);
}

// Each of these needs at least one sample.

inline double median(std::vector<double> samples) {
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    std::ranges::nth_element(samples, middle);
    return *middle;
}

inline double least(std::vector<double> samples) {
    return std::ranges::min(samples);
}

inline double most(std::vector<double> samples) {
    return std::ranges::max(samples);
}

} // namespace bench
