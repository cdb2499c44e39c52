#include "engine/assets/sound/SSoundManager.h"

namespace engine {

SSoundManager& SSoundManager::singleTone() {
    static SSoundManager manager;
    return manager;
}

void SSoundManager::addSound(std::string_view name, platform::Sound sound) {
    _sounds.insert_or_assign(std::string(name), std::move(sound));
}

const platform::Sound* SSoundManager::getSound(std::string_view name) const {
    const auto entry = _sounds.find(name);
    return entry != _sounds.end() ? &entry->second : nullptr;
}

void SSoundManager::removeSound(std::string_view name) {
    _sounds.erase(std::string(name));
}

platform::SoundChannel SSoundManager::playSound(std::string_view name, double startTime, int loops,
                                                const platform::SoundTransform& transform) const {
    return requireEntry(_sounds, name).play(startTime, loops, transform);
}

SoundTrack& SSoundManager::getTrack(std::string_view trackName) {
    return entryOf(_trackList, trackName);
}

platform::SoundChannel SSoundManager::playSoundOnTrack(std::string_view trackName, std::string_view soundName,
                                                       double startTime, int loops) {
    const platform::Sound& sound = requireEntry(_sounds, soundName);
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
    _sounds.clear();
    for (auto& [name, track] : _trackList)
        track.dispose(stopTracks);
    _trackList.clear();
}

} // namespace engine
