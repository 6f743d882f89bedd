// One move ahead: the corners a move gives away and the replies it allows.
//
// The ratings run on bitboards, one bit a square in index order: a tick of the dog rates every
// legal move, and counting an opponent's replies square by square cost several times the rest
// of the tick.
#include "ai/analysis.h"

#include <array>
#include <bit>

#include "ai/squares.h"

namespace rumona {

namespace {

using Bits = Squares;

constexpr Bits column1 = 0x0101010101010101ULL;
constexpr Bits column8 = 0x8080808080808080ULL;

constexpr Bits cornerBitsOf() {
    Bits b = 0;
    for (const CornerZone& zone : cornerZones)
        b |= squareBit(zone.corner);
    return b;
}

constexpr Bits cornerBits = cornerBitsOf();

// One step in a direction is a shift of the word. A step right out of column 8 would land in
// column 1 of the next row, and a step left out of column 1 in column 8 of the row before, so
// those landings are masked off; steps off the top or bottom fall out of the word.
struct Step {
    int shift;
    Bits onBoard;
};

constexpr Step stepOf(Direction d) {
    return {d.dy * 8 + d.dx, d.dx == 1 ? ~column1 : d.dx == -1 ? ~column8 : ~Bits{0}};
}

constexpr std::array<Step, 8> steps{
    stepOf(directions[0]), stepOf(directions[1]), stepOf(directions[2]), stepOf(directions[3]),
    stepOf(directions[4]), stepOf(directions[5]), stepOf(directions[6]), stepOf(directions[7])};

constexpr Bits step(Bits b, Step s) {
    return (s.shift > 0 ? b << s.shift : b >> -s.shift) & s.onBoard;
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

Sides sidesOf(const Cells& cells, int side) {
    Sides s;
    const int them = opponent(side);
    for (int i = 0; i < 64; ++i) {
        const Square q = squarePos(i);
        const int cell = cells(q.row, q.column);
        if (cell == empty) {
            s.empties |= squareBit(i);
        } else if (cell == side) {
            s.own |= squareBit(i);
        } else {
            s.other |= squareBit(i);
            if (cell == them) s.theirs |= squareBit(i);
        }
    }
    return s;
}

// The pieces that `square` turns over in one direction: a line of others closed by an own piece.
Bits flipsTo(const Sides& s, Bits square, Step d) {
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
Bits capturesAlong(Bits own, Bits passed, Bits empties, Step d) {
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

After trial(const Sides& mover, int square) {
    const Bits placed = squareBit(square);
    Bits flips = 0;
    for (const Step d : steps)
        flips |= flipsTo(mover, placed, d);
    // The piece is placed by its captures: a move that captures nothing changes nothing.
    const Bits changed = flips != 0 ? flips | placed : 0;
    const Bits own = mover.theirs & ~changed;
    const Bits empties = mover.empties & ~changed;
    const Bits passed = ~empties & ~own;
    Bits replies = 0;
    for (const Step d : steps)
        replies |= capturesAlong(own, passed, empties, d);
    return {empties, replies};
}

int cornerCount(const After& after) {
    return std::popcount(after.replies & cornerBits);
}

// An X-square is not counted while its corner is empty after the move.
int replyCountOf(const After& after) {
    Bits uncounted = 0;
    for (const CornerZone& zone : cornerZones) {
        if (contains(after.empties, zone.corner)) uncounted |= squareBit(zone.xSquare);
    }
    return std::popcount(after.replies & ~uncounted);
}

}  // namespace

Ratings rate(const Cells& board, int side, Squares moves) {
    Ratings ratings;
    const Sides mover = sidesOf(board, side);
    for (int i = 0; i < 64; ++i) {
        if (!contains(moves, i)) continue;
        const After after = trial(mover, i);
        ratings.cornersGiven[i] = cornerCount(after);
        ratings.replies[i] = replyCountOf(after);
    }
    return ratings;
}

}  // namespace rumona
