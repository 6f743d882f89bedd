// Every choice the computer players make, on many positions and through whole matches, against
// the rules carried out literally (ai/literal.h). The game's capture test and ratings are free to
// take shortcuts for speed; this is what keeps every shortcut honest, including how often the
// clock is read.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "ai/literal.h"
#include "support/game.h"

namespace rumona::test {
namespace {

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
        const Cells board = literal::randomboard(rng);
        stage.board = board;
        for (const int16_t side : {black, white}) {
            stage.turnside = side;
            for (int16_t i = 0; i < 64; ++i) {
                const Square s = squarepos(i);
                FlipCount expected;
                const int16_t points = literal::score(board, i, side, expected);
                stage.clearflips();
                ASSERT_EQ(stage.trymove(s.column, s.row, side), points) << i << shown(board);
                ASSERT_EQ(stage.flipcount.count, expected.count) << i << shown(board);
                ASSERT_EQ(captures(board, s.column, s.row, side), points > 0) << i << shown(board);
                ASSERT_EQ(stage.islegal(s.column, s.row, side), literal::legal(board, i, side));
            }

            // The legal moves, and now and then squares that are not (occupied, or capturing
            // nothing): the ratings follow the rules there too.
            std::array<int16_t, 64> marks = literal::rate(board, side).canplace;
            if (n % 4 == 0) {
                for (int k = 0; k < 6; ++k)
                    marks[rng() % 64] = 1;
            }
            const literal::Tables t = literal::rate(board, side, &marks);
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
                ASSERT_EQ(stage.workboard, literal::trial(board, i, side)) << "the last rated move";
                break;
            }
            if (n % 4 == 0) {
                for (int16_t i = 0; i < 64; ++i) {
                    if (marks[i] != 1) continue;
                    const Square s = squarepos(i);
                    ASSERT_EQ(stage.cornerafter(s.column, s.row, side), t.cornerrisk[i]) << i;
                    ASSERT_EQ(stage.workboard, literal::trial(board, i, side)) << i;
                    ASSERT_EQ(stage.repliesafter(s.column, s.row, side), t.replycount[i]) << i;
                    ASSERT_EQ(stage.workboard2, literal::trial(board, i, side)) << i;
                }
            }
            stage.canplace = literal::rate(board, side).canplace;

            for (const int16_t player : {owner, dog}) {
                randomclock(game.clock, rng);
                FakeClock readings = game.clock;
                const Choice want = literal::computertick(board, side, player, readings).choice;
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
        if (next != Timer::computer) {
            game.view.step();
            continue;
        }
        const Cells board = stage.board;
        const int16_t side = stage.turnside;
        FakeClock readings = game.clock;
        const literal::Tick want =
            literal::computertick(board, side, stage.playerof(side), readings);
        game.view.step();
        ++ticks;
        EXPECT_EQ(game.clock.digitreads, readings.digitreads) << "tick " << ticks << shown(board);
        if (want.choice.cpusquare == nosquare) {
            EXPECT_TRUE(game.view.timerenabled(Timer::turn)) << "tick " << ticks;
            continue;
        }
        EXPECT_EQ(squareindex(stage.movecol, stage.moverow), want.choice.cpusquare)
            << "tick " << ticks << " side " << side << shown(board);
        EXPECT_EQ(stage.flipcount.count, want.flips.count) << "tick " << ticks;
        if (::testing::Test::HasFailure()) return ticks;
    }
    EXPECT_EQ(stage.turnside, 0);
    return ticks;
}

TEST(Choices, SpectatorMatchesUnderEveryClockDigit) {
    int ticks = 0;
    for (const Command item : {Command::dogvsowner, Command::ownervsdog}) {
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
        for (const Command item : {Command::dogvsowner, Command::ownervsdog}) {
            Game game;
            game.clock.seedvalue = seed;
            game.clock.script.resize(5000);
            for (int16_t& d : game.clock.script)
                d = static_cast<int16_t>(rng() % 10);
            if (seed % 2 == 0) {
                game.stage.board = literal::randomboard(rng);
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
