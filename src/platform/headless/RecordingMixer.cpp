/*
 * Records each play as an entry in _playbacks and works out from a clock of its own whether it
 * would still be heard. That clock moves only through advance(), and an entry is not altered when
 * its sound runs out: isPlaying() and position() compute that when asked. load(), play() and
 * stop() first pass the call to the speaker, if there is one.
 */
#include "platform/headless/RecordingMixer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr std::size_t MAX_PLAYBACKS = 4096;

// "sounds/JUMP.mp3" gives "JUMP". Without a slash, npos + 1 is 0, so the search for the dot gets
// the whole path.
std::string stemOf(const std::string& path) {
    const std::string file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

} // namespace

int RecordingMixer::countOf(std::string_view name) const {
    return static_cast<int>(std::ranges::count(_playbacks, name, &Playback::name));
}

bool RecordingMixer::isPlaying(std::string_view name) const {
    return std::ranges::any_of(_playbacks, [&](const Playback& each) { return each.name == name && isSounding(each); });
}

void RecordingMixer::advance(double milliseconds) {
    if (!_isPaused)
        _clock += milliseconds;
}

IMixer::SoundId RecordingMixer::load(const std::string& assetPath, SoundKind kind) {
    if (_speaker)
        _speaker->load(assetPath, kind);
    // An id is the path's index in _paths. A new path gets the current size of the list, and
    // loading it again gives the same id.
    const auto id = static_cast<SoundId>(std::ranges::find(_paths, assetPath) - _paths.begin());
    if (id == std::ssize(_paths))
        _paths.push_back(assetPath);
    return id;
}

IMixer::PlaybackId RecordingMixer::play(SoundId sound, double startTime, int times, const SoundTransform& transform) {
    if (_speaker)
        _speaker->play(sound, startTime, times, transform);
    // The older half goes, but for the music that is still looping.
    if (_playbacks.size() >= MAX_PLAYBACKS)
        std::erase_if(_playbacks, [this](const Playback& each) {
            // _lastId is still that of the previous sound: when it is 4096, ids 1 to 2047 may go.
            return each.id + MAX_PLAYBACKS / 2 < _lastId && !(each.times > 1 && isSounding(each));
        });
    _playbacks.push_back({++_lastId, stemOf(_paths.at(sound)), times, startTime, transform, _clock});
    return _lastId;
}

void RecordingMixer::stop(PlaybackId id) {
    if (_speaker)
        _speaker->stop(id);
    if (Playback* playback = find(id))
        playback->isStopped = true;
}

double RecordingMixer::position(PlaybackId id) {
    const Playback* playback = find(id);
    if (!playback || !isSounding(*playback))
        return 0;
    // With a startTime of 200 and two rounds of 800, a played time of 1000 gives 200 + 200 = 400.
    return playback->startTime + std::fmod(playedTime(*playback), SOUND_LENGTH - playback->startTime);
}

RecordingMixer::Playback* RecordingMixer::find(PlaybackId id) {
    const auto playback = std::ranges::find(_playbacks, id, &Playback::id);
    return playback == _playbacks.end() ? nullptr : &*playback;
}

double RecordingMixer::playedTime(const Playback& playback) const {
    return _clock - playback.playedAt;
}

bool RecordingMixer::isSounding(const Playback& playback) const {
    return !playback.isStopped && playedTime(playback) < (SOUND_LENGTH - playback.startTime) * playback.times;
}

} // namespace platform
