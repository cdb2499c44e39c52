#pragma once

#include "engine/game/cycle/LeafCycle.h"
#include "engine/utils/Callback.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/runtime/Bitmap.h"

#include <string>
#include <utility>

namespace engine {

/// What happened, a letter or a word at a time.
class Journal {
public:
    void write(std::string_view entry) { _text += entry; }

    Action writing(std::string entry) {
        return [this, entry] { write(entry); };
    }

    /// Everything written since the last call.
    std::string take() { return std::exchange(_text, {}); }

    /// What so many updates of a cycle write.
    std::string of(ICycle& cycle, int updates = 1) {
        for (int i = 0; i < updates; ++i)
            cycle.update();
        return take();
    }

private:
    std::string _text;
};

/// A cycle whose update is whatever the test needs.
class Probe : public LeafCycle {
public:
    explicit Probe(Action action = {}) : onUpdate(std::move(action)) {}

    void update() override {
        if (onUpdate)
            onUpdate();
    }

    Action onUpdate;
};

/// A windowless device with a running stage of 800 by 480.
struct StagedDevice {
    StagedDevice() { display.start(); }

    platform::HeadlessHost host{{.device = {.screenWidth = 800, .screenHeight = 480}}};
    platform::DisplayEngine display{800, 480};
};

inline platform::Texture pictureOfSize(int width, int height) {
    return platform::Texture::fromBitmap(platform::Bitmap::filled(width, height, 0xFFFFFFFF));
}

} // namespace engine
