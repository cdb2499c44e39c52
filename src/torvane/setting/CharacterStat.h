#pragma once

#include <initializer_list>
#include <map>
#include <string_view>

namespace torvane {

using StatKey = std::string_view;

inline constexpr StatKey HP_REGEN = "HP_REGEN"; ///< per step; negative drains
inline constexpr StatKey DEF = "DEF";           ///< taken off every hit
inline constexpr StatKey MP_REGEN = "MP_REGEN"; ///< per step
inline constexpr StatKey LEAP_MP = "LEAP_MP";
inline constexpr StatKey SPEED = "SPEED";       ///< pixels per run cycle
inline constexpr StatKey MAX_JUMP = "MAX_JUMP"; ///< jumps in the air
inline constexpr StatKey COMBO1_ATK = "COMBO1_ATK";
inline constexpr StatKey COMBO2_ATK = "COMBO2_ATK";
inline constexpr StatKey COMBO3_ATK = "COMBO3_ATK";
inline constexpr StatKey COMBO1_MP = "COMBO1_MP";
inline constexpr StatKey COMBO2_MP = "COMBO2_MP";
inline constexpr StatKey COMBO3_MP = "COMBO3_MP";
inline constexpr StatKey DODGE_PROB = "DODGE_PROB";             ///< weight of the AI's dodge branch
inline constexpr StatKey AGGRESSIVE_PROB = "AGGRESSIVE_PROB";   ///< weight of the AI's attack branch
inline constexpr StatKey ENEMIES_THESHOLD = "ENEMIES_THESHOLD"; ///< enemies in sight from which the AI dodges
inline constexpr StatKey TRNASFORM_BONUS_ATK = "TRNASFORM_BONUS_ATK";
inline constexpr StatKey TRNASFORM_MP_REGEN = "TRNASFORM_MP_REGEN"; ///< while transformed or sped up
inline constexpr StatKey BONUS_DEF = "BONUS_DEF";                   ///< of the shield
inline constexpr StatKey BASIC_ATK = "BASIC_ATK";                   ///< of a minion

/// The balance numbers of one fighter. HP and MP run from 0 to 100, and rates are per fixed step.
class CharacterStat {
public:
    static const CharacterStat LORD_STAT;
    static const CharacterStat SIN_STAT;
    static const CharacterStat GRAVE_STAT;
    static const CharacterStat FAITH_STAT;
    static const CharacterStat CORE_STAT;
    static const CharacterStat ETERNAL_STAT;
    static const CharacterStat SPIDER_STAT;
    static const CharacterStat SKELETONARROW_STAT;
    static const CharacterStat SKELETONSWORD_STAT;

    CharacterStat(std::initializer_list<std::pair<const StatKey, double>> values) : _values(values) {}

    /// Throws for a key that this fighter has no value for.
    double operator[](StatKey key) const;

private:
    std::map<StatKey, double> _values;
};

} // namespace torvane
