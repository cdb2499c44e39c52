#pragma once

#include "platform/runtime/IMixer.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

/// Plays nothing and reads no asset, but keeps a list of what was played. Every sound is `SOUND_LENGTH` long.
class RecordingMixer final : public IMixer {
public:
    static constexpr double SOUND_LENGTH = 1000;

    struct Playback {
        PlaybackId id = 0;
        /// The file's name without folder and extension: "SOUND_JUMP".
        std::string name;
        int times = 1;
        double startTime = 0;
        SoundTransform transform;
        /// On the mixer's own clock, which stands still while it is paused.
        double playedAt = 0;
        bool isStopped = false;
    };

    /// A `speaker` is handed every sound as well. It must be new, so that the two count their ids alike.
    explicit RecordingMixer(std::unique_ptr<IMixer> speaker = nullptr) : _speaker(std::move(speaker)) {}

    /// Oldest first. Only the latest few thousand are kept, so that a long run does not grow.
    const std::vector<Playback>& playbacks() const { return _playbacks; }
    int countOf(std::string_view name) const;
    bool isPlaying(std::string_view name) const;
    bool isPaused() const { return _isPaused; }
    void forget() { _playbacks.clear(); }

    void advance(double milliseconds);

    SoundId load(const std::string& assetPath, SoundKind kind) override;
    double length(SoundId) override { return SOUND_LENGTH; }
    PlaybackId play(SoundId sound, double startTime, int times, const SoundTransform& transform) override;
    void stop(PlaybackId playback) override;
    double position(PlaybackId playback) override;
    void setPaused(bool isPaused) override { _isPaused = isPaused; }

private:
    Playback* find(PlaybackId id);
    double playedTime(const Playback& playback) const;
    bool isSounding(const Playback& playback) const;

    std::unique_ptr<IMixer> _speaker;
    std::vector<std::string> _paths;
    std::vector<Playback> _playbacks;
    PlaybackId _lastId = 0;
    double _clock = 0;
    bool _isPaused = false;
};

} // namespace platform
