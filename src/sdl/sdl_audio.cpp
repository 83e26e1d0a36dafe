#include "sdl/sdl_audio.h"

#include <SDL.h>

namespace tornel::sdl {

Audio::Audio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    // The sounds are mono: a mono stream keeps each converted sound at its own size.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) {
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
    if (paused_) {
        SDL_PauseAudio(0);
        paused_ = false;
    }
}

void Audio::stop() {
    if (open_) Mix_HaltChannel(0);
}

void Audio::idle() {
    if (!open_ || paused_ || Mix_Playing(0)) return;
    SDL_PauseAudio(1);
    paused_ = true;
}

}  // namespace tornel::sdl
