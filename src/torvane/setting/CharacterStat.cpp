/*
 * Defines the balance numbers of the fighters and minions as tables of key and value, and looks
 * them up by key. A table holds only the keys that it has a number for, and the lookup throws for
 * the rest, so code that starts to read a further key needs it in the table of each fighter that
 * it serves.
 */
#include "torvane/setting/CharacterStat.h"

#include "platform/base/Error.h"

namespace torvane {

// clang-format off
const CharacterStat CharacterStat::LORD_STAT{
    {DODGE_PROB, 0.5}, {AGGRESSIVE_PROB, 2}, {ENEMIES_THESHOLD, 2},
    {HP_REGEN, 0}, {DEF, 20}, {MP_REGEN, 0.1}, {LEAP_MP, 40}, {SPEED, 45}, {MAX_JUMP, 0},
    {COMBO1_MP, 45}, {COMBO1_ATK, 30},
    {COMBO2_MP, 60}, {COMBO2_ATK, 30},
    {COMBO3_MP, 30}, {COMBO3_ATK, 20},
};

const CharacterStat CharacterStat::SIN_STAT{
    {DODGE_PROB, 0.5}, {AGGRESSIVE_PROB, 2}, {ENEMIES_THESHOLD, 2},
    {HP_REGEN, 0}, {DEF, 18}, {MP_REGEN, 0.15}, {LEAP_MP, 40}, {SPEED, 45}, {MAX_JUMP, 1},
    {COMBO1_MP, 30}, {COMBO1_ATK, 25},
    {COMBO2_MP, 50}, {COMBO2_ATK, 33},
    {COMBO3_MP, 70}, {COMBO3_ATK, 25}, {TRNASFORM_BONUS_ATK, 5}, {TRNASFORM_MP_REGEN, 0.015},
};

// COMBO3_ATK is absent, so asking this table for it throws instead of giving 0.
const CharacterStat CharacterStat::GRAVE_STAT{
    {DODGE_PROB, 1.3}, {AGGRESSIVE_PROB, 2}, {ENEMIES_THESHOLD, 1},
    {HP_REGEN, 0}, {DEF, 17}, {MP_REGEN, 0.1}, {LEAP_MP, 33}, {SPEED, 55}, {MAX_JUMP, 1},
    {COMBO1_MP, 45}, {COMBO1_ATK, 27},
    {COMBO2_MP, 65}, {COMBO2_ATK, 30},
    {COMBO3_MP, 80},
};

const CharacterStat CharacterStat::FAITH_STAT{
    {DODGE_PROB, 1.3}, {AGGRESSIVE_PROB, 2}, {ENEMIES_THESHOLD, 1},
    {HP_REGEN, 0}, {DEF, 15.5}, {MP_REGEN, 0.1}, {LEAP_MP, 33}, {SPEED, 55}, {MAX_JUMP, 2},
    {COMBO1_MP, 40}, {COMBO1_ATK, 30},
    {COMBO2_MP, 55}, {COMBO2_ATK, 30},
    {COMBO3_MP, 85}, {COMBO3_ATK, 35},
};

// COMBO1_ATK and COMBO2_ATK are absent and throw when read. HP comes back at 0.005 a step, so 1 HP
// takes 200 steps.
const CharacterStat CharacterStat::CORE_STAT{
    {DODGE_PROB, 1.3}, {AGGRESSIVE_PROB, 2}, {ENEMIES_THESHOLD, 1},
    {HP_REGEN, 0.005}, {DEF, 16}, {MP_REGEN, 0.1}, {LEAP_MP, 30}, {SPEED, 50}, {MAX_JUMP, 0},
    {COMBO1_MP, 45},
    {COMBO2_MP, 50}, {BONUS_DEF, 6},
    {COMBO3_MP, 30}, {COMBO3_ATK, 23},
};

// HP_REGEN drains 1 HP in 50 steps. The negative COMBO2_ATK gives back 0.055 a step, which leaves
// a gain of 0.035 while both act.
const CharacterStat CharacterStat::ETERNAL_STAT{
    {DODGE_PROB, 1.3}, {AGGRESSIVE_PROB, 2}, {ENEMIES_THESHOLD, 1},
    {HP_REGEN, -0.02}, {DEF, 20}, {MP_REGEN, 0.1}, {LEAP_MP, 30}, {SPEED, 50}, {MAX_JUMP, 2},
    {COMBO1_MP, 20}, {COMBO1_ATK, 20},
    {COMBO2_MP, 80}, {COMBO2_ATK, -0.055}, // taken off Eternal's own HP every step: the shine heals
    {COMBO3_MP, 85}, {COMBO3_ATK, 0}, {TRNASFORM_MP_REGEN, 0.015},
};

// The drain alone uses up 100 HP in 1000 steps, without a single hit.
const CharacterStat CharacterStat::SPIDER_STAT{
    {HP_REGEN, -0.1}, {DEF, 10}, {MP_REGEN, 0}, {SPEED, 20}, {MAX_JUMP, -1}, {BASIC_ATK, 25},
};

// At 0.15 a step, 100 HP lasts about 667 steps.
const CharacterStat CharacterStat::SKELETONARROW_STAT{
    {HP_REGEN, -0.15}, {DEF, 100}, {MP_REGEN, 0}, {SPEED, 30}, {MAX_JUMP, -1}, {BASIC_ATK, 23},
    {COMBO1_MP, 33}, {COMBO1_ATK, 24},
};

const CharacterStat CharacterStat::SKELETONSWORD_STAT{
    {HP_REGEN, -0.15}, {DEF, 100}, {MP_REGEN, 0}, {SPEED, 30}, {MAX_JUMP, -1}, {BASIC_ATK, 23},
    {COMBO1_MP, 33}, {COMBO1_ATK, 25},
};
// clang-format on

double CharacterStat::operator[](StatKey key) const {
    // The map's own operator[] is not const and would add a 0 for an unknown key. Keys compare by
    // their text, not by their address.
    const auto found = _values.find(key);
    if (found == _values.end())
        throw platform::Error(std::string(key));
    return found->second;
}

} // namespace torvane
