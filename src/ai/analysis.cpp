// One move ahead: the corners a move leaves open and the replies it allows.
//
// The ratings run on bitboards, one bit a square in index order: a tick of the dog rates every
// legal move twice, and counting an opponent's replies square by square cost several times the
// rest of the tick. The scratch boards are still written as every rating leaves them, since the
// interface of the ratings promises them; only the counting reads bits.
#include <array>
#include <bit>

#include "stage.h"

namespace rumona {

namespace {

using Bits = std::uint64_t;

constexpr Bits bit(int square) {
    return Bits{1} << square;
}

constexpr Bits column1 = 0x0101010101010101ULL;
constexpr Bits column8 = 0x8080808080808080ULL;
constexpr Bits cornerbits = bit(0) | bit(7) | bit(56) | bit(63);

// One step in a direction is a shift of the word. A step right out of column 8 would land in
// column 1 of the next row, and a step left out of column 1 in column 8 of the row before, so
// those landings are masked off; steps off the top or bottom fall out of the word.
struct Step {
    int shift;
    Bits onboard;
};

constexpr Step stepof(Direction d) {
    return {d.dy * 8 + d.dx, d.dx == 1 ? ~column1 : d.dx == -1 ? ~column8 : ~Bits{0}};
}

constexpr std::array<Step, 8> steps{
    stepof(directions[0]), stepof(directions[1]), stepof(directions[2]), stepof(directions[3]),
    stepof(directions[4]), stepof(directions[5]), stepof(directions[6]), stepof(directions[7])};

constexpr Bits step(Bits b, Step s) {
    return (s.shift > 0 ? b << s.shift : b >> -s.shift) & s.onboard;
}

// A position seen by the side to move: its own pieces, the cells it passes over in a capture
// (the other colour and any value 3..9 from a board file), the empty squares, and of the cells
// passed over those of the other colour alone, which are the opponent's pieces.
struct Sides {
    Bits own = 0;
    Bits other = 0;
    Bits empties = 0;
    Bits theirs = 0;
};

Sides sidesof(const Cells& cells, int16_t side) {
    Sides s;
    const int16_t them = opponent(side);
    for (int16_t i = 0; i < 64; ++i) {
        const Square q = squarepos(i);
        const int16_t cell = cells(q.row, q.column);
        if (cell == empty) {
            s.empties |= bit(i);
        } else if (cell == side) {
            s.own |= bit(i);
        } else {
            s.other |= bit(i);
            if (cell == them) s.theirs |= bit(i);
        }
    }
    return s;
}

// The pieces that `square` turns over in one direction: a line of others closed by an own piece.
Bits flipsto(const Sides& s, Bits square, Step d) {
    Bits line = 0;
    Bits at = step(square, d);
    while (at & s.other) {
        line |= at;
        at = step(at, d);
    }
    return (at & s.own) != 0 ? line : 0;
}

// The empty squares from which the pieces `own` capture against direction d: walking from an own
// piece along d over at least one passed cell onto an empty square.
Bits capturesalong(Bits own, Bits passed, Bits empties, Step d) {
    Bits line = step(own, d) & passed;
    for (int k = 0; k < 5; ++k)
        line |= step(line, d) & passed;
    return step(line, d) & empties;
}

// The opponent's side of the position after the trial move of `square`, and the squares on
// which the opponent could then capture.
struct After {
    Bits empties;
    Bits replies;
};

After trial(const Sides& mover, int16_t square) {
    const Bits placed = bit(square);
    Bits flips = 0;
    for (const Step d : steps)
        flips |= flipsto(mover, placed, d);
    // The piece is placed by its captures: a move that captures nothing changes nothing.
    const Bits changed = flips != 0 ? flips | placed : 0;
    const Bits own = mover.theirs & ~changed;
    const Bits empties = mover.empties & ~changed;
    const Bits passed = ~empties & ~own;
    Bits replies = 0;
    for (const Step d : steps)
        replies |= capturesalong(own, passed, empties, d);
    return {empties, replies};
}

int16_t cornercount(const After& after) {
    return static_cast<int16_t>(std::popcount(after.replies & cornerbits));
}

// An X-square is not counted while its corner is empty after the move.
int16_t replycountof(const After& after) {
    const Bits e = after.empties;
    const Bits uncounted = ((e & bit(0)) != 0 ? bit(9) : 0) | ((e & bit(7)) != 0 ? bit(14) : 0) |
                           ((e & bit(56)) != 0 ? bit(49) : 0) | ((e & bit(63)) != 0 ? bit(54) : 0);
    return static_cast<int16_t>(std::popcount(after.replies & ~uncounted));
}

}  // namespace

void Stage::trialmove(int16_t column, int16_t row, int16_t side) {
    workboard = board;
    for (const Direction d : directions) {
        const int16_t j = closing(board, column, row, d, side);
        for (int16_t k = 0; k < j; ++k)
            workboard(row + k * d.dy, column + k * d.dx) = side;
    }
    // The opponent tests read a copy that always equals workboard while they run.
    workboard2 = workboard;
}

int16_t Stage::cornerafter(int16_t column, int16_t row, int16_t side) {
    trialmove(column, row, side);
    return cornercount(trial(sidesof(board, side), squareindex(column, row)));
}

int16_t Stage::repliesafter(int16_t column, int16_t row, int16_t side) {
    trialmove(column, row, side);
    return replycountof(trial(sidesof(board, side), squareindex(column, row)));
}

void Stage::rankcorners() {
    cornerrisk.fill(0);
    const Sides mover = sidesof(board, turnside);
    int16_t last = nosquare;
    for (int16_t i = 0; i < 64; ++i) {
        if (canplace[i] != 1) continue;
        cornerrisk[i] = cornercount(trial(mover, i));
        last = i;
    }
    // The scratch boards end as the rating of the last move left them.
    if (last != nosquare) trialmove(squarepos(last).column, squarepos(last).row, turnside);
}

void Stage::rankreplies() {
    replycount.fill(0);
    const Sides mover = sidesof(board, turnside);
    int16_t last = nosquare;
    for (int16_t i = 0; i < 64; ++i) {
        if (canplace[i] != 1) continue;
        replycount[i] = replycountof(trial(mover, i));
        last = i;
    }
    if (last != nosquare) trialmove(squarepos(last).column, squarepos(last).row, turnside);
}

}  // namespace rumona
