// The flip animation seen tick by tick in virtual time: what each square shows, when, and what
// the board holds meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/playtest.h"

namespace rumona::test {
namespace {

using Changes = std::vector<std::pair<int, int>>;  // (square, slot), by square

Changes changed(const std::array<int, 64>& before, const std::array<int, 64>& after) {
    Changes out;
    for (int i = 0; i < 64; ++i) {
        if (before[i] != after[i]) out.emplace_back(i, after[i]);
    }
    return out;
}

TEST(Animation, WorkedExampleTickByTick) {
    Game game;
    choose(game, Command::Humans);
    game.view.runFor(delay::handOff);
    ASSERT_EQ(game.view.stepsDue(), 0);
    game.view.runFor(500);  // the human takes their time
    const std::int64_t clicked = game.view.now;

    game.click('d', 3);
    EXPECT_EQ(game.cell('d', 3), empty) << "a click alone places nothing";
    EXPECT_EQ(game.view.pictures[19], empty);
    EXPECT_TRUE(game.view.flipDue());

    // Placing tick, 1 ms after the click.
    game.view.runFor(delay::handOff);
    EXPECT_EQ(game.view.ticks, 2);
    EXPECT_EQ(game.view.now, clicked + 1);
    EXPECT_EQ(game.view.pictures[19], black);
    EXPECT_EQ(game.cell('d', 3), black);
    EXPECT_EQ(game.cell('d', 4), white);
    EXPECT_EQ(game.view.pictures[27], white);
    // The figure itself, as an outside yardstick of the game's own delay.
    EXPECT_EQ(game.view.delay, 170);
    EXPECT_EQ(game.state().phase, Phase::Turning);

    // Nothing for 169 ms, then the white piece turns edge-on, black face up.
    game.view.runFor(delay::flipStep - 1);
    EXPECT_EQ(game.view.ticks, 2);
    EXPECT_EQ(game.view.pictures[27], white);
    game.view.runFor(1);
    EXPECT_EQ(game.view.ticks, 3);
    EXPECT_EQ(game.view.pictures[27], 3);
    EXPECT_EQ(game.cell('d', 4), black) << "the cell turns with its edge-on picture";
    EXPECT_EQ(game.view.text(Text::BlackCount), "2") << "counts wait for the finishing tick";
    EXPECT_EQ(game.view.text(Text::WhiteCount), "2");
    expectLook(game, black);
    EXPECT_EQ(game.turnSide(), black);

    // The finishing tick, another 170 ms on.
    game.view.runFor(delay::flipStep - 1);
    EXPECT_EQ(game.view.ticks, 3);
    game.view.runFor(1);
    EXPECT_EQ(game.view.ticks, 4);
    EXPECT_EQ(game.view.now, clicked + delay::handOff + 2 * delay::flipStep);
    EXPECT_EQ(game.view.pictures[27], black);
    EXPECT_EQ(game.view.text(Text::BlackCount), "4");
    EXPECT_EQ(game.view.text(Text::WhiteCount), "1");
    EXPECT_FALSE(game.view.flipDue());
    EXPECT_EQ(game.turnSide(), white);
    EXPECT_TRUE(game.view.controllerDue());
    // The figure itself, as an outside yardstick of the game's own delay.
    EXPECT_EQ(game.view.delay, 1);
    expectLook(game, black);  // until the controller has run
    EXPECT_TRUE(picturesMatchBoard(game));

    game.view.runFor(delay::handOff);
    expectLook(game, white);
    EXPECT_EQ(game.view.stepsDue(), 0);

    // White's reply c5 turns d5 with the white-face-up edge-on picture.
    game.click('c', 5);
    game.view.runFor(delay::handOff);
    EXPECT_EQ(game.view.pictures[34], white);
    game.view.runFor(delay::flipStep);
    EXPECT_EQ(game.view.pictures[35], 4);
    EXPECT_EQ(game.cell('d', 5), white);
    game.view.runFor(delay::flipStep);
    EXPECT_EQ(game.view.pictures[35], white);
    EXPECT_EQ(game.view.text(Text::BlackCount), "3");
    EXPECT_EQ(game.view.text(Text::WhiteCount), "3");
    EXPECT_EQ(game.turnSide(), black);
    EXPECT_TRUE(picturesMatchBoard(game));
}

struct OrderCase {
    const char* name;
    Rows rows;
    char column;
    int row;
    std::vector<Changes> ticks;  // picture changes of each tick after the placing one
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class TurningOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(TurningOrder, OnePiecePerTickInDirectionOrder) {
    const OrderCase& c = GetParam();
    Game game;
    game.set(c.rows);
    choose(game, Command::Humans);
    game.settle();
    ASSERT_EQ(game.turnSide(), black);
    const int move = sq(c.column, c.row);
    const std::string before(game.view.text(Text::BlackCount));

    game.click(move);
    auto pictures = game.view.pictures;
    ASSERT_TRUE(game.view.step());
    EXPECT_EQ(changed(pictures, game.view.pictures), (Changes{{move, black}}));
    const std::int64_t placed = game.view.now;

    for (std::size_t t = 0; t < c.ticks.size(); ++t) {
        SCOPED_TRACE("tick " + std::to_string(t + 2));
        pictures = game.view.pictures;
        ASSERT_TRUE(game.view.flipDue());
        ASSERT_TRUE(game.view.step());
        EXPECT_EQ(game.view.now, placed + delay::flipStep * static_cast<std::int64_t>(t + 1));
        EXPECT_EQ(changed(pictures, game.view.pictures), c.ticks[t]);
        for (const auto& [square, slot] : c.ticks[t]) {
            const Square s = squarePos(square);
            EXPECT_EQ(game.board()(s.row, s.column), black) << "square " << square;
        }
        const bool last = t + 1 == c.ticks.size();
        EXPECT_EQ(game.view.flipDue(), !last);
        EXPECT_EQ(game.turnSide(), last ? white : black);
        if (!last) {
            EXPECT_EQ(game.view.text(Text::BlackCount), before);
        }
    }
    EXPECT_TRUE(game.view.controllerDue());
    EXPECT_TRUE(picturesMatchBoard(game));
}

INSTANTIATE_TEST_SUITE_P(
    Animation, TurningOrder,
    ::testing::Values(
        // Two to the left, one upward: the left pieces first, nearest first.
        OrderCase{"LeftBeforeUp",
                  {"00000000", "00010000", "00020000", "12200000"},
                  'd',
                  4,
                  {{{26, 3}}, {{25, 3}, {26, black}}, {{19, 3}, {25, black}}, {{19, black}}}},
        // One piece in each direction: up-left, left, down-left, up, down, up-right, right,
        // down-right.
        OrderCase{"AllEightDirections",
                  {"10101010", "02220000", "12021000", "02220000", "10101000"},
                  'c',
                  3,
                  {{{9, 3}},
                   {{9, black}, {17, 3}},
                   {{17, black}, {25, 3}},
                   {{10, 3}, {25, black}},
                   {{10, black}, {26, 3}},
                   {{11, 3}, {26, black}},
                   {{11, black}, {19, 3}},
                   {{19, black}, {27, 3}},
                   {{27, black}}}},
        // A long line: each piece turns edge-on while the one before it takes its colour.
        OrderCase{"SixInARow",
                  {"12222220"},
                  'h',
                  1,
                  {{{6, 3}},
                   {{5, 3}, {6, black}},
                   {{4, 3}, {5, black}},
                   {{3, 3}, {4, black}},
                   {{2, 3}, {3, black}},
                   {{1, 3}, {2, black}},
                   {{1, black}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the other side's pieces turn. A cell holding another value (a digit from a hand-edited
// board file) counts as the other side's for the capture test, but the walk of the animation
// passes over it: it keeps its value. The walk gives the final disc to the square before each
// turned piece and to the last of the line, so here c3 shows a black disc over its 3 and b3,
// whose successor is that 3, keeps its edge-on picture.
TEST(Animation, TurnsOnlyTheOtherSidesPieces) {
    Game game;
    game.set({"00000000", "00000000", "02321000", "00000000", "00000000", "00000000", "00000000",
              "00000000"});
    choose(game, Command::Humans);
    game.settle();
    ASSERT_EQ(game.turnSide(), black);
    game.view.logging = true;
    game.click('a', 3);
    game.settle();

    EXPECT_EQ(rowsOf(game.board())[2], "11311000");
    EXPECT_EQ(game.view.text(Text::BlackCount), "4");
    EXPECT_EQ(game.view.text(Text::WhiteCount), "0");
    // Placed, b3 edge-on, d3 edge-on with c3 given the black disc, d3 final: c3 is never
    // turned edge-on.
    std::vector<std::string> pictures;
    for (const std::string& entry : game.view.log) {
        if (entry.starts_with("picture ")) pictures.push_back(entry);
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"picture 16 1", "picture 17 3", "picture 19 3",
                                                  "picture 18 1", "picture 19 1"}));
    EXPECT_EQ(game.view.pictures[17], 3);
    EXPECT_EQ(game.view.pictures[18], 1);
}

}  // namespace
}  // namespace rumona::test
