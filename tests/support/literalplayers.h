// The computer players' rules written out loop for loop, without the game's shortcuts: one
// scan per value of m and d, a fresh clock reading before every scan that follows the clock,
// explicit bounds instead of the board's frame, a fresh trial board for every rating. The game's
// own code, bitboards and all, must agree with this yardstick on every position, including how
// often it reads the clock. It is the one place in the tests that writes the game's knowledge
// out again on purpose (the square values of ai/squares.h among it) instead of referring to the
// game's own: a yardstick shared with the code would measure the code against itself.
#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "game/stage.h"

namespace rumona::test::literal {

struct Tables {
    std::array<int, 64> playable{};
    std::array<int, 64> cornersGiven{};
    std::array<int, 64> replies{};
};

inline bool onBoard(int c, int r) {
    return c >= 1 && c <= 8 && r >= 1 && r <= 8;
}

inline int at(const Cells& cells, int square) {
    return cells(square / 8 + 1, square % 8 + 1);
}

// The capture score of `side` at `square`: (pieces turned + 1) summed over the capturing
// directions, whose flips go to `flips`. Cells holding 3..9 are passed over like the other
// colour. The square itself is not read.
inline int score(const Cells& board, int square, int side, FlipCount& flips) {
    const int c = square % 8 + 1;
    const int r = square / 8 + 1;
    int total = 0;
    for (const Direction d : directions) {
        for (int j = 1; j <= 7; ++j) {
            const int cc = c + j * d.dx;
            const int rr = r + j * d.dy;
            if (!onBoard(cc, rr)) break;
            const int v = board(rr, cc);
            if (v < 1) break;
            if (v == side) {
                if (j >= 2) {
                    flips(d.dy, d.dx) = j - 1;
                    total += j;
                }
                break;
            }
        }
    }
    return total;
}

inline int score(const Cells& board, int square, int side) {
    FlipCount flips;
    return score(board, square, side, flips);
}

inline bool legal(const Cells& board, int square, int side) {
    return at(board, square) == 0 && score(board, square, side) > 0;
}

// The position after `side` plays at `square`, every capturing direction applied.
inline Cells trial(const Cells& board, int square, int side) {
    Cells work = board;
    const int c = square % 8 + 1;
    const int r = square / 8 + 1;
    for (const Direction d : directions) {
        for (int j = 1; j <= 7; ++j) {
            const int cc = c + j * d.dx;
            const int rr = r + j * d.dy;
            if (!onBoard(cc, rr)) break;
            const int v = board(rr, cc);
            if (v < 1) break;
            if (v != side) continue;
            if (j == 1) break;
            for (int k = 0; k < j; ++k) {
                work(r + k * d.dy, c + k * d.dx) = side;
            }
            break;
        }
    }
    return work;
}

// The opponent of `side` could capture from the empty `square` of `work`.
inline bool opponentCan(const Cells& work, int square, int side) {
    const int opp = 3 - side;
    const int c = square % 8 + 1;
    const int r = square / 8 + 1;
    for (const Direction d : directions) {
        for (int l = 1; l <= 7; ++l) {
            const int cc = c + l * d.dx;
            const int rr = r + l * d.dy;
            if (!onBoard(cc, rr)) break;
            const int v = work(rr, cc);
            if (v < 1) break;
            if (v == opp) {
                if (l >= 2) return true;
                break;
            }
        }
    }
    return false;
}

inline int xCornerOf(int square) {
    switch (square) {
        case 9: return 0;
        case 14: return 7;
        case 49: return 56;
        case 54: return 63;
        default: return -1;
    }
}

inline int zoneCornerOf(int square) {
    switch (square) {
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

inline int cornerAfter(const Cells& board, int square, int side) {
    const Cells work = trial(board, square, side);
    int count = 0;
    for (const int corner : {0, 56, 7, 63}) {
        if (at(work, corner) != 0) continue;
        if (opponentCan(work, corner, side)) ++count;
    }
    return count;
}

inline int repliesAfter(const Cells& board, int square, int side) {
    const Cells work = trial(board, square, side);
    int count = 0;
    for (int n = 0; n < 64; ++n) {
        if (at(work, n) != 0) continue;
        const int corner = xCornerOf(n);
        if (corner >= 0 && at(work, corner) == 0) continue;
        if (opponentCan(work, n, side)) ++count;
    }
    return count;
}

// Ratings of the legal moves, or of the squares marked 1 in `marks`, legal or not: the game
// rates whatever its playable marks, so the ratings must follow the rules there too.
inline Tables rate(const Cells& board, int side, const std::array<int, 64>* marks = nullptr) {
    Tables t;
    for (int i = 0; i < 64; ++i) {
        t.playable[i] = (marks != nullptr ? (*marks)[i] == 1 : legal(board, i, side)) ? 1 : 0;
        if (t.playable[i] == 1) {
            t.cornersGiven[i] = cornerAfter(board, i, side);
            t.replies[i] = repliesAfter(board, i, side);
        }
    }
    return t;
}

template <typename Accepts>
int scan(bool ascending, Accepts&& accepts) {
    for (int k = 0; k < 64; ++k) {
        const int i = ascending ? k : 63 - k;
        if (accepts(i)) return i;
    }
    return noSquare;
}

inline int firstCorner(const Tables& t) {
    for (const int corner : {0, 7, 56, 63}) {
        if (t.playable[corner] == 1) return corner;
    }
    return noSquare;
}

// `rule` tells which step chose: 1 the corner, 10 * (level + 1) + scan for the scans, 0 none.
inline Choice ownerMove(const Tables& t, Clock& clock, int* rule = nullptr) {
    int unused = 0;
    int& r = rule != nullptr ? *rule : unused;
    r = 1;
    if (const int corner = firstCorner(t); corner != noSquare) return {corner, 0};
    for (int d = 0; d <= 4; ++d) {
        const auto ok = [&](int i) { return t.playable[i] == 1 && t.cornersGiven[i] == d; };
        r = 10 * (d + 1) + 1;
        int found =
            scan(clock.secondsDigit() >= 5, [&](int i) { return ok(i) && zoneCornerOf(i) < 0; });
        if (found != noSquare) return {found, d};
        r = 10 * (d + 1) + 2;
        found = scan(clock.secondsDigit() >= 5, [&](int i) { return ok(i) && xCornerOf(i) < 0; });
        if (found != noSquare) return {found, d};
        r = 10 * (d + 1) + 3;
        found = scan(true, ok);
        if (found != noSquare) return {found, d};
    }
    r = 0;
    return {noSquare, 5};
}

// `rule` tells which step chose: 1 the corner, 3 a safe move without replies, 4 the fewest
// replies away from the zones of empty corners, 5 the same away from their X-squares only,
// 60 + d the fewest replies among the moves giving d corners away, 0 none.
inline Choice dogMove(const Cells& board, const Tables& t, Clock& clock, int* rule = nullptr) {
    int unused = 0;
    int& r = rule != nullptr ? *rule : unused;
    r = 1;
    if (const int corner = firstCorner(t); corner != noSquare) return {corner, 0};
    const auto ok = [&](int i) { return t.playable[i] == 1; };
    const auto emptyCorner = [&](int corner) { return corner >= 0 && at(board, corner) == 0; };
    r = 3;
    int found =
        scan(true, [&](int i) { return ok(i) && t.replies[i] == 0 && t.cornersGiven[i] == 0; });
    if (found != noSquare) return {found, 0};
    r = 4;
    for (int m = 0; m <= 63; ++m) {
        found = scan(clock.secondsDigit() >= 5, [&](int i) {
            return ok(i) && t.replies[i] == m && t.cornersGiven[i] == 0 &&
                   !emptyCorner(zoneCornerOf(i));
        });
        if (found != noSquare) return {found, 0};
    }
    r = 5;
    for (int m = 0; m <= 63; ++m) {
        found = scan(true, [&](int i) {
            return ok(i) && t.replies[i] == m && t.cornersGiven[i] == 0 &&
                   !emptyCorner(xCornerOf(i));
        });
        if (found != noSquare) return {found, 0};
    }
    for (int d = 0; d <= 4; ++d) {
        r = 60 + d;
        for (int m = 0; m <= 63; ++m) {
            found = scan(
                true, [&](int i) { return ok(i) && t.cornersGiven[i] == d && t.replies[i] == m; });
            if (found != noSquare) return {found, d};
        }
    }
    r = 0;
    return {noSquare, 5};
}

// One computer tick from `board`: the legal moves rated, the player's choice, and the flips the
// chosen move hands to the animation (none when the player must pass).
struct Tick {
    Choice choice;
    FlipCount flips;
};

inline Tick computerTick(const Cells& board, int side, Player player, Clock& clock) {
    const Tables t = rate(board, side);
    Tick tick;
    tick.choice = player == Owner ? ownerMove(t, clock) : dogMove(board, t, clock);
    if (tick.choice.square != noSquare) score(board, tick.choice.square, side, tick.flips);
    return tick;
}

// Positions for comparing the game with the yardstick: the positions of random games from the
// start, and sparse random scatterings, which reach the rarer rules (only X-squares legal,
// every move giving a corner away) far more often than real games do.
struct Sample {
    Cells board;
    int side;
};

inline Cells startBoard() {
    Cells b;
    b(4, 4) = white;
    b(5, 5) = white;
    b(4, 5) = black;
    b(5, 4) = black;
    return b;
}

template <typename Visit>
void samples(std::uint32_t seed, int games, int scatterings, Visit&& visit) {
    std::mt19937 rng(seed);
    for (int g = 0; g < games; ++g) {
        Cells board = startBoard();
        int side = black;
        for (int ply = 0; ply < 64; ++ply) {
            std::array<int, 64> moves{};
            int n = 0;
            for (int i = 0; i < 64; ++i) {
                if (legal(board, i, side)) moves[n++] = i;
            }
            if (n == 0) {
                side = 3 - side;
                for (int i = 0; i < 64; ++i) {
                    if (legal(board, i, side)) moves[n++] = i;
                }
                if (n == 0) break;
            }
            visit(Sample{board, side});
            board = trial(board, moves[rng() % n], side);
            side = 3 - side;
        }
    }
    for (int s = 0; s < scatterings; ++s) {
        Cells board;
        const int pieces = 4 + static_cast<int>(rng() % 14);
        for (int p = 0; p < pieces; ++p) {
            const int i = static_cast<int>(rng() % 64);
            board(i / 8 + 1, i % 8 + 1) = static_cast<int>(1 + rng() % 2);
        }
        visit(Sample{board, static_cast<int>(1 + rng() % 2)});
    }
}

// A random position, sparse to nearly full, and in one of three with some cells holding 3..9 as
// a hand-edited board file can.
inline Cells randomBoard(std::mt19937& rng) {
    static constexpr std::array<double, 4> fills{0.15, 0.4, 0.7, 0.95};
    const double fill = fills[rng() % fills.size()];
    const bool odd = rng() % 3 == 0;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Cells board;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            if (unit(rng) >= fill) continue;
            board(r, c) = odd && rng() % 8 == 0 ? static_cast<int>(3 + rng() % 7)
                                                : static_cast<int>(1 + rng() % 2);
        }
    }
    return board;
}

}  // namespace rumona::test::literal
