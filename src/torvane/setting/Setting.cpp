/*
 * Gives the game's settings their defaults and reads them back from the current store, turning
 * numbers out of range and unknown control types into valid ones. The stage's frame rate follows
 * from the stored one in apply().
 */
#include "torvane/setting/Setting.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <array>

namespace torvane {

namespace {

constexpr double DEFAULT_FRAME_RATE = 40;
/// All that the game sets in its store.
constexpr std::array KEYS{Setting::PLAYER_NAME_SETTING, Setting::FRAME_RATE_SETTING, Setting::CONTROL_TYPE};

} // namespace

Setting::Setting(platform::Runtime& stage) : LSOSetting("Torvane", {}, {KEYS.begin(), KEYS.end()}), _stage(stage) {
    setDefaultData(PLAYER_NAME_SETTING, "Your Name");
    setDefaultData(FRAME_RATE_SETTING, DEFAULT_FRAME_RATE);
    setDefaultData(CONTROL_TYPE, double{INSTINCTIVE});
}

std::string Setting::playerName() {
    return CURRENT_SETTING().getText(PLAYER_NAME_SETTING);
}

// A stored 90 gives 60 and a stored 10 gives 25, while the default of 40 passes unchanged.
double Setting::frameRate() {
    return std::clamp(CURRENT_SETTING().getNumber(FRAME_RATE_SETTING), MIN_FRAME_RATE, MAX_FRAME_RATE);
}

// Anything but exactly 1 counts as INSTINCTIVE.
int Setting::controlType() {
    return CURRENT_SETTING().getNumber(CONTROL_TYPE) == TRADITIONAL ? TRADITIONAL : INSTINCTIVE;
}

void Setting::apply() {
    LSOSetting::apply();
    _stage.setFrameRate(frameRate());
}

void Setting::restoreDefault() {
    for (const char* key : KEYS)
        setData(key, getDefaultData(key));
}

} // namespace torvane
