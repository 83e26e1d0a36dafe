#include "sdl/sdl_audio.h"

#include <cstring>

namespace tornel::sdl {

Audio::Audio() {
    if (!openDevice()) return;
    if (const char* d = SDL_GetCurrentAudioDriver()) driver_ = d;
    // A device that comes back is asked of the same driver: another one (ALSA while the sound
    // server is down) could take the sound card from the server when it returns.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, driver_.c_str());
}

Audio::~Audio() {
    for (Mix_Chunk* c : chunks_)
        if (c) Mix_FreeChunk(c);
    if (open_) close();
}

bool Audio::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The sounds are mono: a mono stream keeps each converted sound at its own size. 1024
    // samples, about 23 ms, is the delay from a press to its sound.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // One channel: a new sound replaces the one playing.
    Mix_AllocateChannels(1);
    SDL_AudioSpec opened{};
    int channels = 0;
    Mix_QuerySpec(&opened.freq, &opened.format, &channels);
    opened.channels = static_cast<Uint8>(channels);
    // A device reopened in another format gets the loaded sounds converted to it.
    if (format_.freq != 0 && (opened.freq != format_.freq || opened.format != format_.format ||
                              opened.channels != format_.channels))
        convertChunks(opened);
    format_ = opened;
    // SDL_mixer keeps the id of its device to itself: it is the one device playing now.
    device_ = 0;
    for (SDL_AudioDeviceID id = 2; id < 64 && device_ == 0; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) device_ = id;
    open_ = true;
    paused_ = false;
    return true;
}

void Audio::convertChunks(const SDL_AudioSpec& to) {
    for (Mix_Chunk*& c : chunks_) {
        if (!c) continue;
        SDL_AudioCVT cvt;
        bool ok = SDL_BuildAudioCVT(&cvt, format_.format, format_.channels, format_.freq, to.format,
                                    to.channels, to.freq) >= 0;
        Uint8* buf = nullptr;
        if (ok) {
            cvt.len = static_cast<int>(c->alen);
            buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(cvt.len) * cvt.len_mult));
            ok = buf != nullptr;
        }
        if (ok) {
            std::memcpy(buf, c->abuf, c->alen);
            cvt.buf = buf;
            ok = SDL_ConvertAudio(&cvt) == 0;
        }
        if (!ok) {
            // Silent rather than noise.
            SDL_free(buf);
            Mix_FreeChunk(c);
            c = nullptr;
            continue;
        }
        Mix_Chunk* fresh = Mix_QuickLoad_RAW(buf, static_cast<Uint32>(cvt.len_cvt));
        if (!fresh) {
            SDL_free(buf);
            Mix_FreeChunk(c);
            c = nullptr;
            continue;
        }
        // Freed with the chunk, as a loaded one's is.
        fresh->allocated = 1;
        Mix_FreeChunk(c);
        c = fresh;
    }
}

bool Audio::reopen() {
    return open_ || openDevice();
}

void Audio::close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    device_ = 0;
}

bool Audio::working() {
    // A device that went away stops for good; SDL says so with SDL_AUDIODEVICEREMOVED too.
    return open_ && (device_ == 0 || SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED);
}

int Audio::load(std::span<const std::uint8_t> wav) {
    if (!open_ || wav.empty()) return 0;
    // Converted once to the device's format here, so playing costs nothing.
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!rw) return 0;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) return 0;
    chunks_.push_back(chunk);
    return static_cast<int>(chunks_.size());
}

void Audio::play(int id, bool loop) {
    if (!open_ || id < 1 || id > static_cast<int>(chunks_.size()) || !chunks_[id - 1]) return;
    if (paused_) {
        SDL_PauseAudioDevice(device_, 0);
        paused_ = false;
    }
    Mix_PlayChannel(0, chunks_[id - 1], loop ? -1 : 0);
}

void Audio::stop() {
    if (open_) Mix_HaltChannel(0);
}

void Audio::idle() {
    if (!open_ || paused_ || device_ == 0 || Mix_Playing(0)) return;
    SDL_PauseAudioDevice(device_, 1);
    paused_ = true;
}

}  // namespace tornel::sdl
