// Typed handles of a side window's controls, named as the game names them (references only).
#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "toolkit/control.h"

namespace tornel::windows {

// A control array from element First to Last, with its range checked: `setspeed(0)` to
// `setspeed(4)`, `machine(1)` to `machine(6)`.
template <int First, int Last>
class Elements {
public:
    toolkit::Control& operator()(int index) const {
        if (index < First || index > Last || !c_[index - First])
            throw std::out_of_range("control array index " + std::to_string(index));
        return *c_[index - First];
    }
    void bind(int index, toolkit::Control& c) { c_.at(index - First) = &c; }
    static constexpr int first() { return First; }
    static constexpr int last() { return Last; }

private:
    std::array<toolkit::Control*, Last - First + 1> c_{};
};

}  // namespace tornel::windows
