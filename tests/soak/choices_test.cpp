// Every choice the computer players make, on many positions and through whole matches, against
// the rules carried out literally: explicit bounds instead of the board's frame, a fresh trial
// board for every rating, one scan per level with a fresh clock reading before each scan that
// follows the clock. The game's capture test and ratings are free to take shortcuts for speed;
// this is what keeps every shortcut honest, including how often the clock is read.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/game.h"

namespace rumona::test {
namespace {

namespace ref {

int16_t cellat(const Cells& board, int column, int row) {
    if (column < 1 || column > 8 || row < 1 || row > 8) return empty;
    return board(static_cast<int16_t>(row), static_cast<int16_t>(column));
}

int16_t cellat(const Cells& board, int square) {
    return cellat(board, square % 8 + 1, square / 8 + 1);
}

// The capture score of `side` at `square`; the flips of each capturing direction go to `flips`.
int16_t score(const Cells& board, int square, int16_t side, FlipCount& flips) {
    const int column = square % 8 + 1;
    const int row = square / 8 + 1;
    int16_t total = 0;
    for (const Direction d : directions) {
        for (int j = 1; j <= 7; ++j) {
            const int16_t cell = cellat(board, column + j * d.dx, row + j * d.dy);
            if (cell == empty) break;
            if (cell == side) {
                if (j >= 2) {
                    flips(d.dy, d.dx) = static_cast<int16_t>(j - 1);
                    total = static_cast<int16_t>(total + j);
                }
                break;
            }
        }
    }
    return total;
}

int16_t score(const Cells& board, int square, int16_t side) {
    FlipCount flips;
    return score(board, square, side, flips);
}

bool legal(const Cells& board, int square, int16_t side) {
    return cellat(board, square) == empty && score(board, square, side) > 0;
}

// The move square and the pieces between it and the closing piece, in each capturing direction.
Cells trial(const Cells& board, int square, int16_t side) {
    FlipCount flips;
    Cells work = board;
    const int column = square % 8 + 1;
    const int row = square / 8 + 1;
    if (score(board, square, side, flips) > 0) {
        work(static_cast<int16_t>(row), static_cast<int16_t>(column)) = side;
    }
    for (const Direction d : directions) {
        for (int k = 1; k <= flips(d.dy, d.dx); ++k) {
            work(static_cast<int16_t>(row + k * d.dy), static_cast<int16_t>(column + k * d.dx)) =
                side;
        }
    }
    return work;
}

constexpr std::array<int, 4> cornersquares{0, 7, 56, 63};
constexpr std::array<std::array<int, 3>, 4> zones{
    {{1, 8, 9}, {6, 14, 15}, {48, 49, 57}, {54, 55, 62}}};
constexpr std::array<int, 4> xsquares{9, 14, 49, 54};

// The corner of the zone that holds `square`, or -1; the same for X-squares.
int zoneof(int square) {
    for (int k = 0; k < 4; ++k) {
        for (const int z : zones[k]) {
            if (z == square) return cornersquares[k];
        }
    }
    return -1;
}
int xof(int square) {
    for (int k = 0; k < 4; ++k) {
        if (xsquares[k] == square) return cornersquares[k];
    }
    return -1;
}

int16_t cornerafter(const Cells& board, int square, int16_t side) {
    const Cells work = trial(board, square, side);
    int16_t count = 0;
    for (const int corner : cornersquares) {
        if (cellat(work, corner) == empty && score(work, corner, opponent(side)) > 0) ++count;
    }
    return count;
}

int16_t repliesafter(const Cells& board, int square, int16_t side) {
    const Cells work = trial(board, square, side);
    int16_t count = 0;
    for (int n = 0; n < 64; ++n) {
        if (cellat(work, n) != empty) continue;
        if (xof(n) >= 0 && cellat(work, xof(n)) == empty) continue;
        if (score(work, n, opponent(side)) > 0) ++count;
    }
    return count;
}

struct Tables {
    std::array<int16_t, 64> canplace{};
    std::array<int16_t, 64> cornerrisk{};
    std::array<int16_t, 64> replycount{};
};

// Ratings of the squares marked in `marks`, by default the legal moves.
Tables rate(const Cells& board, int16_t side, const std::array<int16_t, 64>* marks = nullptr) {
    Tables t;
    for (int i = 0; i < 64; ++i) {
        if (marks != nullptr ? (*marks)[i] != 1 : !legal(board, i, side)) continue;
        t.canplace[i] = 1;
        t.cornerrisk[i] = cornerafter(board, i, side);
        t.replycount[i] = repliesafter(board, i, side);
    }
    return t;
}

template <typename Accepts>
int16_t scan(bool ascending, Accepts accepts) {
    for (int k = 0; k < 64; ++k) {
        const int i = ascending ? k : 63 - k;
        if (accepts(i)) return static_cast<int16_t>(i);
    }
    return nosquare;
}

int16_t firstcorner(const Tables& t) {
    for (const int corner : cornersquares) {
        if (t.canplace[corner] == 1) return static_cast<int16_t>(corner);
    }
    return nosquare;
}

Choice owner(const Cells& board, int16_t side, Clock& clock) {
    const Tables t = rate(board, side);
    if (const int16_t corner = firstcorner(t); corner != nosquare) return {corner, 0};
    for (int16_t d = 0; d <= 4; ++d) {
        const auto level = [&](int i) { return t.canplace[i] == 1 && t.cornerrisk[i] == d; };
        int16_t found =
            scan(clock.secondsdigit() >= 5, [&](int i) { return level(i) && zoneof(i) < 0; });
        if (found == nosquare) {
            found = scan(clock.secondsdigit() >= 5, [&](int i) { return level(i) && xof(i) < 0; });
        }
        if (found == nosquare) found = scan(true, level);
        if (found != nosquare) return {found, d};
    }
    return {nosquare, 5};
}

Choice dog(const Cells& board, int16_t side, Clock& clock) {
    const Tables t = rate(board, side);
    if (const int16_t corner = firstcorner(t); corner != nosquare) return {corner, 0};
    const auto safe = [&](int i) { return t.canplace[i] == 1 && t.cornerrisk[i] == 0; };
    const auto open = [&](int corner) { return corner >= 0 && cellat(board, corner) == empty; };
    int16_t found = scan(true, [&](int i) { return safe(i) && t.replycount[i] == 0; });
    if (found != nosquare) return {found, 0};
    for (int m = 0; m <= 63; ++m) {
        found = scan(clock.secondsdigit() >= 5,
                     [&](int i) { return safe(i) && t.replycount[i] == m && !open(zoneof(i)); });
        if (found != nosquare) return {found, 0};
    }
    for (int m = 0; m <= 63; ++m) {
        found = scan(true, [&](int i) { return safe(i) && t.replycount[i] == m && !open(xof(i)); });
        if (found != nosquare) return {found, 0};
    }
    for (int16_t d = 0; d <= 4; ++d) {
        for (int m = 0; m <= 63; ++m) {
            found = scan(true, [&](int i) {
                return t.canplace[i] == 1 && t.cornerrisk[i] == d && t.replycount[i] == m;
            });
            if (found != nosquare) return {found, d};
        }
    }
    return {nosquare, 5};
}

}  // namespace ref

// A random position: sparse to nearly full, with some cells holding 3..9 as a hand-edited
// board file can.
Cells randomboard(std::mt19937& rng) {
    static constexpr std::array<double, 4> fills{0.15, 0.4, 0.7, 0.95};
    const double fill = fills[rng() % fills.size()];
    const bool odd = rng() % 3 == 0;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Cells board;
    for (int16_t r = 1; r <= 8; ++r) {
        for (int16_t c = 1; c <= 8; ++c) {
            if (unit(rng) >= fill) continue;
            board(r, c) = odd && rng() % 8 == 0 ? static_cast<int16_t>(3 + rng() % 7)
                                                : static_cast<int16_t>(1 + rng() % 2);
        }
    }
    return board;
}

void randomclock(FakeClock& clock, std::mt19937& rng) {
    clock.digit = static_cast<int16_t>(rng() % 10);
    clock.script.resize(rng() % 4 == 0 ? 0 : rng() % 80);
    for (int16_t& d : clock.script)
        d = static_cast<int16_t>(rng() % 10);
    clock.digitreads = 0;
}

std::string shown(const Cells& board) {
    return ::testing::PrintToString(rowsof(board));
}

TEST(Choices, CaptureTestRatingsAndChoicesOnRandomPositions) {
    Game game;
    Stage& stage = game.stage;
    std::mt19937 rng(20251220);
    int chosen = 0;
    for (int n = 0; n < 4000; ++n) {
        const Cells board = randomboard(rng);
        stage.board = board;
        for (const int16_t side : {black, white}) {
            stage.turnside = side;
            for (int16_t i = 0; i < 64; ++i) {
                const Square s = squarepos(i);
                FlipCount expected;
                const int16_t points = ref::score(board, i, side, expected);
                stage.clearflips();
                ASSERT_EQ(stage.trymove(s.column, s.row, side), points) << i << shown(board);
                ASSERT_EQ(stage.flipcount.count, expected.count) << i << shown(board);
                ASSERT_EQ(captures(board, s.column, s.row, side), points > 0) << i << shown(board);
                ASSERT_EQ(stage.islegal(s.column, s.row, side), ref::legal(board, i, side));
            }

            // The legal moves, and now and then squares that are not (occupied, or capturing
            // nothing): the ratings follow the rules there too.
            std::array<int16_t, 64> marks = ref::rate(board, side).canplace;
            if (n % 4 == 0) {
                for (int k = 0; k < 6; ++k)
                    marks[rng() % 64] = 1;
            }
            const ref::Tables t = ref::rate(board, side, &marks);
            stage.canplace = marks;
            stage.cornerrisk.fill(9);  // stale entries of an earlier tick must go
            stage.replycount.fill(9);
            stage.rankcorners();
            stage.rankreplies();
            ASSERT_EQ(stage.cornerrisk, t.cornerrisk) << side << shown(board);
            ASSERT_EQ(stage.replycount, t.replycount) << side << shown(board);
            ASSERT_EQ(stage.board, board);
            ASSERT_EQ(stage.workboard2, stage.workboard);
            for (int16_t i = 63; i >= 0; --i) {
                if (marks[i] != 1) continue;
                ASSERT_EQ(stage.workboard, ref::trial(board, i, side)) << "the last rated move";
                break;
            }
            if (n % 4 == 0) {
                for (int16_t i = 0; i < 64; ++i) {
                    if (marks[i] != 1) continue;
                    const Square s = squarepos(i);
                    ASSERT_EQ(stage.cornerafter(s.column, s.row, side), t.cornerrisk[i]) << i;
                    ASSERT_EQ(stage.workboard, ref::trial(board, i, side)) << i;
                    ASSERT_EQ(stage.repliesafter(s.column, s.row, side), t.replycount[i]) << i;
                    ASSERT_EQ(stage.workboard2, ref::trial(board, i, side)) << i;
                }
            }
            stage.canplace = ref::rate(board, side).canplace;

            for (const int16_t player : {owner, dog}) {
                randomclock(game.clock, rng);
                FakeClock readings = game.clock;
                const Choice want = player == owner ? ref::owner(board, side, readings)
                                                    : ref::dog(board, side, readings);
                const Choice got = player == owner ? stage.ownermove() : stage.dogmove();
                ASSERT_EQ(got.cpusquare, want.cpusquare) << player << " " << side << shown(board);
                ASSERT_EQ(got.risklevel, want.risklevel) << player << " " << side << shown(board);
                ASSERT_EQ(game.clock.digitreads, readings.digitreads) << player << shown(board);
                ASSERT_EQ(stage.board, board);
                chosen += want.cpusquare != nosquare ? 1 : 0;
            }
        }
    }
    EXPECT_GT(chosen, 8000);
}

// Plays a spectator match to its end, checking every computer tick against the rules: the
// square chosen, the flips handed to the animation and the clock readings taken.
int playmatch(Game& game, Command item) {
    Stage& stage = game.stage;
    game.command(item);
    int ticks = 0;
    Timer next{};
    while (game.view.nexttimer(next)) {
        if (next != Timer::cpucontrol) {
            game.view.step();
            continue;
        }
        const Cells board = stage.board;
        const int16_t side = stage.turnside;
        FakeClock readings = game.clock;
        const Choice want = stage.playerof(side) == owner ? ref::owner(board, side, readings)
                                                          : ref::dog(board, side, readings);
        game.view.step();
        ++ticks;
        EXPECT_EQ(game.clock.digitreads, readings.digitreads) << "tick " << ticks << shown(board);
        if (want.cpusquare == nosquare) {
            EXPECT_TRUE(game.view.timerenabled(Timer::softcontrol)) << "tick " << ticks;
            continue;
        }
        EXPECT_EQ(squareindex(stage.movecol, stage.moverow), want.cpusquare)
            << "tick " << ticks << " side " << side << shown(board);
        FlipCount flips;
        ref::score(board, want.cpusquare, side, flips);
        EXPECT_EQ(stage.flipcount.count, flips.count) << "tick " << ticks;
        if (::testing::Test::HasFailure()) return ticks;
    }
    EXPECT_EQ(stage.turnside, 0);
    return ticks;
}

TEST(Choices, SpectatorMatchesUnderEveryClockDigit) {
    int ticks = 0;
    for (const Command item : {Command::sp, Command::sp2}) {
        for (int16_t digit = 0; digit <= 9; ++digit) {
            Game game;
            game.clock.digit = digit;
            ticks += playmatch(game, item);
            ASSERT_FALSE(HasFailure()) << "digit " << digit;
        }
    }
    EXPECT_GT(ticks, 20 * 50);
}

// Clock readings that change from scan to scan, from random positions as well as the start.
TEST(Choices, SpectatorMatchesUnderRandomClocksAndBoards) {
    int ticks = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        for (const Command item : {Command::sp, Command::sp2}) {
            Game game;
            game.clock.seedvalue = seed;
            game.clock.script.resize(5000);
            for (int16_t& d : game.clock.script)
                d = static_cast<int16_t>(rng() % 10);
            if (seed % 2 == 0) {
                game.stage.board = randomboard(rng);
                game.stage.drawboard();
            }
            ticks += playmatch(game, item);
            ASSERT_FALSE(HasFailure()) << "seed " << seed;
        }
    }
    EXPECT_GT(ticks, 2000);
}

}  // namespace
}  // namespace rumona::test
