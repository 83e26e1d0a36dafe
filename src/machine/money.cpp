#include "machine/money.h"

#include <cstdlib>

namespace tornel::machine {

std::string moneytext(std::int32_t cents) {
    // Whole cents make at most two decimals; widen first so the most negative value is safe.
    std::int64_t v = cents;
    std::string sign = v < 0 ? "-" : "";
    std::int64_t a = std::llabs(v);
    std::string text = sign + std::to_string(a / 100);
    int frac = static_cast<int>(a % 100);
    if (frac != 0) {
        text += '.';
        text += static_cast<char>('0' + frac / 10);
        if (frac % 10 != 0) text += static_cast<char>('0' + frac % 10);
    }
    return "$ " + text;
}

}  // namespace tornel::machine
