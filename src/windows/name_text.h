// Player names as the options window shows them (plain functions on UTF-8 text, no state).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tornel::windows {

// Characters in UTF-8 text: "Zoë" is 3, though it takes 4 bytes.
std::size_t characterCount(std::string_view utf8);

// The name in capital letters: ASCII, the accented Latin letters, Greek and Cyrillic; anything
// else is kept as it is.
std::string capitals(std::string_view utf8);

}  // namespace tornel::windows
