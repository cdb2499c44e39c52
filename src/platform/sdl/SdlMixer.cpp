/*
 * Loads sounds and plays them through SDL_mixer: effects on a pool of channels that grows on
 * demand, music on the library's single music stream. load() gives an index into _sounds, while
 * play() gives a new playback id, by which stop() and position() find the current music or a
 * channel that is still playing. An effect's position is worked out from now(), a clock that
 * stands still during a pause. The finished mix goes through the limiter in a callback on the
 * audio thread.
 */
#include "platform/sdl/SdlMixer.h"

#include "platform/base/Console.h"
#include "platform/runtime/Assets.h"
#include "platform/sdl/SdlSupport.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace platform {
namespace {

/// The rate of the sounds themselves: resampled effects lose their tails.
constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
// One float each for left and right, so 8 bytes.
constexpr int BYTES_PER_FRAME = 2 * sizeof(float);
constexpr double FRAMES_PER_MILLISECOND = SAMPLE_RATE / 1000.0;

/// Shuts the standard error while it lives. The system's sound libraries fill it with lines for each device they miss.
class QuietErrors {
public:
    QuietErrors() {
        if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    ~QuietErrors() {
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    // Initialised before the constructor's body runs, so it holds the real standard error and not
    // /dev/null.
    int _saved = dup(STDERR_FILENO);
};

/// Floating-point samples add up past full scale unharmed, which leaves the limiter something to work with.
bool openDevice() {
    const QuietErrors quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // The 0 allows no change of format, so SDL converts for the device if it must. limit() and the
    // byte offsets below rely on stereo floats at SAMPLE_RATE.
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0)
        return true;
    // SDL chooses its driver when the subsystem starts, so it must be shut for a second attempt to
    // choose another.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// The size is in bytes: a buffer of 1024 frames is 8192 bytes, or 2048 floats.
void limit(void* limiter, Uint8* stream, int size) {
    static_cast<Limiter*>(limiter)->process({reinterpret_cast<float*>(stream), size / sizeof(float)});
}

int toLevel(double fraction, int full) {
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * full));
}

// The first division is between integers and counts whole frames: 352800 bytes are 44100 frames,
// or 1000 ms.
double lengthOf(const Mix_Chunk& chunk) {
    return chunk.alen / BYTES_PER_FRAME / FRAMES_PER_MILLISECOND;
}

} // namespace

// load() sets exactly one of the two pointers, and that tells music from an effect.
struct SdlMixer::LoadedSound {
    std::string path;
    Mix_Chunk* effect = nullptr;
    Mix_Music* music = nullptr;
};

// Held by pointer in _channels, so that its address stays put when the pool grows. Playback ids
// start at 1, so 0 marks a channel not yet used.
struct SdlMixer::Channel {
    PlaybackId playback = 0;
    /// The effect's samples from the start position on. SDL_mixer keeps its address.
    Mix_Chunk part{};
    double startTime = 0;
    double playedAt = 0;
};

SdlMixer::SdlMixer() {
    if (!openDevice()) {
        trace("[Alert] There is no sound device, so nothing will be heard.");
        // The override priority beats a driver chosen in the environment.
        SDL_SetHintWithPriority("SDL_AUDIODRIVER", "dummy", SDL_HINT_OVERRIDE);
        if (!openDevice())
            throw Error("sound", SDL_GetError());
    }
    Mix_SetPostMix(limit, &_limiter);
}

