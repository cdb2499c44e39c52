#pragma once

#include "platform/runtime/IMixer.h"

#include <string>

namespace platform {

/// One playback of a sound. Dropping it lets the sound play on.
class SoundChannel {
public:
    SoundChannel() = default;
    explicit SoundChannel(IMixer::PlaybackId playback) : _playback(playback) {}

    void stop() const;
    /// In milliseconds; 0 once the sound has ended or was stopped.
    double position() const;

    friend bool operator==(const SoundChannel&, const SoundChannel&) = default;

private:
    IMixer::PlaybackId _playback = 0;
};

/// An embedded sound ("sounds/SOUND_JUMP.ogg"). It may be kept from one runtime to the next.
class Sound {
public:
    explicit Sound(std::string assetPath, SoundKind kind = SoundKind::Effect);

    const std::string& assetPath() const { return _assetPath; }
    /// In milliseconds.
    double length() const;

    /// Plays from `startTime` milliseconds on, `loops` times in all and at least once.
    SoundChannel play(double startTime = 0, int loops = 0, const SoundTransform& transform = {}) const;

private:
    IMixer::SoundId id() const;

    std::string _assetPath;
    SoundKind _kind = SoundKind::Effect;
};

} // namespace platform
