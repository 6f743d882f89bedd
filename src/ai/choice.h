// The two computer players' choice of a move, as functions of the position, the side to move
// and the clock, whose seconds digit sets the direction of some of their scans.
#pragma once

#include "board/board.h"
#include "platform/clock.h"

namespace rumona {

struct Choice {
    int square = noSquare;
    // The corners the chosen move gives away; 5 when there is no move.
    int cornersGiven = 0;
};

inline constexpr int noChoiceCorners = 5;

// The dog's owner: a corner if one is free, else the move that gives away the fewest corners,
// keeping away from the squares next to a corner where it can.
Choice ownerChoice(const Cells& board, int side, Clock& clock);

// The dog: a corner if one is free, else a safe move that leaves the fewest replies, keeping
// away from the squares next to empty corners where it can.
Choice dogChoice(const Cells& board, int side, Clock& clock);

}  // namespace rumona
