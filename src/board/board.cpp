/*
 * Finds captures by walking outwards from a square one direction at a time, and builds and counts
 * whole positions. Scoring, the yes-or-no test and the legal-move scan share that one walk, so
 * they agree on what a capture is. No state is kept between calls.
 */
#include "board/board.h"

namespace rumona {

// The frame of the board holds 0, so leaving the board stops the walk.
int closing(const Cells& board, int column, int row, Direction d, int side) {
    int c = column + d.dx;
    int r = row + d.dy;
    for (int j = 1; j <= 7; ++j, c += d.dx, r += d.dy) {
        const int cell = board(r, c);
        if (cell == empty) return 0;
        // At distance 1 nothing lies between the move and this piece; at distance 3 two pieces do.
        if (cell == side) return j >= 2 ? j : 0;
    }
    return 0;
}

int tryMove(const Cells& board, FlipCount& flips, int column, int row, int side) {
    int score = 0;
    for (const Direction d : directions) {
        const int j = closing(board, column, row, d, side);
        if (j == 0) continue;
        // A closing distance of 3 records 2 flips but scores 3. Skipped directions keep their old
        // entries, which walkLines would follow, so `flips` must start zeroed.
        flips(d.dy, d.dx) = j - 1;
        score += j;
    }
    return score;
}

bool captures(const Cells& board, int column, int row, int side) {
    for (const Direction d : directions) {
        if (closing(board, column, row, d, side) != 0) return true;
    }
    return false;
}

Counts countPieces(const Cells& board) {
    Counts counts{0, 0};
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            if (board(r, c) == black) ++counts.black;
            if (board(r, c) == white) ++counts.white;
        }
    }
    return counts;
}

Cells positionOf(const Rows& rows) {
    Cells board;
    for (int r = 1; r <= 8; ++r) {
        const std::string_view row = rows[r - 1];
        std::size_t at = 0;
        for (int c = 1; c <= 8 && at < row.size(); ++c) {
            const std::size_t length = charLength(row, at);
            const char ch = row[at];
            // Digits 3 to 9 are kept too: such a cell blocks a move and can stand inside a
            // captured line.
            if (length == 1 && ch >= '0' && ch <= '9') board(r, c) = ch - '0';
            at += length;
        }
    }
    return board;
}

Squares legalMoves(const Cells& board, int side) {
    Squares legal = 0;
    for (int i = 0; i < 64; ++i) {
        const Square s = squarePos(i);
        if (isLegal(board, s.column, s.row, side)) legal |= squareBit(i);
    }
    return legal;
}

}  // namespace rumona
