#pragma once

#include "engine/assets/sound/SoundTrack.h"
#include "engine/utils/NameTable.h"

namespace engine {

/// Keeps sounds by name and plays them, either as effects, which overlap freely, or on named tracks, where each
/// replaces the last. Start times are in milliseconds. Playing a name that was never added is an error.
class SSoundManager {
public:
    static SSoundManager& singleTone();

    virtual ~SSoundManager() = default;

    void addSound(std::string_view name, platform::Sound sound);
    const platform::Sound* getSound(std::string_view name) const;
    void removeSound(std::string_view name);

    platform::SoundChannel playSound(std::string_view name, double startTime = 0, int loops = 0,
                                     const platform::SoundTransform& transform = {}) const;

    /// Makes the track on first use.
    SoundTrack& getTrack(std::string_view trackName);
    platform::SoundChannel playSoundOnTrack(std::string_view trackName, std::string_view soundName,
                                            double startTime = 0, int loops = 0);
    void stopTrack(std::string_view trackName);

    /// Effects play on.
    void stopAllTrack();

    void dispose(bool stopTracks = true);

private:
    /// The store of sounds by name.
    NameTable<platform::Sound> _assetManager;
    NameTable<SoundTrack> _trackList;
};

} // namespace engine
