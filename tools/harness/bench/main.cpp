// torvane_bench prints how fast and how small the game is, as key=value lines. It judges nothing.
//
// Every run is a process of its own, so that a start is a real launch and a first summons is really the first. To
// profile one, start it by hand: torvane_bench TRIAL SEED

#include "harness/bench/Trials.h"
#include "platform/base/Error.h"
#include "platform/sdl/Launch.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace bench;

struct Trial {
    std::string_view name;
    Figures (*measure)(const Run&) = nullptr;
    int runs = 0;
    const Arena* arena = &ARENAS[0];
};

constexpr Trial TRIALS[] = {
    {"steps", measureSteps, 11},
    {"drawing-jungle", measureDrawing, 1, &ARENAS[0]},
    {"drawing-dimension-t", measureDrawing, 1, &ARENAS[1]},
    {"drawing-planet", measureDrawing, 1, &ARENAS[2]},
    {"first-match", measureFirstMatch, 3},
    {"start-up", measureStartUp, 7},
};

/// How the runs of a figure become one number.
struct Line {
    const char* key = nullptr;
    double (*summarise)(std::vector<double>) = median;
};

constexpr Line REPORT[] = {
    {"step_us"},
    {"step_allocations", most},
    {"frame_ms"},
    {"bare_frame_ms"},
    {"frame_ratio"},
    {"frame_ratio_jungle"},
    {"frame_ratio_dimension_t"},
    {"frame_ratio_planet"},
    {"worst_frame_ratio", least}, // A stall of the game's own comes in every run; the machine's do
                                  // not.
    {"startup_ms"},
    {"match_build_ms"},
    {"peak_rss_mb"},
};

using Samples = std::map<std::string, std::vector<double>>;

void print(const char* key, double value) {
    std::printf("%s=%.4g\n", key, value);
}

void runInNewProcess(const Trial& trial, int seed, Samples& samples) {
    const std::string command = "exec /proc/$PPID/exe " + std::string(trial.name) + ' ' + std::to_string(seed) + ' ' +
                                std::to_string(Clock::now().time_since_epoch().count());
    std::FILE* output = popen(command.c_str(), "r");
    if (!output)
        throw platform::Error(std::string(trial.name), "It could not be started");
    char key[32];
    for (double value = 0; std::fscanf(output, " %31[^=]=%lf", key, &value) == 2;)
        samples[key].push_back(value);
    if (pclose(output) != 0)
        throw platform::Error(std::string(trial.name), "It failed with seed " + std::to_string(seed));
}

/// The frame figures without an arena's name are those of the arena where the game draws slowest beside SDL alone.
void addWorstArena(Samples& samples) {
    const auto ratioIn = [&](const Arena& arena) {
        return median(samples.at("frame_ratio_" + std::string(arena.key)));
    };
    const Arena& worst = *std::ranges::max_element(ARENAS, {}, ratioIn);
    for (const char* figure : {"frame_ms", "bare_frame_ms", "frame_ratio"})
        samples[figure] = samples.at(figure + ('_' + std::string(worst.key)));
}

void runAll() {
    Samples samples;
    for (const Trial& trial : TRIALS)
        for (int seed = 1; seed <= trial.runs; ++seed)
            runInNewProcess(trial, seed, samples);
    addWorstArena(samples);
    for (const Line& line : REPORT)
        print(line.key, line.summarise(samples.at(line.key)));
}

void runOne(std::span<char*> arguments) {
    const auto trial = std::ranges::find(TRIALS, arguments[0], &Trial::name);
    if (trial == std::end(TRIALS) || arguments.size() < 2)
        throw platform::Error(
            "torvane_bench",
            "Usage: torvane_bench [steps|drawing-jungle|drawing-dimension-t|drawing-planet|first-match|start-up SEED]");
    Run run{.seed = std::stoull(arguments[1]), .launchTime = Clock::now(), .arena = trial->arena};
    if (arguments.size() > 2)
        run.launchTime = Clock::time_point(Clock::duration(std::stoll(arguments[2])));
    for (const auto& [key, value] : trial->measure(run))
        print(key.c_str(), value);
}

/// No window and no noise, unless the caller names a driver; and never the player's own settings.
void keepToItself() {
    setenv("SDL_VIDEODRIVER", "dummy", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    setenv("XDG_DATA_HOME", (std::filesystem::temp_directory_path() / "torvane_bench").c_str(), true);
}

} // namespace

int main(int argc, char** argv) {
    return platform::exitStatusOf([arguments = std::span(argv + 1, argc - 1)] {
        keepToItself();
        if (arguments.empty())
            runAll();
        else
            runOne(arguments);
    });
}
