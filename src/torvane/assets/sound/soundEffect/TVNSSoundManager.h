/*
 * Names the sounds of the game and gives access to the one bank that holds them. Callers pass one
 * of these constants to play, which fetches the bank through singleTone and starts the sound
 * there.
 */
#pragma once

#include "engine/assets/sound/SSoundManager.h"

namespace torvane {

// Unlike the names below, this one is in neither of the bank's lists, so no file is loaded for it.
inline constexpr std::string_view TRACK_BGM = "TRACK_BGM";

inline constexpr std::string_view SOUND_BGM1 = "SOUND_BGM1";
inline constexpr std::string_view SOUND_BGM2 = "SOUND_BGM2";
inline constexpr std::string_view SOUND_BGM3 = "SOUND_BGM3";
inline constexpr std::string_view SOUND_BGM4 = "SOUND_BGM4";
inline constexpr std::string_view SOUND_GAME_SCORE_BGM = "SOUND_GAME_SCORE_BGM";

// The value, not the constant's name, selects the file, and here the two differ.
inline constexpr std::string_view ECHO = "ECHO1";
inline constexpr std::string_view SOUND_JUMP = "SOUND_JUMP";
inline constexpr std::string_view SOUND_BASIC_ATK = "SOUND_BASIC_ATK";
inline constexpr std::string_view SOUND_COMBO_POP_SHOT = "SOUND_COMBO_POP_SHOT";
inline constexpr std::string_view SOUND_COMBO_POP_CREATURE = "SOUND_COMBO_POP_CREATURE";
inline constexpr std::string_view SOUND_COMBO_SWORD1 = "SOUND_COMBO_SWORD1";
inline constexpr std::string_view SOUND_COMBO_SWORD2 = "SOUND_COMBO_SWORD2";
inline constexpr std::string_view SOUND_COMBO_WOWOW = "SOUND_COMBO_WOWOW";
inline constexpr std::string_view SOUND_COMBO_BEEP1 = "SOUND_COMBO_BEEP1";
inline constexpr std::string_view SOUND_COMBO_WEWOW = "SOUND_COMBO_WEWOW";
inline constexpr std::string_view SOUND_COMBO_BEEP2 = "SOUND_COMBO_BEEP2";
inline constexpr std::string_view SOUND_COMBO_SLOWTIME1 = "SOUND_COMBO_SLOWTIME1";
inline constexpr std::string_view SOUND_COMBO_SLOWTIME2 = "SOUND_COMBO_SLOWTIME2";
inline constexpr std::string_view SOUND_BEING_DAMAGED = "SOUND_BEING_DAMAGED";
inline constexpr std::string_view SOUND_DIE = "SOUND_DIE";
inline constexpr std::string_view SOUND_RUMBLE = "SOUND_RUMBLE";

/// The sound bank: every effect and piece of music of a match, each under the name of its file.
class TVNSSoundManager final : public engine::SSoundManager {
public:
    static TVNSSoundManager& singleTone();

private:
    // Private, so that singleTone is the only way to a bank and the files are not loaded twice.
    TVNSSoundManager();
};

/// Plays an effect from its start.
inline void play(std::string_view sound, int loops = 0) {
    // The 0 is the start position. If nothing has asked for the bank before, this call also builds
    // it, with all its sounds.
    TVNSSoundManager::singleTone().playSound(sound, 0, loops);
}

} // namespace torvane
