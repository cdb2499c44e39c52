#pragma once

#include "platform/runtime/IMixer.h"
#include "platform/sdl/Limiter.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

/// Plays through SDL_mixer, with as many channels as there are effects to play. Without a sound device it goes through
/// the same motions in silence. Music is always centred.
class SdlMixer final : public IMixer {
public:
    SdlMixer();
    ~SdlMixer() override;

    SoundId load(const std::string& assetPath, SoundKind kind) override;
    double length(SoundId sound) override;
    PlaybackId play(SoundId sound, double startTime, int times, const SoundTransform& transform) override;
    void stop(PlaybackId playback) override;
    double position(PlaybackId playback) override;
    void setPaused(bool isPaused) override;

private:
    struct LoadedSound;
    struct Channel;

    void playEffect(const LoadedSound& sound, double startTime, int times, const SoundTransform& transform);
    void playMusic(const LoadedSound& sound, double startTime, int times, const SoundTransform& transform);
    int freeChannel();
    /// None for a playback that has ended.
    std::optional<int> channelOf(PlaybackId playback) const;
    bool isCurrentMusic(PlaybackId playback) const;
    /// Milliseconds, not counting pauses.
    double now() const;

    std::vector<LoadedSound> _sounds;
    std::vector<std::unique_ptr<Channel>> _channels;
    Limiter _limiter;
    PlaybackId _lastPlayback = 0;
    PlaybackId _musicPlayback = 0;
    SoundId _music = 0;
    std::optional<double> _pausedAt;
    double _timePaused = 0;
};

} // namespace platform
