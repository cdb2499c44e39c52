/*
 * Plays one sound at a time and remembers it with its channel, which stop and isPlaying turn to
 * later.
 */
#include "engine/assets/sound/SoundTrack.h"

namespace engine {

platform::SoundChannel SoundTrack::play(const platform::Sound& sound, double startTime, int loops) {
    stop();
    _sound = sound;
    return _soundChannel.emplace(sound.play(startTime, loops, _soundTransform));
}

void SoundTrack::stop() {
    if (_soundChannel)
        _soundChannel->stop();
}

bool SoundTrack::isPlaying() const {
    if (!_sound || !_soundChannel)
        return false;
    const double position = _soundChannel->position();
    return position > 0 && position < _sound->length();
}

void SoundTrack::dispose(bool stopTracks) {
    // Stopping must come before the reset, which drops the channel and also puts the transform
    // back to its default.
    if (stopTracks)
        stop();
    *this = SoundTrack();
}

} // namespace engine
