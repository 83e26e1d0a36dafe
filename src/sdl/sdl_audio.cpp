#include "sdl/sdl_audio.h"

#include <SDL.h>

namespace tornel::sdl {

Audio::Audio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // One channel: a new sound replaces the one playing.
    Mix_AllocateChannels(1);
    open_ = true;
    if (const char* d = SDL_GetCurrentAudioDriver()) driver_ = d;
}

Audio::~Audio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
    if (!open_ || id < 1 || id > static_cast<int>(chunks_.size())) return;
    Mix_PlayChannel(0, chunks_[id - 1], loop ? -1 : 0);
}

void Audio::stop() {
    if (open_) Mix_HaltChannel(0);
}

}  // namespace tornel::sdl
