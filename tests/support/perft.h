// Counts the leaves of the game tree by the capture rule alone: a pass is one ply and two
// passes in a row end the game.
#pragma once

#include <cstdint>

#include "board/board.h"

namespace rumona::test {

inline void playMove(Cells& board, int column, int row, int side) {
    FlipCount flips;
    tryMove(board, flips, column, row, side);
    board(row, column) = side;
    for (const Direction d : directions) {
        for (int k = 1; k <= flips(d.dy, d.dx); ++k)
            board(row + k * d.dy, column + k * d.dx) = side;
    }
}

inline std::uint64_t perft(const Cells& board, int side, int depth, bool passed = false) {
    if (depth == 0) return 1;
    std::uint64_t leaves = 0;
    bool moved = false;
    for (int i = 0; i < 64; ++i) {
        const Square s = squarePos(i);
        FlipCount flips;
        if (board(s.row, s.column) != empty || tryMove(board, flips, s.column, s.row, side) <= 0) {
            continue;
        }
        moved = true;
        Cells next = board;
        playMove(next, s.column, s.row, side);
        leaves += perft(next, opponent(side), depth - 1);
    }
    if (!moved) {
        if (passed) return 1;  // neither side can move: the game ended here
        leaves = perft(board, opponent(side), depth - 1, true);
    }
    return leaves;
}

}  // namespace rumona::test
