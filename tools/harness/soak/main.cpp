/*
 * Turns the command line into one call of a soak run, picked from a table by its option. The exit
 * status is 0 if the run was well, 1 if not, and 2 if the arguments make no sense.
 */
#include "harness/soak/Soak.h"
#include "platform/sdl/Launch.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>
#include <vector>

namespace {

constexpr struct Run {
    std::string_view option;
    bool (*run)(int amount, soak::Seed) = nullptr;
} RUNS[] = {
    {"--matches", soak::playMatches},
    {"--events", soak::throwEvents},
    {"--memory-matches", soak::weighMatches},
    {"--practice-minutes", soak::weighPractice},
};

template <typename Number>
std::optional<Number> parse(std::string_view text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that does not fit, so "12x" is refused by the test of
    // the end. Empty and overflowing texts set the error.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

int printUsage() {
    std::cerr << "usage:\n";
    for (const Run& run : RUNS)
        std::cerr << "  torvane_soak " << run.option << " N [--seed S]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // "--matches 50" becomes "--matches 50 --seed 1".
    if (arguments.size() == 2)
        arguments.insert(arguments.end(), {"--seed", "1"});
    if (arguments.size() != 4 || arguments[2] != "--seed")
        return printUsage();

    const Run* run = std::ranges::find(RUNS, arguments[0], &Run::option);
    const auto amount = parse<int>(arguments[1]);
    const auto seed = parse<soak::Seed>(arguments[3]);
    if (run == std::end(RUNS) || amount.value_or(0) <= 0 || !seed)
        return printUsage();

    // Stays false unless the run returns true, so a run cut short by an exception never passes for
    // a good one.
    bool isWell = false;
    platform::exitStatusOf([&] { isWell = run->run(*amount, *seed); });
    return isWell ? 0 : 1;
}
