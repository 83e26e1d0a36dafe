#pragma once

#include <cstdint>
#include <string>

namespace tornel::machine {

// "$ " and the amount in dollars in its shortest decimal form: 1250 -> "$ 12.5", 5 -> "$ 0.05".
std::string moneytext(std::int32_t cents);

}  // namespace tornel::machine
