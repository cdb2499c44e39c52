/*
 * Holds sounds and tracks in two tables by name and starts playback from them. An effect is played
 * straight from its sound, while playback on a track goes through its SoundTrack, which stops the
 * former sound first.
 */
#include "engine/assets/sound/SSoundManager.h"

namespace engine {

SSoundManager& SSoundManager::singleTone() {
    static SSoundManager manager;
    return manager;
}

void SSoundManager::addSound(std::string_view name, platform::Sound sound) {
    _assetManager.insert_or_assign(std::string(name), std::move(sound));
}

// An unknown name gives null here, where the playing methods throw. The pointer leads into the
// table, so it must not be used after the sound is removed.
const platform::Sound* SSoundManager::getSound(std::string_view name) const {
    const auto entry = _assetManager.find(name);
    return entry != _assetManager.end() ? &entry->second : nullptr;
}

void SSoundManager::removeSound(std::string_view name) {
    _assetManager.erase(std::string(name));
}

platform::SoundChannel SSoundManager::playSound(std::string_view name, double startTime, int loops,
                                                const platform::SoundTransform& transform) const {
    return requireEntry(_assetManager, name).play(startTime, loops, transform);
}

SoundTrack& SSoundManager::getTrack(std::string_view trackName) {
    return entryOf(_trackList, trackName);
}

platform::SoundChannel SSoundManager::playSoundOnTrack(std::string_view trackName, std::string_view soundName,
                                                       double startTime, int loops) {
    // The sound is looked up before the track, so an unknown name neither makes a track nor
    // interrupts what is playing.
    const platform::Sound& sound = requireEntry(_assetManager, soundName);
    return getTrack(trackName).play(sound, startTime, loops);
}

void SSoundManager::stopTrack(std::string_view trackName) {
    getTrack(trackName).stop();
}

void SSoundManager::stopAllTrack() {
    for (auto& [name, track] : _trackList)
        track.stop();
}

void SSoundManager::dispose(bool stopTracks) {
    _assetManager.clear();
    // With stopTracks false the tracks are forgotten without being stopped.
    for (auto& [name, track] : _trackList)
        track.dispose(stopTracks);
    _trackList.clear();
}

} // namespace engine
