/*
 * Writes a GNU assembler source that embeds the given files back to back under tornel_sound_bank,
 * followed by a table of 32-bit offsets. The table has one more entry than there are files, so
 * file i spans offsets[i] to offsets[i + 1]. For example, files of 100 and 60 bytes give the
 * offsets 0, 100 and 160.
 */
#include "bank_assembly.h"

#include <sstream>

namespace tornel::synth {
namespace {

// Escapes quotes and backslashes so that a path containing them still reads as one string after
// .incbin.
std::string quoted(const std::filesystem::path& path) {
    std::string out = "\"";
    for (char c : path.string()) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

// With an empty span, only .Lsound0 is emitted and the offset table holds the single entry 0.
std::string bankAssembly(std::span<const std::filesystem::path> files) {
    std::ostringstream s;
    s << "/* Written by tornel_synth: the sound bank's WAV files. */\n"
      << "    .section .rodata.tornel_sounds,\"a\",@progbits\n"
      << "    .balign 16\n"
      << "    .globl tornel_sound_bank\n"
      << "    .type tornel_sound_bank, @object\n"
      << "tornel_sound_bank:\n";
    for (std::size_t i = 0; i < files.size(); ++i) {
        s << ".Lsound" << i << ":\n    .incbin " << quoted(files[i]) << "\n";
    }
    // This closing label marks the end of the last file. It makes the extra final offset that
    // gives the last file's length.
    s << ".Lsound" << files.size() << ":\n"
      << "    .size tornel_sound_bank, . - tornel_sound_bank\n"
      << "    .balign 4\n"
      << "    .globl tornel_sound_offsets\n"
      << "    .type tornel_sound_offsets, @object\n"
      << "tornel_sound_offsets:\n";
    // Differences of labels in one section are resolved by the assembler: no relocations.
    for (std::size_t i = 0; i <= files.size(); ++i) {
        // Each file's start is measured from the bank's own label, so the offsets begin at 0
        // regardless of where the section is placed.
        s << "    .long .Lsound" << i << " - tornel_sound_bank\n";
    }
    s << "    .size tornel_sound_offsets, . - tornel_sound_offsets\n"
      << "    .section .note.GNU-stack,\"\",@progbits\n";
    return s.str();
}

}  // namespace tornel::synth
