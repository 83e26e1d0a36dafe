// Compares a trace with one read and approved by hand. Set TORNEL_UPDATE_TRACES=1 to write it
// anew after an intended change, then read the difference before committing it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#ifndef TORNEL_TEST_DATA
#error "TORNEL_TEST_DATA must name the folder of the approved traces"
#endif

namespace tornel::testing {

inline void expectApprovedTrace(const std::vector<std::string>& lines, const std::string& file) {
    const std::string path = std::string(TORNEL_TEST_DATA) + "/" + file;
    if (const char* update = std::getenv("TORNEL_UPDATE_TRACES"); update && *update == '1') {
        std::ofstream out(path);
        for (const auto& l : lines) out << l << '\n';
        GTEST_SKIP() << "wrote " << path;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << "no approved trace at " << path;
    std::vector<std::string> approved;
    for (std::string l; std::getline(in, l);) approved.push_back(l);
    ASSERT_EQ(lines.size(), approved.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], approved[i]) << "line " << i + 1;
}

// The events a player notices, and those a session's features add (`also`); the flood of
// pictures and timers stays out.
inline std::vector<std::string> playerSees(const std::vector<std::string>& trace,
                                           const std::vector<std::string>& also = {}) {
    std::vector<std::string> evs{
        "\"sound\"",  "\"sound_stop\"", "\"caption\"",      "\"reels\"",
        "\"msgbox\"", "\"window\"",     "\"key\":\"bank\"", "\"control\":\"pannomoney\""};
    evs.insert(evs.end(), also.begin(), also.end());
    std::vector<std::string> out;
    for (const auto& l : trace)
        for (const auto& ev : evs)
            if (l.find(ev) != std::string::npos) {
                out.push_back(l);
                break;
            }
    return out;
}

}  // namespace tornel::testing
