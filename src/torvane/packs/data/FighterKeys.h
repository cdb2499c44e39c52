#pragma once

#include "engine/constants/KeyCode.h"

#include <array>

namespace torvane {

// The virtual keys that a fighter answers to.

inline constexpr engine::Key KEY_LEFT = engine::KeyCode::LEFT;
inline constexpr engine::Key KEY_RIGHT = engine::KeyCode::RIGHT;
inline constexpr engine::Key KEY_JUMP = engine::KeyCode::UP;
inline constexpr engine::Key KEY_ATTACK = engine::KeyCode::A;
inline constexpr engine::Key KEY_SKILL1 = engine::KeyCode::NUMBER_1;
inline constexpr engine::Key KEY_SKILL2 = engine::KeyCode::NUMBER_2;
inline constexpr engine::Key KEY_SKILL3 = engine::KeyCode::NUMBER_3;
inline constexpr std::array SKILL_KEYS{KEY_SKILL1, KEY_SKILL2, KEY_SKILL3};

/// Pressed together with an action to aim it. The fighter releases them itself.
inline constexpr engine::Key KEYCODE_TURN_LEFT = 888;
inline constexpr engine::Key KEYCODE_TURN_RIGHT = 999;

/// These act when they are released, which is also how a double tap of a run key is reported.
inline constexpr engine::Key LEAP_LEFT = 1000;
inline constexpr engine::Key LEAP_RIGHT = 1001;

} // namespace torvane
