#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tornel::machine {

// The longest name the options window accepts, in characters.
inline constexpr std::size_t kNameLength = 12;

// Whether a number read for a key of the player record can be right: money, statistics and
// meters are never negative, and each setting takes only the values the options window offers.
bool storedNumberFits(std::string_view key, std::int64_t value);

// What a key of the player record holds when its stored value is damaged.
std::int32_t storedFallback(std::string_view key);

// The name cut to kNameLength characters (UTF-8 characters, never inside one).
std::string cutName(std::string_view name);

}  // namespace tornel::machine
