// One move ahead: what each legal move gives the opponent.
#pragma once

#include <array>

#include "board/board.h"

namespace rumona {

// Per square, for the moves rated; 0 for every other square.
struct Ratings {
    // The corners the opponent could capture on right after the move.
    std::array<int, 64> cornersGiven{};
    // The squares the opponent could capture on right after it, leaving out an X-square whose
    // corner is still empty.
    std::array<int, 64> replies{};
};

// Rates each of `moves` for `side` on a trial of the move that never touches `board`.
Ratings rate(const Cells& board, int side, Squares moves);

}  // namespace rumona
