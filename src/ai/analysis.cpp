// One move ahead on a scratch copy: the corners a move leaves open and the replies it allows.
#include "ai/squares.h"
#include "stage.h"

namespace rumona {

namespace {

int16_t cellat(const Cells& cells, int16_t square) {
    const Square s = squarepos(square);
    return cells(s.row, s.column);
}

// The opponent could play at this empty square of the scratch board.
bool opponentcan(const Cells& cells, int16_t square, int16_t side) {
    const Square s = squarepos(square);
    return captures(cells, s.column, s.row, opponent(side));
}

}  // namespace

void Stage::trialmove(int16_t column, int16_t row, int16_t side) {
    workboard = board;
    for (const Direction d : directions) {
        const int16_t j = closing(board, column, row, d, side);
        for (int16_t k = 0; k < j; ++k) workboard(row + k * d.dy, column + k * d.dx) = side;
    }
    // The opponent tests read a copy that always equals workboard while they run.
    workboard2 = workboard;
}

int16_t Stage::cornerafter(int16_t column, int16_t row, int16_t side) {
    trialmove(column, row, side);
    int16_t count = 0;
    for (const int16_t corner : {int16_t{0}, int16_t{56}, int16_t{7}, int16_t{63}}) {
        if (cellat(workboard2, corner) != empty) continue;
        if (opponentcan(workboard2, corner, side)) ++count;
    }
    return count;
}

int16_t Stage::repliesafter(int16_t column, int16_t row, int16_t side) {
    trialmove(column, row, side);
    int16_t count = 0;
    for (int16_t n = 0; n < 64; ++n) {
        if (cellat(workboard2, n) != empty) continue;
        const int16_t corner = xcorner(n);
        if (corner >= 0 && cellat(workboard2, corner) == empty) continue;
        if (opponentcan(workboard2, n, side)) ++count;
    }
    return count;
}

void Stage::rankcorners() {
    cornerrisk.fill(0);
    for (int16_t i = 0; i < 64; ++i) {
        if (canplace[i] != 1) continue;
        const Square s = squarepos(i);
        cornerrisk[i] = cornerafter(s.column, s.row, turnside);
    }
}

void Stage::rankreplies() {
    replycount.fill(0);
    for (int16_t i = 0; i < 64; ++i) {
        if (canplace[i] != 1) continue;
        const Square s = squarepos(i);
        replycount[i] = repliesafter(s.column, s.row, turnside);
    }
}

}  // namespace rumona
