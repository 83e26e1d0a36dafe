// Writes the game's generator's raw 64-bit output to stdout without end, for statistical test
// suites: tornel_random_stream [seed] | dieharder -a -g 200. Without a seed it is seeded from the
// system's entropy, as the game is.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/random.h"

int main(int argc, char** argv) {
    using tornel::engine::SystemRandom;
    auto random = argc > 1 ? std::make_unique<SystemRandom>(std::strtoull(argv[1], nullptr, 10))
                           : std::make_unique<SystemRandom>();
    std::uint64_t block[4096];
    for (;;) {
        for (auto& b : block) b = random->nextBits();
        if (std::fwrite(block, sizeof block, 1, stdout) != 1) return 0;  // the reader has gone
    }
}
