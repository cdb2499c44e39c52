#pragma once

#include "engine/world/setting/LSOSetting.h"

namespace platform {
class Runtime;
}

namespace torvane {

/// The game's three settings, their defaults, and the frame rate that follows from one of them.
class Setting : public engine::LSOSetting {
public:
    static constexpr char PLAYER_NAME_SETTING[] = "Your Name";
    static constexpr char FRAME_RATE_SETTING[] = "Frame Rate";
    static constexpr char CONTROL_TYPE[] = "Controller Type";

    static constexpr int INSTINCTIVE = 0;
    static constexpr int TRADITIONAL = 1;

    static constexpr double MIN_FRAME_RATE = 25;
    static constexpr double MAX_FRAME_RATE = 60;

    explicit Setting(platform::Runtime& stage);

    /// These three read the current store, and give a usable value whatever it holds.
    static std::string playerName();
    static double frameRate();
    /// `INSTINCTIVE` or `TRADITIONAL`.
    static int controlType();

    void apply() override;
    void restoreDefault() override;

private:
    platform::Runtime& _stage;
};

} // namespace torvane
