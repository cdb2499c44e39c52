#include "platform/runtime/Sound.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace platform {
namespace {

IMixer& mixer() {
    return runtime().host().mixer();
}

} // namespace

void SoundChannel::stop() const {
    if (Runtime::exists())
        mixer().stop(_playback);
}

double SoundChannel::position() const {
    return mixer().position(_playback);
}

Sound::Sound(std::string assetPath, SoundKind kind) : _assetPath(std::move(assetPath)), _kind(kind) {
    // Decoding now keeps it out of the frame in which the sound is first heard.
    if (Runtime::exists())
        id();
}

double Sound::length() const {
    return mixer().length(id());
}

SoundChannel Sound::play(double startTime, int loops, const SoundTransform& transform) const {
    return SoundChannel(mixer().play(id(), std::max(startTime, 0.0), std::max(loops, 1), transform));
}

IMixer::SoundId Sound::id() const {
    return mixer().load(_assetPath, _kind);
}

} // namespace platform
