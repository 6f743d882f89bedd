// The colour designs of the デザイン (Colours) menu, which the start-up's default colours and a
// mission run take theirs from too.
#pragma once

#include <array>
#include <cstddef>

#include "view/view.h"

namespace rumona {

struct DesignColours {
    Rgb board;
    Rgb window;
};

inline constexpr int designCount = 5;

// Design n (1..designCount) is designs[n - 1].
inline constexpr std::array<DesignColours, designCount> designs{{
    {{128, 128, 0}, {255, 255, 192}},    // 濃い黄色
    {{255, 255, 0}, {0, 0, 0}},          // 薄い黄色
    {{0, 128, 0}, {128, 128, 128}},      // 緑色
    {{0, 255, 0}, {128, 128, 0}},        // 黄緑色
    {{192, 192, 192}, {128, 255, 255}},  // 灰色
}};

// The window starts in design 1, and a mission run paints the board yellow on a black window,
// as design 2 does.
inline constexpr int defaultDesign = 1;
inline constexpr int missionDesign = 2;

constexpr const DesignColours& designOf(int number) {
    return designs[static_cast<std::size_t>(number - 1)];
}

}  // namespace rumona
