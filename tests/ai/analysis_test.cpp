// One move ahead: the corners a move leaves open and the replies it allows, on scratch boards
// that never touch the real position.
#include <gtest/gtest.h>

#include <optional>
#include <type_traits>

#include "ai/literal.h"
#include "support/game.h"

namespace rumona::test {
namespace {

// The tables and scratch boards live in the window for the whole run, never allocated per move.
static_assert(std::is_same_v<decltype(Stage::canplace), std::array<int16_t, 64>>);
static_assert(std::is_same_v<decltype(Stage::cornerrisk), std::array<int16_t, 64>>);
static_assert(std::is_same_v<decltype(Stage::replycount), std::array<int16_t, 64>>);
static_assert(std::is_same_v<decltype(Stage::workboard), Cells>);
static_assert(std::is_same_v<decltype(Stage::workboard2), Cells>);
static_assert(std::is_same_v<decltype(Cells::cell), std::array<std::array<int16_t, 10>, 10>>);

bool sameflips(const FlipCount& a, const FlipCount& b) {
    return a.count == b.count;
}

struct RatingCase {
    const char* name;
    Rows rows;
    int16_t side;
    int16_t move;
    int16_t corners;
    int16_t replies;
    std::optional<Rows> after;  // the trial position, where the case is about it
};

class Rating : public ::testing::TestWithParam<RatingCase> {};

TEST_P(Rating, CornersAndReplies) {
    const RatingCase& c = GetParam();
    Game game;
    game.set(c.rows);
    const Cells before = game.stage.board;
    game.stage.flipcount(1, -1) = 3;  // whatever a move left there must stay
    const FlipCount flips = game.stage.flipcount;
    game.view.logging = true;
    const Square s = squarepos(c.move);
    ASSERT_TRUE(literal::legal(before, c.move, c.side)) << "the fixture's move must be legal";

    EXPECT_EQ(game.stage.cornerafter(s.column, s.row, c.side), c.corners);
    if (c.after) {
        EXPECT_EQ(rowsof(game.stage.workboard), rowsof(*c.after));
    }
    EXPECT_EQ(game.stage.repliesafter(s.column, s.row, c.side), c.replies);
    if (c.after) {
        EXPECT_EQ(rowsof(game.stage.workboard), rowsof(*c.after));
    }

    EXPECT_EQ(game.stage.board, before);
    EXPECT_TRUE(sameflips(game.stage.flipcount, flips));
    EXPECT_TRUE(game.view.log.empty()) << game.view.log.front();
}

INSTANTIATE_TEST_SUITE_P(
    Analysis, Rating,
    ::testing::Values(
        // Corner 0 after black d3: b1 and c1 black, d1 white, so white takes a1 along row 1.
        RatingCase{"CornerBehindTwoOwnPieces",
                   {"01120000", "00000000", "00000000", "00021000", "00012000", "00000000",
                    "00000000", "00000000"},
                   black,
                   19,
                   1,
                   4,
                   std::nullopt},
        RatingCase{"CornerBehindTwoOwnPiecesForWhite",
                   {"02210000", "00000000", "00000000", "00012000", "00021000", "00000000",
                    "00000000", "00000000"},
                   white,
                   19,
                   1,
                   4,
                   std::nullopt},
        // White's own piece next to the corner ends the row, whatever lies beyond it.
        RatingCase{"OpponentNextToCorner",
                   {"02120000", "00000000", "00000000", "00021000", "00012000", "00000000",
                    "00000000", "00000000"},
                   black,
                   19,
                   0,
                   3,
                   std::nullopt},
        RatingCase{"OwnPiecesToTheEdge",
                   {"01111111", "00000000", "00000000", "00021000", "00012000", "00000000",
                    "00000000", "00000000"},
                   black,
                   19,
                   0,
                   3,
                   std::nullopt},
        // A file value is nobody's piece: the capture lines run over it.
        RatingCase{"OtherValuesPassedOver",
                   {"03120000", "00000000", "00000000", "00021000", "00012000", "00000000",
                    "00000000", "00000000"},
                   black,
                   19,
                   1,
                   4,
                   std::nullopt},
        // Every corner can be taken along its row, its column and its diagonal: four, not
        // twelve.
        RatingCase{"EveryCornerThreeWays",
                   {"01200210", "11000011", "20200202", "00021000", "00012000", "20200202",
                    "11000011", "01200210"},
                   black,
                   19,
                   4,
                   6,
                   Rows{"01200210", "11000011", "20210202", "00011000", "00012000", "20200202",
                        "11000011", "01200210"}},
        // a1 black with b1 black and c1 white, h1 white with g1 black and f1 white: an empty
        // corner would count at both ends.
        RatingCase{"OccupiedCorners",
                   {"11200212", "00000000", "00000000", "00021000", "00012000", "00000000",
                    "00000000", "00000000"},
                   black,
                   19,
                   0,
                   3,
                   std::nullopt},
        // Black b1 turns c1 along the row and b2 down the column; only with b2 turned can
        // white reach a1 along the diagonal to c3.
        RatingCase{"CapturesInTwoDirections",
                   {"00210000", "02000000", "01200000", "00000000", "00000000", "00000000",
                    "00000000", "00000000"},
                   black,
                   1,
                   1,
                   2,
                   Rows{"01110000", "01000000", "01200000", "00000000", "00000000", "00000000",
                        "00000000", "00000000"}},
        // White could capture from f6 leftwards, upwards and up-left; it is one reply.
        RatingCase{"ReplyThreeWaysCountsOnce",
                   {"00000000", "00000000", "00000000", "00020200", "00001100", "00021000",
                    "00000000", "12000000"},
                   black,
                   18,
                   0,
                   1,
                   std::nullopt},
        // White could capture on all four X-squares, but their corners are empty.
        RatingCase{"XSquaresOfEmptyCorners",
                   {"00000000", "00000000", "01000010", "02021020", "02012020", "01000010",
                    "00000000", "00000000"},
                   black,
                   19,
                   0,
                   3,
                   std::nullopt},
        RatingCase{"XSquaresOfFilledCorners",
                   {"10000001", "00000000", "01000010", "02021020", "02012020", "01000010",
                    "00000000", "10000001"},
                   black,
                   19,
                   0,
                   7,
                   std::nullopt},
        // The same board both ways: b2 counts once the move itself has filled a1, not while
        // a1 stays empty.
        RatingCase{"XSquareOnceTheMoveFillsItsCorner",
                   {"02100000", "00000000", "01000000", "02021000", "00012000", "00000000",
                    "00000000", "00000000"},
                   black,
                   0,
                   0,
                   5,
                   Rows{"11100000", "00000000", "01000000", "02021000", "00012000", "00000000",
                        "00000000", "00000000"}},
        RatingCase{"XSquareWhileItsCornerStaysEmpty",
                   {"02100000", "00000000", "01000000", "02021000", "00012000", "00000000",
                    "00000000", "00000000"},
                   black,
                   19,
                   0,
                   4,
                   std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The fillers rate exactly the squares marked in canplace, for the side to move, and clear
// every other entry, including those rated on an earlier tick.
TEST(Analysis, FillersRateMarkedSquaresOnly) {
    Game game;
    game.set({"00100000", "10002000", "20000000", "00000120", "00000100", "00010220", "00101010",
              "00000000"});
    Stage& stage = game.stage;
    const Cells before = stage.board;
    stage.turnside = black;
    stage.cornerrisk.fill(9);
    stage.replycount.fill(9);

    struct Expect {
        int16_t square, cornerrisk, replycount;
    };
    const auto check = [&](std::initializer_list<Expect> rated, const char* round) {
        std::array<int16_t, 64> risk{};
        std::array<int16_t, 64> replies{};
        for (const Expect e : rated) {
            risk[e.square] = e.cornerrisk;
            replies[e.square] = e.replycount;
        }
        EXPECT_EQ(stage.cornerrisk, risk) << round;
        EXPECT_EQ(stage.replycount, replies) << round;
        EXPECT_EQ(stage.board, before) << round;
    };

    // 24, 31, 38 and 53 are legal too, but not marked.
    stage.canplace.fill(0);
    for (const int16_t i : {23, 36, 55})
        stage.canplace[i] = 1;
    stage.rankreplies();  // either order: neither reads the other's table
    stage.rankcorners();
    check({{23, 2, 6}, {36, 1, 4}, {55, 2, 7}}, "first tick");

    stage.canplace.fill(0);
    stage.canplace[38] = 1;
    stage.rankcorners();
    stage.rankreplies();
    check({{38, 1, 4}}, "second tick");

    stage.turnside = white;
    stage.canplace.fill(0);
    for (const int16_t i : {0, 21, 59})
        stage.canplace[i] = 1;
    stage.rankcorners();
    stage.rankreplies();
    check({{0, 0, 6}, {21, 0, 3}, {59, 0, 8}}, "white to move");
}

// Every legal move of many positions, both sides, rated as the rules say step by step; the
// scratch board holds the trial position and the real board never changes.
TEST(Analysis, AgreesWithTheRulesStepByStep) {
    Game game;
    Stage& stage = game.stage;
    int rated = 0;
    literal::samples(20240601, 60, 400, [&](const literal::Sample& sample) {
        stage.board = sample.board;
        for (int16_t i = 0; i < 64; ++i) {
            if (!literal::legal(sample.board, i, sample.side)) continue;
            const Square s = squarepos(i);
            const Cells after = literal::trial(sample.board, i, sample.side);
            ASSERT_EQ(stage.cornerafter(s.column, s.row, sample.side),
                      literal::cornerafter(sample.board, i, sample.side))
                << "move " << i << " of\n"
                << ::testing::PrintToString(rowsof(sample.board));
            ASSERT_EQ(stage.workboard, after) << "move " << i;
            ASSERT_EQ(stage.repliesafter(s.column, s.row, sample.side),
                      literal::repliesafter(sample.board, i, sample.side))
                << "move " << i << " of\n"
                << ::testing::PrintToString(rowsof(sample.board));
            ASSERT_EQ(stage.workboard, after) << "move " << i;
            ASSERT_EQ(stage.board, sample.board);
            ++rated;
        }
    });
    EXPECT_GT(rated, 2000);
}

}  // namespace
}  // namespace rumona::test
