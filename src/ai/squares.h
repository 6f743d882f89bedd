// The squares the computer players treat specially.
#pragma once

#include <array>
#include <cstdint>

namespace rumona {

// In the order in which both strategies try them.
inline constexpr std::array<int, 4> corners{0, 7, 56, 63};

constexpr bool isCorner(int i) {
    return i == 0 || i == 7 || i == 56 || i == 63;
}

// The corner whose three neighbours include square i, or -1.
constexpr int zoneCorner(int i) {
    switch (i) {
        case 1:
        case 8:
        case 9: return 0;
        case 6:
        case 14:
        case 15: return 7;
        case 48:
        case 49:
        case 57: return 56;
        case 54:
        case 55:
        case 62: return 63;
        default: return -1;
    }
}

// The corner whose diagonal neighbour square i is, or -1.
constexpr int xCorner(int i) {
    switch (i) {
        case 9: return 0;
        case 14: return 7;
        case 49: return 56;
        case 54: return 63;
        default: return -1;
    }
}

}  // namespace rumona
