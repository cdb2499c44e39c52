#pragma once

#include "platform/base/Console.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Quad.h"
#include "platform/headless/HeadlessHost.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

/// A started display engine over the whole screen of a windowless device.
struct Scene {
    explicit Scene(int width = 200, int height = 100, double density = 1, bool draws = false)
        : host({.device = {width, height}, .draws = draws}), engine(width, height) {
        stage.setStageSize(width / density, height / density);
        engine.start();
    }

    HeadlessHost host;
    DisplayEngine engine;
    Stage& stage = engine.stage();
};

inline std::shared_ptr<Quad> addQuad(Container& parent, const Rectangle& area, Color color = WHITE) {
    const auto quad = parent.addChild(std::make_shared<Quad>(area.width, area.height, color));
    quad->setPosition({area.x, area.y});
    return quad;
}

/// The console's lines, for as long as it lives.
struct ConsoleLines : std::vector<std::string> {
    ConsoleRedirect redirect{[this](std::string_view line) { emplace_back(line); }};
};

/// Everything that a file holds; nothing for a file that is not there.
inline std::string contentOf(const std::filesystem::path& file) {
    std::stringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

/// An empty folder that is gone after the test.
struct ScratchFolder {
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path = std::filesystem::temp_directory_path() / ("torvane-test-" + std::to_string(getpid()));
};

} // namespace platform
