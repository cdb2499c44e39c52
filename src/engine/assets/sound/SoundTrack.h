#pragma once

#include "platform/runtime/Sound.h"

#include <optional>

namespace engine {

/// A slot that plays one sound at a time: starting a sound on it stops the one before.
class SoundTrack {
public:
    explicit SoundTrack(const platform::SoundTransform& soundTransform = {}) : _soundTransform(soundTransform) {}

    platform::SoundChannel play(const platform::Sound& sound, double startTime = 0, int loops = 0);

    /// The sound and the channel stay remembered.
    void stop();

    bool isPlaying() const;
    void dispose(bool stopTracks = true);

    const platform::SoundTransform& soundTransform() const { return _soundTransform; }
    const std::optional<platform::Sound>& sound() const { return _sound; }
    const std::optional<platform::SoundChannel>& soundChannel() const { return _soundChannel; }

private:
    platform::SoundTransform _soundTransform;
    std::optional<platform::Sound> _sound;
    std::optional<platform::SoundChannel> _soundChannel;
};

} // namespace engine
