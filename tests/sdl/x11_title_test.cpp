// The title as Latin-1 for the X server's older title property.
#include "sdl/x11_title.h"

#include <gtest/gtest.h>

namespace tornel::sdl {
namespace {

TEST(X11Title, IsLatinOneWithAQuestionMarkForWhatLatinOneCannotHold) {
    struct Case {
        std::string utf8, latin1;
    };
    const Case cases[] = {
        {"Current Player       ANN", "Current Player       ANN"},
        {"ZO\xC3\x8B \xC3\x85NGSTR\xC3\x96M", "ZO\xCB \xC5NGSTR\xD6M"},  // ZOË ÅNGSTRÖM
        {"\xE2\x82\xAC 5", "? 5"},                                       // the euro sign
        {"\xF0\x9F\x8E\xB0!", "?!"},                                     // a slot machine
        {"a\xC3", "a?"},                                                 // cut short
        {"\xC0\xAF\xFF", "???"},                                         // overlong, invalid
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(latin1Title(c.utf8), c.latin1) << c.utf8;
}

}  // namespace
}  // namespace tornel::sdl
