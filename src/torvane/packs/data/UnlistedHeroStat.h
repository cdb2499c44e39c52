#pragma once

#include "torvane/setting/CharacterStat.h"

namespace torvane {

/// The numbers of Crystal and Nova, whom no screen offers and who have never been balanced. Nothing regenerates.
// clang-format off
inline const CharacterStat UNLISTED_HERO_STAT{
    {DODGE_PROB, 0.5}, {AGGRESSIVE_PROB, 2}, {ENEMIES_THESHOLD, 2},
    {HP_REGEN, 0}, {DEF, 20}, {MP_REGEN, 0}, {LEAP_MP, 5}, {SPEED, 45}, {MAX_JUMP, 2},
    {COMBO1_MP, 15}, {COMBO2_MP, 15}, {COMBO3_MP, 15},
};
// clang-format on

} // namespace torvane
