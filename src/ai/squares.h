// The squares the computer players treat specially: the corners and the squares beside them.
#pragma once

#include <array>
#include <cstddef>

namespace rumona {

// A corner with its X-square, the diagonal neighbour, and its two C-squares along the edges.
struct CornerZone {
    int corner;
    int xSquare;
    std::array<int, 2> cSquares;
};

// In the order in which both strategies try the corners.
inline constexpr std::array<CornerZone, 4> cornerZones{{
    {0, 9, {1, 8}},
    {7, 14, {6, 15}},
    {56, 49, {48, 57}},
    {63, 54, {55, 62}},
}};

// Per square 0..63, the corner of the zone it stands in, or -1; by the X-squares alone, or by
// all three neighbours.
constexpr std::array<int, 64> cornerBy(bool neighbours) {
    std::array<int, 64> of{};
    of.fill(-1);
    for (const CornerZone& zone : cornerZones) {
        of[static_cast<std::size_t>(zone.xSquare)] = zone.corner;
        if (!neighbours) continue;
        for (const int c : zone.cSquares)
            of[static_cast<std::size_t>(c)] = zone.corner;
    }
    return of;
}

inline constexpr std::array<int, 64> zoneCornerTable = cornerBy(true);
inline constexpr std::array<int, 64> xCornerTable = cornerBy(false);

constexpr bool isCorner(int i) {
    for (const CornerZone& zone : cornerZones) {
        if (zone.corner == i) return true;
    }
    return false;
}

// The corner whose three neighbours include square i, or -1.
constexpr int zoneCorner(int i) {
    return zoneCornerTable[static_cast<std::size_t>(i)];
}

// The corner whose diagonal neighbour square i is, or -1.
constexpr int xCorner(int i) {
    return xCornerTable[static_cast<std::size_t>(i)];
}

}  // namespace rumona
