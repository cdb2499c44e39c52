/*
 * Fills the sound bank from two lists of names, one for music and one for effects. The first call
 * of singleTone runs the constructor, which makes a sound for each name and adds it under that
 * name.
 */
#include "torvane/assets/sound/soundEffect/TVNSSoundManager.h"

#include <array>

namespace torvane {
namespace {

// A new sound needs an entry here or in EFFECTS besides its constant, or the bank will not have
// it.
constexpr std::array MUSIC{SOUND_BGM1, SOUND_BGM2, SOUND_BGM3, SOUND_BGM4, SOUND_GAME_SCORE_BGM};
constexpr std::array EFFECTS{ECHO,
                             SOUND_JUMP,
                             SOUND_BASIC_ATK,
                             SOUND_COMBO_POP_SHOT,
                             SOUND_COMBO_POP_CREATURE,
                             SOUND_COMBO_SWORD1,
                             SOUND_COMBO_SWORD2,
                             SOUND_COMBO_WOWOW,
                             SOUND_COMBO_BEEP1,
                             SOUND_COMBO_WEWOW,
                             SOUND_COMBO_BEEP2,
                             SOUND_COMBO_SLOWTIME1,
                             SOUND_COMBO_SLOWTIME2,
                             SOUND_BEING_DAMAGED,
                             SOUND_DIE,
                             SOUND_RUMBLE};

// ECHO1, for instance, becomes "sounds/ECHO1.ogg".
platform::Sound embedded(std::string_view name, platform::SoundKind kind) {
    return platform::Sound("sounds/" + std::string(name) + ".ogg", kind);
}

} // namespace

TVNSSoundManager& TVNSSoundManager::singleTone() {
    // Built once, on the first call, and kept until the program ends, so it outlives any single
    // application object.
    static TVNSSoundManager bank;
    return bank;
}

TVNSSoundManager::TVNSSoundManager() {
    for (const std::string_view name : MUSIC)
        addSound(name, embedded(name, platform::SoundKind::Music));
    for (const std::string_view name : EFFECTS)
        addSound(name, embedded(name, platform::SoundKind::Effect));
}

} // namespace torvane
