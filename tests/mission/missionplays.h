// Click sequences for the missions, found by tests/mission/missionsearch.cpp from the
// rules alone; regenerate with: missionsearch > tests/mission/missionplays.h and
// clang-format -i tests/mission/missionplays.h
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace rumona::test {

// One mission from its own board, the robot reading `digit` at every look at the clock.
struct MissionPlay {
    int mission;
    int digit;
    std::vector<int> won;
    std::vector<int> lost;
};

inline const std::array<MissionPlay, 7> missionPlays{{
    {1,
     7,
     {19, 17, 37, 21, 1,  26, 8,  10, 33, 32, 11, 49, 12, 5, 14,
      22, 38, 31, 44, 51, 45, 15, 56, 52, 58, 60, 62, 55, 47},
     {19, 26, 9, 12, 25, 21, 11, 2, 34, 29, 52}},
    {2,
     2,
     {24, 8, 61, 58, 38, 63, 50, 31, 15, 10, 40, 56, 54, 36, 21, 7, 18, 3, 0, 6, 13},
     {24, 8, 42, 10, 13, 36, 15, 31, 51, 54, 50, 40, 56, 47, 19, 1, 21, 17, 3, 61}},
    {3, 7, {19, 17, 26, 37, 44, 54, 20, 21, 12, 33, 14, 46, 43, 51, 49, 52}, {19, 26, 10}},
    {4,
     2,
     {19, 17, 37, 1,  21, 26, 8,  10, 11, 33, 24, 12, 38, 55,
      13, 48, 42, 43, 51, 44, 58, 57, 45, 53, 61, 23, 30, 39},
     {19, 26, 9, 45, 37, 21}},
    {5,
     7,
     {19, 17, 43, 41, 45, 51, 59, 22, 25, 53, 49, 3, 5, 38, 2, 6, 9, 15, 31, 1, 63, 55},
     {19, 17, 45, 4, 2, 29, 20, 22, 25, 9, 1, 21, 53, 54, 43, 6, 31, 47, 50, 59, 41, 49}},
    {6, 2, {37, 53, 19, 30, 14, 21, 33, 48}, {19, 26, 9,  17, 33, 43, 25, 16, 37, 22, 47,
                                              11, 54, 61, 46, 30, 12, 52, 42, 23, 55, 10}},
    {7,
     7,
     {19, 37, 10, 26, 13, 12, 22, 9, 25, 14, 43, 41, 49, 33, 51, 53, 56, 63, 7},
     {19, 17, 11}},
}};

// The seven wins of one run on runningDigits(), the clock going on from each mission to the next.
inline const std::array<std::vector<int>, 7> wholeRun{{
    {19, 17, 45, 30, 14, 50, 33, 61, 46, 54, 44, 51, 53, 62, 37,
     58, 55, 12, 40, 6,  15, 49, 20, 26, 11, 25, 16, 32, 1,  2},
    {45, 47, 31, 63, 28, 51, 61, 56, 40, 24, 8, 7, 36, 49, 15, 3, 13, 1, 18, 20, 0, 17, 38},
    {19, 17, 37, 21, 26, 43, 54, 20, 12, 22, 42, 30, 13, 41, 49, 52},
    {19, 17, 37, 1,  21, 26, 8,  10, 11, 33, 24, 12, 38, 55, 13,
     48, 42, 43, 23, 31, 15, 44, 47, 52, 59, 60, 53, 62, 57},
    {19, 17, 43, 41, 45, 51, 59, 22, 25, 53, 49, 3, 5, 38, 2, 6, 9, 15, 31, 1, 63, 55},
    {26, 10, 44, 33, 49, 42, 30, 15},
    {19, 37, 10, 26, 13, 12, 22, 9, 25, 14, 43, 41, 49, 44, 33, 50, 56, 63, 54, 7},
}};

}  // namespace rumona::test
