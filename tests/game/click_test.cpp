// Clicks on the squares: edits outside a match, moves and calls for hints inside one, and the
// clicks that must do nothing at all.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "game/playtest.h"
#include "game/texts.h"

namespace rumona::test {
namespace {

// The three clicks share one game, so each starts from the cell the last one left: a1 goes 0 to 1,
// 1 to 2 and 2 back to 0. The start position brings two pieces of each colour, hence 3 and 2 with
// a black a1, 2 and 3 with a white one, and 2 and 2 once it is empty again.
TEST(Click, EditCyclesEmptyBlackWhiteAndRedrawsTheWholeBoard) {
    Game game;
    struct Step {
        int cell;
        const char* blacks;
        const char* whites;
    };
    for (const Step step : {Step{black, "3", "2"}, Step{white, "2", "3"}, Step{empty, "2", "2"}}) {
        game.view.pictures[63] = 5;  // stale: only a full redraw puts the empty square back
        game.click('a', 1);
        EXPECT_EQ(game.cell('a', 1), step.cell);
        EXPECT_EQ(game.view.pictures[0], step.cell);
        EXPECT_EQ(game.view.pictures[63], empty);
        EXPECT_EQ(game.view.text(Text::BlackCount), step.blacks);
        EXPECT_EQ(game.view.text(Text::WhiteCount), step.whites);
        EXPECT_EQ(game.state().phase, Phase::Editing);
        // An edit is finished within the click itself: no timed step may be left behind, as a move
        // in a match would leave one.
        EXPECT_EQ(game.view.stepsDue(), 0);
    }
}

// Cells 3 to 9 are neither empty nor a piece, so the edit cycle has no next value for them. The
// click still writes both count texts, and these values count for neither side: only the four
// pieces in the middle do, two each.
TEST(Click, EditLeavesOtherValuesAloneButRewritesTheCounts) {
    Game game;
    game.set({"3456789", "", "", "00021000", "00012000"});
    for (char column = 'a'; column <= 'g'; ++column) {
        // The first row holds the digits in column order, so a1 has 3, b1 has 4 and g1 has 9.
        const int value = 3 + (column - 'a');
        game.view.pictures[63] = 5;  // a redraw would overwrite it
        // A text no count could produce, so the 2 expected below can only come from this click.
        game.view.setText(Text::BlackCount, "x");
        game.view.setText(Text::WhiteCount, "x");
        game.click(column, 1);
        EXPECT_EQ(game.cell(column, 1), value);
        EXPECT_EQ(game.view.pictures[sq(column, 1)], value);
        EXPECT_EQ(game.view.pictures[63], 5) << "nothing is redrawn";
        EXPECT_EQ(game.view.text(Text::BlackCount), "2");
        EXPECT_EQ(game.view.text(Text::WhiteCount), "2");
    }
}

// In a match a click on a square without a legal move brings up the hints, and a click on a legal
// one plays it. The first part compares the whole visible state after each click, the second
// follows two moves from hint to piece.
TEST(Click, HintsMarkExactlyTheLegalMovesAndALegalClickPlays) {
    // Occupied squares (c3 would capture if it were empty) and empty ones that capture
    // nothing: each click shows the hints and changes nothing else.
    struct Case {
        Rows rows;
        std::vector<int> clicks;
        std::vector<int> hints;
    };
    // Square numbers run along the rows from a1 = 0, so d3 is 2 * 8 + 3 = 19, and 26, 37 and 44
    // are c4, f5 and e6. In the second board black's only move is b3, 17: it encloses the white c3
    // and d3 against the black e3.
    for (const Case& c : {Case{startRows, {sq('d', 4), sq('a', 1), sq('e', 3)}, {19, 26, 37, 44}},
                          Case{{"", "", "00221000"}, {sq('c', 3), sq('a', 1)}, {17}}}) {
        Game game;
        game.set(c.rows);
        choose(game, Command::Humans);
        game.settle();
        // Taken before the first click and then given only the hint marks, so any other change
        // shows up as a difference. The same state is expected after each further click: a
        // repeated call for hints must not switch them off.
        Seen expected = Seen::of(game);
        for (const int i : c.hints)
            expected.hints[i] = true;
        for (const int square : c.clicks) {
            game.click(square);
            const Seen seen = Seen::of(game);
            EXPECT_EQ(seen, expected) << "square " << square << ":" << differences(seen, expected);
        }
        // The numbers written out above are also held against the legal squares worked out from
        // the board.
        EXPECT_EQ(shownHints(game.view), legalSquares(game.board(), black));
    }

    Game game;
    choose(game, Command::Humans);
    game.settle();
    game.click('a', 1);
    ASSERT_EQ(game.view.hintsShown(), 4);

    // A marked square plays: the marks go at once, the piece only with the first tick.
    game.click('d', 3);
    EXPECT_EQ(game.view.hintsShown(), 0);
    EXPECT_EQ(game.cell('d', 3), empty);
    EXPECT_TRUE(game.view.flipDue());
    // The click only records the move, with column and row counted from 1, so d3 is 4 and 3. The
    // tick that follows puts the piece down.
    EXPECT_EQ(game.state().move.column, 4);
    EXPECT_EQ(game.state().move.row, 3);
    game.settle();
    EXPECT_EQ(game.cell('d', 3), black);
    EXPECT_EQ(game.view.hintsShown(), 0);

    // It is white's turn and e5 is occupied, so this asks for hints. With d3 and d4 now black,
    // white can enclose d4 from c3 (18), e4 from e3 (20) and d5 from c5 (34), each time against
    // e5.
    game.click('e', 5);
    EXPECT_EQ(shownHints(game.view), (std::vector<int>{18, 20, 34}));
    EXPECT_EQ(game.view.stepsDue(), 0);
    game.click('c', 5);
    EXPECT_EQ(game.view.hintsShown(), 0);
    game.settle();
    EXPECT_EQ(game.cell('c', 5), white);
    EXPECT_EQ(game.turnSide(), black);
}

// The setup brings a match to a moment when it takes no click; column and row then name the square
// to try.
struct IgnoredCase {
    const char* name;
    std::function<void(Game&)> setup;
    char column;
    int row;
    friend void PrintTo(const IgnoredCase& c, std::ostream* os) { *os << c.name; }
};

class IgnoredClick : public ::testing::TestWithParam<IgnoredCase> {};

TEST_P(IgnoredClick, ChangesNothing) {
    const IgnoredCase& c = GetParam();
    Game game;
    c.setup(game);
    // A failed ASSERT inside a setup only leaves that lambda, so the test has to stop here itself
    // or it would click at the wrong moment.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // While editing, a click would change the cell, so the match must have begun.
    ASSERT_NE(game.state().phase, Phase::Editing);
    const Seen before = Seen::of(game);
    // Marks the place in the announcements, so that only those made after it are looked at.
    const std::int64_t said = game.view.announcements;
    game.click(c.column, c.row);
    const Seen after = Seen::of(game);
    EXPECT_EQ(after, before) << differences(after, before);
    EXPECT_EQ(game.view.announcedSince(said), std::vector<std::string>{}) << "nor is it heard";
    // The match goes on as if the click had not happened.
    game.settle();
}

// The squares are ones that would react on a human's turn, so the moment alone must stop the
// click: d3 and c4 are legal for black in the start position, and the occupied d4 would call up
// the hints.
INSTANTIATE_TEST_SUITE_P(Click, IgnoredClick,
                         ::testing::Values(IgnoredCase{"BeforeTheFirstControllerTick",
                                                       [](Game& g) { choose(g, Command::Humans); },
                                                       'd', 3},
                                           IgnoredCase{"OwnMoveBeforeItsPiece",
                                                       [](Game& g) {
                                                           choose(g, Command::Humans);
                                                           g.view.runFor(delay::handOff);
                                                           g.click('d', 3);
                                                       },
                                                       'c', 4},
                                           IgnoredCase{"OwnMoveWhileTurning",
                                                       [](Game& g) {
                                                           choose(g, Command::Humans);
                                                           g.view.runFor(delay::handOff);
                                                           g.click('d', 3);
                                                           // This runs just the placing tick: d3 is black but
                                                           // d4 is still white, so c4 would still capture it.
                                                           g.view.runFor(delay::handOff);
                                                       },
                                                       'c', 4},
                                           IgnoredCase{"ComputerChoosing",
                                                       [](Game& g) {
                                                           choose(g, Command::OwnerSecondWhite);
                                                           g.view.runFor(delay::handOff);
                                                           ASSERT_TRUE(g.view.computerDue());
                                                       },
                                                       'd', 3},
                                           IgnoredCase{"ComputerMoveTurning",
                                                       [](Game& g) {
                                                           choose(g, Command::OwnerSecondWhite);
                                                           // One hand-off for the controller and one for the
                                                           // computer's choice, which leaves a flip tick due.
                                                           g.view.runFor(2 * delay::handOff);
                                                           ASSERT_TRUE(g.view.flipDue());
                                                       },
                                                       'd', 4},
                                           IgnoredCase{"ControllerTickAfterAPass",
                                                       [](Game& g) {
                                                           g.set(blackStuck);
                                                           choose(g, Command::Humans);
                                                           g.view.runFor(delay::handOff);
                                                           ASSERT_EQ(g.message(), blackPasses);
                                                       },
                                                       'c', 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The click handler takes any 16-bit index, but only 0..63 name a square: any other index is
// no click at all, in edit mode as in a match, and touches neither the board nor its frame.
struct OutsideCase {
    const char* name;
    std::function<void(Game&)> setup;
};

// GoogleTest finds this by the argument's type and names the case in its messages instead of
// dumping its bytes.
void PrintTo(const OutsideCase& c, std::ostream* os) {
    *os << c.name;
}

// Each setup is combined with each index, so two setups and six indices make twelve tests.
class ClickOutsideTheBoard : public ::testing::TestWithParam<std::tuple<OutsideCase, int>> {};

TEST_P(ClickOutsideTheBoard, ChangesNothing) {
    const auto& [c, index] = GetParam();
    Game game;
    c.setup(game);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const Seen before = Seen::of(game);
    const std::int64_t said = game.view.announcements;
    // The raw index goes straight to the stage, since no column and row could name it.
    game.stage.squareClicked(index);
    const Seen after = Seen::of(game);
    EXPECT_EQ(after, before) << differences(after, before);
    EXPECT_EQ(game.view.announcedSince(said), std::vector<std::string>{}) << "nor is it heard";
}

// A test name may not contain a minus sign, so -8 becomes "Minus8" while 64 stays "64".
std::string indexName(int index) {
    return index < 0 ? "Minus" + std::to_string(-index) : std::to_string(index);
}

INSTANTIATE_TEST_SUITE_P(
    Click, ClickOutsideTheBoard,
    ::testing::Combine(
        ::testing::Values(OutsideCase{"Edit", [](Game&) {}},
                          // Black to move with a capture at the frame's edge: a1's left
                          // neighbour, index -1, would read as a legal square to a bare test.
                          OutsideCase{"HumanToMove",
                                      [](Game& g) {
                                          // The white a1 lies between index -1 and the black b1,
                                          // which makes the false capture. The four pieces in the
                                          // middle give black real moves; without them black would
                                          // have none and the turn would not stay with black.
                                          g.set({"21000000", "00000000", "00000000", "00021000",
                                                 "00012000", "00000000", "00000000", "00000000"});
                                          choose(g, Command::Humans);
                                          g.settle();
                                          ASSERT_EQ(g.turnSide(), black);
                                      }}),
        // Just outside each end, the frame's corners, and the extremes of the type.
        ::testing::Values(int{-1}, int{64}, int{-8}, int{71}, int{-32768}, int{32767})),
    [](const auto& info) {
        // Gives names such as "Edit_Minus1" and "HumanToMove_64", unique because each pair occurs
        // once.
        return std::string(std::get<0>(info.param).name) + "_" + indexName(std::get<1>(info.param));
    });

}  // namespace
}  // namespace rumona::test
