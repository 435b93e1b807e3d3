/*
 * Plays music and effects through SDL_mixer. The constructor opens the real device or, failing
 * that, the dummy driver; if neither opens, playback requests do nothing and effects return 0.
 * Music keeps one loaded track together with its file bytes, while effects are decoded once per
 * file and cached. channelEffect_ and channelGain_ are indexed by mixer channel and must grow
 * together with the mixer's channel count. Effect ids are separate from channel numbers, because
 * channels are reused.
 */
#include "audio/SdlMixerBackend.h"

#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/Log.h"
#include "platform/AssetFailures.h"
#include "platform/FileUtils.h"

namespace eng {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;

// Scales 0..1 to the mixer's integer range, where the maximum is 128: 0.5 becomes 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

SdlMixerBackend::SdlMixerBackend() { open_ = openDevice(); }

SdlMixerBackend::~SdlMixerBackend() {
    if (open_) {
        // Playback is halted first, then music and chunks are freed while the mixer is still open.
        Mix_HaltChannel(-1);
        freeMusic();
        for (auto& [file, chunk] : chunks_) {
            if (chunk) Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::openWithCurrentDriver() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // Remembered so that the destructor shuts the audio subsystem down only if this object
        // started it.
        ownsSubsystem_ = true;
    }
    return Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) == 0;
}

bool SdlMixerBackend::openDevice() {
    if (!openWithCurrentDriver()) {
        log("audio: no sound device (%s); falling back to the dummy driver", SDL_GetError());
        // SDL chooses its driver when the subsystem starts, so a subsystem started here has to be
        // closed before the dummy hint can take effect.
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        bool opened = openWithCurrentDriver();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // a later backend tries the real device again
        if (!opened) {
            log("audio: the dummy driver did not open either (%s); the game runs silent", SDL_GetError());
            return false;
        }
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) log("audio: no mp3 decoder (%s)", Mix_GetError());
    // Passing -1 asks for the current channel count without changing it.
    channelEffect_.assign(static_cast<std::size_t>(Mix_AllocateChannels(-1)), 0);
    channelGain_.assign(channelEffect_.size(), 1.0f);
    return true;
}

std::string SdlMixerBackend::driverName() const {
    const char* name = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

void SdlMixerBackend::reportUndecodable(const std::string& file, const char* kind, const char* reason) {
    AssetFailures::instance().record(file);
    // Each failure is recorded, but insert reports a new entry only the first time, so a file is
    // logged once.
    if (reported_.insert(file).second) log("audio: cannot play %s \"%s\": %s", kind, file.c_str(), reason);
}

void SdlMixerBackend::freeMusic() {
    // The music object reads from musicBytes_, so it has to be freed before the bytes are cleared.
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicFile_.clear();
    musicBytes_.clear();
}

bool SdlMixerBackend::loadMusic(const std::string& file) {
    // Asking for the loaded track again reuses it without reading the file.
    if (music_ && musicFile_ == file) return true;
    Mix_HaltMusic();
    freeMusic();
    auto bytes = FileUtils::instance().readBytes(file);
    if (!bytes) return false;
    if (bytes->empty()) {
        reportUndecodable(file, "music", "the file is empty");
        return false;
    }
    // The stream does not copy its memory, so the bytes are kept in a member for as long as the
    // music is loaded.
    musicBytes_ = std::move(*bytes);
    // Opened from a stream, the mixer looks at the content; by file name it would trust the extension.
    SDL_RWops* stream = SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size()));
    music_ = stream ? Mix_LoadMUS_RW(stream, SDL_TRUE) : nullptr;
    if (!music_) {
        reportUndecodable(file, "music", Mix_GetError());
        musicBytes_.clear();
        return false;
    }
    musicFile_ = file;
    return true;
}

void SdlMixerBackend::playMusic(const std::string& file, bool loop) {
    if (!open_ || !loadMusic(file)) return;
    // The mixer counts plays, not repeats: 1 plays once, -1 forever.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) reportUndecodable(file, "music", Mix_GetError());
}

