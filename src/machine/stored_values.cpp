#include "machine/stored_values.h"

#include <array>
#include <limits>

namespace tornel::machine {

namespace {

constexpr std::int32_t kInt16Max = std::numeric_limits<std::int16_t>::max();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// A key's values: a range, or else a short list of the only values it can take.
struct StoredRule {
    const char* key;
    std::int32_t low, high;
    std::array<std::int32_t, 6> only;
    std::size_t onlyCount;
    std::int32_t fallback;
};

// Payout level and reel speed also accept the 0 of a record never set; start-up lifts it.
constexpr StoredRule kRules[] = {
    {"howmanyspins", 0, kInt16Max, {}, 0, 0},
    {"grandwon", 0, kInt16Max, {}, 0, 0},
    {"majorwon", 0, kInt16Max, {}, 0, 0},
    {"minorwon", 0, kInt16Max, {}, 0, 0},
    {"amountinvested", 0, kInt32Max, {}, 0, 0},
    {"wager", 0, kInt32Max, {}, 0, 0},
    {"total", 0, kInt32Max, {}, 0, 0},
    {"bank", 0, kInt32Max, {}, 0, 0},
    {"games", 0, kInt32Max, {}, 0, 0},
    {"jackpotbank", 0, kInt32Max, {}, 0, 0},
    {"grand", 0, kInt32Max, {}, 0, 0},
    {"major", 0, kInt32Max, {}, 0, 0},
    {"minor", 0, kInt32Max, {}, 0, 0},
    {"soundonoff", 0, 0, {-1, 0}, 2, 0},
    {"winroll", 0, 0, {0, 1}, 2, 0},
    {"machinepay", 0, 0, {0, 2, 3, 5}, 4, 5},
    {"reelspeed", 0, 0, {0, 1, 2, 4, 8, 10}, 6, 1},
};

const StoredRule* ruleOf(std::string_view key) {
    for (const StoredRule& r : kRules)
        if (key == r.key) return &r;
    return nullptr;
}

}  // namespace

bool storedNumberFits(std::string_view key, std::int64_t value) {
    const StoredRule* r = ruleOf(key);
    if (!r) return false;
    if (r->onlyCount == 0) return value >= r->low && value <= r->high;
    for (std::size_t i = 0; i < r->onlyCount; ++i)
        if (value == r->only[i]) return true;
    return false;
}

std::int32_t storedFallback(std::string_view key) {
    const StoredRule* r = ruleOf(key);
    return r ? r->fallback : 0;
}

std::string cutName(std::string_view name) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A byte that does not continue a character starts the next one.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && characters++ == kNameLength)
            return std::string(name.substr(0, i));
    }
    return std::string(name);
}

}  // namespace tornel::machine
