// Every choice the computer players make, on many positions and through whole matches, against
// the rules carried out literally (support/literalplayers.h). The game's capture test and ratings
// are free to take shortcuts for speed; this is what keeps every shortcut honest, including how
// often the clock is read.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "ai/analysis.h"
#include "support/literalplayers.h"
#include "support/startedgame.h"

namespace rumona::test {
namespace {

void randomClock(FakeClock& clock, std::mt19937& rng) {
    clock.digit = static_cast<int>(rng() % 10);
    clock.script.resize(rng() % 4 == 0 ? 0 : rng() % 80);
    for (int& d : clock.script)
        d = static_cast<int>(rng() % 10);
    clock.digitReads = 0;
}

std::string shown(const Cells& board) {
    return ::testing::PrintToString(rowsOf(board));
}

TEST(Choices, CaptureTestRatingsAndChoicesOnRandomPositions) {
    std::mt19937 rng(20251220);
    FakeClock clock;
    int chosen = 0;
    for (int n = 0; n < 4000; ++n) {
        const Cells board = literal::randomBoard(rng);
        for (const int side : {black, white}) {
            for (int i = 0; i < 64; ++i) {
                const Square s = squarePos(i);
                FlipCount expected;
                const int points = literal::score(board, i, side, expected);
                FlipCount flips;
                ASSERT_EQ(tryMove(board, flips, s.column, s.row, side), points)
                    << i << shown(board);
                ASSERT_EQ(flips.count, expected.count) << i << shown(board);
                ASSERT_EQ(captures(board, s.column, s.row, side), points > 0) << i << shown(board);
                ASSERT_EQ(isLegal(board, s.column, s.row, side), literal::legal(board, i, side));
                ASSERT_EQ(contains(legalMoves(board, side), i), literal::legal(board, i, side));
            }

            // The legal moves, and now and then squares that are not (occupied, or capturing
            // nothing): the ratings follow the rules there too.
            std::array<int, 64> marks = literal::rate(board, side).playable;
            if (n % 4 == 0) {
                for (int k = 0; k < 6; ++k)
                    marks[rng() % 64] = 1;
            }
            Squares moves = 0;
            for (int i = 0; i < 64; ++i) {
                if (marks[i] == 1) moves |= squareBit(i);
            }
            const literal::Tables t = literal::rate(board, side, &marks);
            const Ratings ratings = rate(board, side, moves);
            ASSERT_EQ(ratings.cornersGiven, t.cornersGiven) << side << shown(board);
            ASSERT_EQ(ratings.replies, t.replies) << side << shown(board);

            for (const Player player : {Owner, Dog}) {
                randomClock(clock, rng);
                FakeClock readings = clock;
                const Choice want = literal::computerTick(board, side, player, readings).choice;
                const Choice got = player == Owner ? ownerChoice(board, side, clock)
                                                   : dogChoice(board, side, clock);
                ASSERT_EQ(got.square, want.square) << player << " " << side << shown(board);
                ASSERT_EQ(got.cornersGiven, want.cornersGiven)
                    << player << " " << side << shown(board);
                ASSERT_EQ(clock.digitReads, readings.digitReads) << player << shown(board);
                chosen += want.square != noSquare ? 1 : 0;
            }
        }
    }
    EXPECT_GT(chosen, 8000);
}

// Plays a spectator match to its end, checking every computer tick against the rules: the
// square chosen, the flips handed to the animation and the clock readings taken.
int playMatch(Game& game, Command item) {
    game.command(item);
    int ticks = 0;
    while (game.view.scheduled) {
        if (!game.view.computerDue()) {
            game.view.step();
            continue;
        }
        const Cells board = game.board();
        const int side = game.turnSide();
        FakeClock readings = game.clock;
        const literal::Tick want =
            literal::computerTick(board, side, game.state().match.playerOf(side), readings);
        game.view.step();
        ++ticks;
        EXPECT_EQ(game.clock.digitReads, readings.digitReads) << "tick " << ticks << shown(board);
        if (want.choice.square == noSquare) {
            EXPECT_TRUE(game.view.controllerDue()) << "tick " << ticks;
            continue;
        }
        const Move& move = game.state().move;
        EXPECT_EQ(squareIndex(move.column, move.row), want.choice.square)
            << "tick " << ticks << " side " << side << shown(board);
        EXPECT_EQ(move.flips.count, want.flips.count) << "tick " << ticks;
        if (::testing::Test::HasFailure()) return ticks;
    }
    EXPECT_EQ(game.state().phase, Phase::Editing);
    return ticks;
}

TEST(Choices, SpectatorMatchesUnderEveryClockDigit) {
    int ticks = 0;
    for (const Command item : {Command::DogVsOwner, Command::OwnerVsDog}) {
        for (int digit = 0; digit <= 9; ++digit) {
            Game game;
            game.clock.digit = digit;
            ticks += playMatch(game, item);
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
        for (const Command item : {Command::DogVsOwner, Command::OwnerVsDog}) {
            Game game;
            game.clock.seedValue = seed;
            game.clock.script.resize(5000);
            for (int& d : game.clock.script)
                d = static_cast<int>(rng() % 10);
            if (seed % 2 == 0) {
                const std::array<std::string, 8> rows = rowsOf(literal::randomBoard(rng));
                game.set(
                    Rows{rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7]});
            }
            ticks += playMatch(game, item);
            ASSERT_FALSE(HasFailure()) << "seed " << seed;
        }
    }
    EXPECT_GT(ticks, 2000);
}

}  // namespace
}  // namespace rumona::test
