// libFuzzer target for the settings-file reader: any bytes, as a damaged or hostile file would
// hold them. Build with clang: cmake -DCMAKE_CXX_COMPILER=clang++ -DTORNEL_FUZZ=ON.
#include <cstdio>
#include <cstdlib>

#include "settings_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* failed =
        tornel::fuzz::checkSettingsText({reinterpret_cast<const char*>(data), size});
    if (*failed) {
        std::fprintf(stderr, "settings reader: %s\n", failed);
        std::abort();
    }
    return 0;
}
