// Replays the settings reader's fuzz corpus: every file kept in the repository passes the checks
// the fuzzer applies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "settings_check.h"

namespace tornel::fuzz {
namespace {

TEST(SettingsCorpus, EveryKeptInputReadsAndWritesBackTheSame) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TORNEL_SETTINGS_CORPUS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        EXPECT_STREQ(checkSettingsText(bytes), "") << entry.path().filename();
        ++files;
    }
    EXPECT_GT(files, 0) << "no corpus in " << TORNEL_SETTINGS_CORPUS;
}

}  // namespace
}  // namespace tornel::fuzz
