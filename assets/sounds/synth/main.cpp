// tornel_synth: renders the sound bank into a folder as RESOURCE_ID_1xx.wav files and,
// when asked, writes the assembler source that embeds them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bank_assembly.h"
#include "sound_designs.h"
#include "sounds/sound_resources.h"
#include "wav_file.h"

namespace {

// Opens with truncation so a rerun replaces an older file. The stream state is checked only after
// close, so a failure while flushing counts as well; the message goes to stderr and the caller
// turns false into exit code 1.
bool writeFile(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out) std::fprintf(stderr, "tornel_synth: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

}  // namespace

// Exit codes are 2 for a wrong argument count, 1 for any failure to create the folder, render a
// sound or write a file, and 0 otherwise. Sounds are rendered and written one at a time in
// soundTable order, stopping at the first failure, so files written before it stay on disk.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: tornel_synth <wav-folder> [<assembler-file>]\n");
        return 2;
    }
    // Made absolute first, so every path gathered in files, and so every path handed to
    // bankAssembly, is absolute.
    const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "tornel_synth: cannot create %s\n", folder.c_str());
        return 1;
    }

    std::vector<std::filesystem::path> files;
    for (const auto& sound : tornel::assets::soundTable()) {
        const auto samples = tornel::synth::renderSound(sound);
        // An empty render stops the whole run, since a bank with a sound left out would be
        // incomplete.
        if (samples.empty()) {
            std::fprintf(stderr, "tornel_synth: no composition for %.*s\n",
                         static_cast<int>(sound.name.size()), sound.name.data());
            return 1;
        }
        const auto wav = tornel::synth::encodeWav(samples);
        files.push_back(folder / (std::string(sound.name) + ".wav"));
        if (!writeFile(files.back(), wav.data(), wav.size())) return 1;
    }

    // The assembler source is written only with a third argument, and only after every WAV has
    // been written.
    if (argc == 3) {
        const std::string assembly = tornel::synth::bankAssembly(files);
        if (!writeFile(argv[2], assembly.data(), assembly.size())) return 1;
    }
    return 0;
}
