// One move ahead: the corners a move gives away and the replies it allows.
#include <gtest/gtest.h>

#include <optional>
#include <type_traits>

#include "ai/analysis.h"
#include "support/literalplayers.h"
#include "support/startedgame.h"

namespace rumona::test {
namespace {

// The ratings are fixed-size values, never allocated per move.
static_assert(std::is_same_v<decltype(Ratings::cornersGiven), std::array<int, 64>>);
static_assert(std::is_same_v<decltype(Ratings::replies), std::array<int, 64>>);
static_assert(std::is_same_v<decltype(Cells::cell), std::array<std::array<int, 10>, 10>>);

struct RatingCase {
    const char* name;
    Rows rows;
    int side;
    int move;
    int corners;
    int replies;
    std::optional<Rows> after;  // the trial position, where the case is about it
    friend void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.name; }
};

class Rating : public ::testing::TestWithParam<RatingCase> {};

TEST_P(Rating, CornersAndReplies) {
    const RatingCase& c = GetParam();
    const Cells board = positionOf(c.rows);
    ASSERT_TRUE(literal::legal(board, c.move, c.side)) << "the fixture's move must be legal";
    if (c.after) {
        ASSERT_EQ(rowsOf(literal::trial(board, c.move, c.side)), rowsOf(*c.after))
            << "the fixture's trial position must be the move's";
    }

    const Ratings ratings = rate(board, c.side, squareBit(c.move));
    EXPECT_EQ(ratings.cornersGiven[c.move], c.corners);
    EXPECT_EQ(ratings.replies[c.move], c.replies);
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

// Exactly the squares asked for are rated, for the side given; every other entry is 0.
TEST(Analysis, RatesTheGivenMovesOnly) {
    const Cells board = positionOf({"00100000", "10002000", "20000000", "00000120", "00000100",
                                    "00010220", "00101010", "00000000"});
    struct Expect {
        int square, cornersGiven, replies;
    };
    const auto check = [&](int side, std::initializer_list<Expect> rated, const char* round) {
        Squares moves = 0;
        std::array<int, 64> corners{};
        std::array<int, 64> replies{};
        for (const Expect e : rated) {
            moves |= squareBit(e.square);
            corners[e.square] = e.cornersGiven;
            replies[e.square] = e.replies;
        }
        const Ratings ratings = rate(board, side, moves);
        EXPECT_EQ(ratings.cornersGiven, corners) << round;
        EXPECT_EQ(ratings.replies, replies) << round;
    };

    // 24, 31, 38 and 53 are legal too, but not asked for.
    check(black, {{23, 2, 6}, {36, 1, 4}, {55, 2, 7}}, "three of black's moves");
    check(black, {{38, 1, 4}}, "one of black's moves");
    check(white, {{0, 0, 6}, {21, 0, 3}, {59, 0, 8}}, "white's moves");
}

// Every legal move of many positions, both sides, rated as the rules say step by step.
TEST(Analysis, AgreesWithTheRulesStepByStep) {
    int rated = 0;
    literal::samples(20240601, 60, 400, [&](const literal::Sample& sample) {
        const Ratings ratings =
            rate(sample.board, sample.side, legalMoves(sample.board, sample.side));
        for (int i = 0; i < 64; ++i) {
            if (!literal::legal(sample.board, i, sample.side)) continue;
            ASSERT_EQ(ratings.cornersGiven[i], literal::cornerAfter(sample.board, i, sample.side))
                << "move " << i << " of\n"
                << ::testing::PrintToString(rowsOf(sample.board));
            ASSERT_EQ(ratings.replies[i], literal::repliesAfter(sample.board, i, sample.side))
                << "move " << i << " of\n"
                << ::testing::PrintToString(rowsOf(sample.board));
            ++rated;
        }
    });
    EXPECT_GT(rated, 2000);
}

}  // namespace
}  // namespace rumona::test
