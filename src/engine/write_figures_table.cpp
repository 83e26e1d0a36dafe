// Build step: writes the exact figures of every number of lines and payout level the game offers
// as a C++ table, so the game shows them without computing them at play and nobody types them.
#include <cstdio>

#include "engine/figures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s out.h\n", argv[0]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out,
                 "// Written by tornel_write_figures from the engine's exact figures at build "
                 "time.\n#pragma once\n\n#include <array>\n\n#include \"engine/figures.h\"\n\n"
                 "namespace tornel::engine {\n\n"
                 "inline constexpr std::array<Figures, 15> kReturnFigures{{\n");
    for (const tornel::engine::Figures& f :
         tornel::engine::exactFigures({1, 5, 10, 15, 25}, {5, 3, 2}))
        std::fprintf(out,
                     "    {%d, %d, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, "
                     "%.17g, %.17g},\n",
                     f.lines, f.payout, f.returnWithoutJackpots, f.paidSpinReturn, f.freeSpinReturn,
                     f.multiplyReturn, f.hitFrequency, f.pFreeSpins, f.pMultiply, f.pJackpot,
                     f.pMetersGrow, f.acceptance);
    std::fprintf(out, "}};\n\n}  // namespace tornel::engine\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
