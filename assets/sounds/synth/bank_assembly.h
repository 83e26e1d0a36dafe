// The assembler source that embeds the rendered WAV files in the game's binary.
#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace tornel::synth {

// GNU assembler source defining `tornel_sound_bank` (the files back to back, via
// .incbin) and `tornel_sound_offsets` (files.size() + 1 32-bit offsets into it).
std::string bankAssembly(std::span<const std::filesystem::path> files);

}  // namespace tornel::synth