void SdlMixerBackend::stopMusic() {
    if (open_) Mix_HaltMusic();
}

bool SdlMixerBackend::isMusicPlaying() const { return open_ && Mix_PlayingMusic() != 0; }

void SdlMixerBackend::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

Mix_Chunk* SdlMixerBackend::chunkFor(const std::string& file) {
    auto found = chunks_.find(file);
    if (found != chunks_.end()) return found->second;
    Mix_Chunk* chunk = nullptr;
    auto bytes = FileUtils::instance().readBytes(file);
    if (bytes && bytes->empty()) reportUndecodable(file, "effect", "the file is empty");
    if (bytes && !bytes->empty()) {
        // A local buffer is enough here, unlike for music, because the mixer decodes the whole
        // effect while loading it.
        SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        chunk = stream ? Mix_LoadWAV_RW(stream, SDL_TRUE) : nullptr;
        if (!chunk) reportUndecodable(file, "effect", Mix_GetError());
    }
    // Failures are cached as null too, so a missing or broken file is not read again on every
    // request.
    chunks_[file] = chunk;
    return chunk;
}

int SdlMixerBackend::freeChannel() {
    for (std::size_t c = 0; c < channelEffect_.size(); ++c) {
        if (!Mix_Playing(static_cast<int>(c))) return static_cast<int>(c);
    }
    // When all channels are busy their number doubles: with 8 in use, 16 are requested and channel
    // 8 is returned. If the mixer grants no more, the result is -1 and the effect is not played.
    int first = static_cast<int>(channelEffect_.size());
    int count = Mix_AllocateChannels(first * 2);
    channelEffect_.resize(static_cast<std::size_t>(count), 0);
    channelGain_.resize(channelEffect_.size(), 1.0f);
    return count > first ? first : -1;
}

void SdlMixerBackend::applyChannelVolume(int channel) {
    // An effect volume of 0.5 and a gain of 0.5 give 0.25, which is 32 for the mixer.
    Mix_Volume(channel, mixerVolume(effectVolume_ * channelGain_[static_cast<std::size_t>(channel)]));
}

// The mixer cannot change pitch; the game always asks for the natural pitch of 1.
unsigned SdlMixerBackend::playEffect(const std::string& file, bool loop, float /*pitch*/, float pan, float gain) {
    Mix_Chunk* chunk = open_ ? chunkFor(file) : nullptr;
    int channel = chunk ? freeChannel() : -1;
    if (channel < 0) return 0;
    channelGain_[static_cast<std::size_t>(channel)] = gain;
    applyChannelVolume(channel);
    // Panning only lowers the side turned away from: pan 0.5 gives left 128 and right 255, and pan
    // 0 gives 255 on both.
    auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - pan)));
    auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);
    // For channels the mixer counts repeats, so 0 plays the effect once.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        reportUndecodable(file, "effect", Mix_GetError());
        return 0;
    }
    unsigned id = nextId_++;
    // After the counter wraps around, 0 is skipped because it means that no effect played.
    if (nextId_ == 0) nextId_ = 1;
    channelEffect_[static_cast<std::size_t>(channel)] = id;
    return id;
}

void SdlMixerBackend::stopEffect(unsigned id) {
    for (std::size_t c = 0; c < channelEffect_.size(); ++c) {
        // An effect that ended and whose channel was taken over no longer has its id here, so a
        // late stop does not cut off the new sound.
        if (channelEffect_[c] == id) {
            channelEffect_[c] = 0;
            Mix_HaltChannel(static_cast<int>(c));
        }
    }
}

void SdlMixerBackend::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
    std::fill(channelEffect_.begin(), channelEffect_.end(), 0);
}

void SdlMixerBackend::setEffectVolume(float volume) {
    effectVolume_ = volume;
    // Reapplies the volume to every channel, so effects already playing change at once while
    // keeping their own gain.
    for (std::size_t c = 0; c < channelGain_.size(); ++c) applyChannelVolume(static_cast<int>(c));
}

}  // namespace eng
