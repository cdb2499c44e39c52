#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// An effect is decoded when it is loaded. Music is decoded as it plays, one piece at a time.
enum class SoundKind { Effect, Music };

struct SoundTransform {
    /// From 0 to 1.
    double volume = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
};

/// The sound device. Times are in milliseconds.
class IMixer {
public:
    using SoundId = int;
    /// Never reused, and never 0.
    using PlaybackId = std::uint64_t;

    virtual ~IMixer() = default;

    /// Loading a path again gives the same id.
    virtual SoundId load(const std::string& assetPath, SoundKind kind) = 0;
    virtual double length(SoundId sound) = 0;

    virtual PlaybackId play(SoundId sound, double startTime, int times, const SoundTransform& transform) = 0;
    virtual void stop(PlaybackId playback) = 0;
    /// 0 for a playback that has ended or was stopped.
    virtual double position(PlaybackId playback) = 0;

    virtual void setPaused(bool isPaused) = 0;
};

} // namespace platform
