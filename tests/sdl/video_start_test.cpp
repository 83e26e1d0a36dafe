// When the game tries its video start again.
#include "sdl/video_start.h"

#include <gtest/gtest.h>

namespace {

TEST(VideoStartTest, RetriesOnlyWhereADisplayIsThereButWasNotReached) {
    struct Case {
        bool display;
        const char* asked;
        bool started;
        const char* driver;
        bool retry;
    };
    const Case cases[] = {
        {true, "", true, "x11", false},
        {true, "", false, "", true},          // the X server dropped the connection
        {true, "", true, "offscreen", true},  // fell back to drawing nowhere
        {true, "x11", true, "dummy", true},
        {true, "offscreen", true, "offscreen", false},  // asked for
        {false, "", true, "offscreen", false},          // no display: today's message follows
        {false, "", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.asked) + " -> " + c.driver);
        EXPECT_EQ(tornel::sdl::videoStartWorthRetry(c.display, c.asked, c.started, c.driver),
                  c.retry);
    }
}

}  // namespace
