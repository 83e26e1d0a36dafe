/*
 * A text face: its family, its size in points and its style, compared member by member.
 */
#pragma once

#include <string>

namespace tornel::toolkit {

struct Font {
    std::string family = "Comic Sans MS";
    double points = 8.25;
    bool bold = true;
    bool italic = false;
    bool operator==(const Font&) const = default;
};

}  // namespace tornel::toolkit
