// The window title as the X server's older title property holds it.
#pragma once

#include <string>
#include <string_view>

namespace tornel::sdl {

// `utf8` as Latin-1, the encoding of a STRING property: each character beyond Latin-1, and
// each byte that is not part of well-formed UTF-8, becomes '?'.
std::string latin1Title(std::string_view utf8);

}  // namespace tornel::sdl
