// The scale the window is drawn at on a given screen.
#include "sdl/window_scale.h"

#include <gtest/gtest.h>

namespace {

using tornel::toolkit::Size;

TEST(WindowScaleTest, AScaleThatDoesNotFitIsLoweredToTheLargestThatDoes) {
    const Size window{820, 602};
    struct Case {
        int asked;
        Size usable;
        int scale;
    };
    const Case cases[] = {
        {1, {1920, 1040}, 1}, {2, {1920, 1040}, 1},  // 1204 rows do not fit a 1080p desktop
        {4, {1920, 1040}, 1}, {2, {2560, 1400}, 2}, {3, {2560, 1400}, 2}, {3, {3840, 2120}, 3},
        {4, {3840, 2120}, 3}, {0, {1920, 1040}, 1}, {0, {2560, 1400}, 2}, {0, {3840, 2120}, 3},
        {0, {7680, 4280}, 4}, {1, {800, 600}, 1},   {0, {640, 480}, 1},    // never below 1
        {2, {1640, 1244}, 2}, {2, {1639, 1244}, 1}, {2, {1640, 1243}, 1},  // the edges
        {3, {0, 0}, 3},       {0, {0, 0}, 1},                              // usable area unknown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.asked) + " on " + std::to_string(c.usable.width) + "x" +
                     std::to_string(c.usable.height));
        EXPECT_EQ(tornel::sdl::fittingScale(c.asked, c.usable, window), c.scale);
    }
}

}  // namespace