SdlMixer::~SdlMixer() {
    // The callback uses _limiter, so it goes first. Playback must stop before the sounds are
    // freed, because the channels' parts point into the effects' samples.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (const LoadedSound& sound : _sounds) {
        Mix_FreeChunk(sound.effect);
        Mix_FreeMusic(sound.music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

IMixer::SoundId SdlMixer::load(const std::string& assetPath, SoundKind kind) {
    // For a new path the search ends at the size of _sounds, which is the index push_back will
    // give it. A known path returns its first id, whatever kind is asked for.
    const auto id = static_cast<SoundId>(std::ranges::find(_sounds, assetPath, &LoadedSound::path) - _sounds.begin());
    if (id < std::ssize(_sounds))
        return id;

    // SDL_TRUE hands the stream to the loader, which closes it even on failure.
    SDL_RWops* stream = streamOf(asset(assetPath));
    if (kind == SoundKind::Music)
        _sounds.push_back({.path = assetPath, .music = checked(Mix_LoadMUS_RW(stream, SDL_TRUE), assetPath.c_str())});
    else
        _sounds.push_back({.path = assetPath, .effect = checked(Mix_LoadWAV_RW(stream, SDL_TRUE), assetPath.c_str())});
    return id;
}

double SdlMixer::length(SoundId id) {
    const LoadedSound& sound = _sounds.at(id);
    return sound.music ? Mix_MusicDuration(sound.music) * 1000 : lengthOf(*sound.effect);
}

IMixer::PlaybackId SdlMixer::play(SoundId id, double startTime, int times, const SoundTransform& transform) {
    ++_lastPlayback;
    // Nothing is left to play, yet the id is valid: its position is 0 and stopping it does
    // nothing. The check also keeps playEffect() from skipping past the samples.
    if (startTime >= length(id))
        return _lastPlayback;

    if (const LoadedSound& sound = _sounds.at(id); sound.music) {
        _music = id;
        playMusic(sound, startTime, times, transform);
    } else {
        playEffect(sound, startTime, times, transform);
    }
    // A sound started during a pause has to be held as well. now() returns _pausedAt meanwhile, so
    // pausing again does not move the clock.
    if (_pausedAt)
        setPaused(true);
    return _lastPlayback;
}

void SdlMixer::playEffect(const LoadedSound& sound, double startTime, int times, const SoundTransform& transform) {
    const int index = freeChannel();
    // Cut to whole frames before the multiplication, or left and right could swap: 500 ms are
    // 22050 frames, or 176400 bytes.
    const Uint32 skipped = static_cast<Uint32>(startTime * FRAMES_PER_MILLISECOND) * BYTES_PER_FRAME;
    Channel& channel = *_channels[index];
    // The leading 0 marks the samples as not owned by this chunk; they belong to the loaded
    // effect.
    channel = {_lastPlayback,
               {0, sound.effect->abuf + skipped, sound.effect->alen - skipped, MIX_MAX_VOLUME},
               startTime,
               now()};

    Mix_Volume(index, toLevel(transform.volume, MIX_MAX_VOLUME));
    // The centre leaves both sides at 255. A pan of -0.5 keeps the left at 255, by clamping, and
    // lowers the right to 128.
    Mix_SetPanning(index, toLevel(1 - transform.pan, 255), toLevel(1 + transform.pan, 255));
    // SDL_mixer counts the repeats after the first pass here, but the passes themselves for music.
    Mix_PlayChannel(index, &channel.part, times - 1);
}

void SdlMixer::playMusic(const LoadedSound& sound, double startTime, int times, const SoundTransform& transform) {
    _musicPlayback = _lastPlayback;
    Mix_VolumeMusic(toLevel(transform.volume, MIX_MAX_VOLUME));
    // A fade of 0 ms: this call is used because it takes a start position, in seconds.
    Mix_FadeInMusicPos(sound.music, times, 0, startTime / 1000);
}

int SdlMixer::freeChannel() {
    const int count = static_cast<int>(_channels.size());
    // A paused channel still counts as playing, so it is not taken.
    for (int index = 0; index < count; ++index)
        if (!Mix_Playing(index))
            return index;
    _channels.push_back(std::make_unique<Channel>());
    // Grows with _channels, so that an index means the same channel in both.
    Mix_AllocateChannels(count + 1);
    return count;
}

void SdlMixer::stop(PlaybackId playback) {
    if (isCurrentMusic(playback))
        Mix_HaltMusic();
    else if (const auto index = channelOf(playback))
        Mix_HaltChannel(*index);
}

double SdlMixer::position(PlaybackId playback) {
    if (isCurrentMusic(playback))
        return Mix_GetMusicPosition(_sounds[_music].music) * 1000;
    const auto index = channelOf(playback);
    if (!index)
        return 0;
    const Channel& channel = *_channels[*index];
    // Repeats cover only the part from the start position on. An effect of 1000 ms started at 200
    // has a part of 800, so after 900 ms it is at 200 + 100 = 300.
    return channel.startTime + std::fmod(now() - channel.playedAt, lengthOf(channel.part));
}

void SdlMixer::setPaused(bool isPaused) {
    if (isPaused) {
        _pausedAt = now();
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else if (_pausedAt) {
        // Makes now() go on from where it stopped. Paused at tick 5000 and resumed at 8000, it
        // subtracts 3000 from then on; a later pause adds to that.
        _timePaused = static_cast<double>(SDL_GetTicks64()) - *std::exchange(_pausedAt, std::nullopt);
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

// A channel keeps its last id after the sound ends, so Mix_Playing() has to confirm it.
std::optional<int> SdlMixer::channelOf(PlaybackId playback) const {
    for (int index = 0; index < std::ssize(_channels); ++index)
        if (_channels[index]->playback == playback && Mix_Playing(index))
            return index;
    return std::nullopt;
}

bool SdlMixer::isCurrentMusic(PlaybackId playback) const {
    return playback == _musicPlayback && Mix_PlayingMusic();
}

double SdlMixer::now() const {
    return _pausedAt.value_or(static_cast<double>(SDL_GetTicks64()) - _timePaused);
}

} // namespace platform
