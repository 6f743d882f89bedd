// The turn controller: whole matches from the first tick to the result, passes, and the
// hand-offs between humans and computers.
#include <gtest/gtest.h>

#include <string>

#include "game/playtest.h"
#include "game/texts.h"
#include "support/perft.h"

namespace rumona::test {
namespace {

std::string_view resultText(Counts counts) {
    if (counts.black == counts.white) return resultDraw;
    return counts.black > counts.white ? resultBlackWins : resultWhiteWins;
}

std::string_view passText(int side) {
    return side == black ? blackPasses : whitePasses;
}

void expectCounts(const Game& game, const Cells& board) {
    const Counts counts = countPieces(board);
    EXPECT_EQ(game.view.text(Text::BlackCount), std::to_string(counts.black));
    EXPECT_EQ(game.view.text(Text::WhiteCount), std::to_string(counts.white));
}

// What the window shows in a match, as far as it follows from who is to move and what runs.
void expectSituation(const Game& game) {
    const FakeView& v = game.view;
    const Match& s = game.state().match;
    if (game.state().phase == Phase::Editing) return;
    for (const Menu m : {Menu::Matches, Menu::ResetBoard, Menu::Save, Menu::Load}) {
        EXPECT_FALSE(v.menu(m)) << "menu " << name(m) << " at " << v.now;
    }
    const bool computer = s.playerOf(s.turnSide) != Human;
    const bool animating = v.flipDue();
    if (v.computerDue() || (animating && computer)) {
        EXPECT_TRUE(v.allPointers(Pointer::Hourglass)) << "at " << v.now;
        EXPECT_FALSE(v.menu(Menu::StopMatch)) << "at " << v.now;
    } else if (!computer && !v.controllerDue()) {
        EXPECT_TRUE(v.allPointers(Pointer::UpArrow)) << "at " << v.now;
        EXPECT_TRUE(v.menu(Menu::StopMatch)) << "at " << v.now;
    }
}

TEST(Controller, WholeMatchBetweenTwoHumansByClicks) {
    for (const bool lastSquare : {false, true}) {
        SCOPED_TRACE(lastSquare ? "always the last legal square" : "always the first legal square");
        Game game;
        game.view.afterTick = [&game] {
            game.checkInvariants();
            expectSituation(game);
        };
        choose(game, Command::Humans);
        game.settle();

        // The same moves replayed by the rules alone, to compare every position with.
        Cells reference = game.board();
        int side = black;
        int moves = 0;
        for (;;) {
            const std::vector<int> legal = legalSquares(reference, side);
            ASSERT_FALSE(legal.empty());
            ASSERT_EQ(game.turnSide(), side) << "move " << moves;
            ASSERT_EQ(game.view.stepsDue(), 0);
            expectLook(game, side);
            const int move = lastSquare ? legal.back() : legal.front();
            const Square s = squarePos(move);
            playMove(reference, s.column, s.row, side);
            game.click(move);
            game.settle();
            ++moves;
            ASSERT_EQ(rowsOf(game.board()), rowsOf(reference)) << "after move " << moves;
            EXPECT_TRUE(picturesMatchBoard(game));
            expectCounts(game, reference);

            const int other = opponent(side);
            if (!legalSquares(reference, other).empty()) {
                EXPECT_EQ(game.message(), "");
                side = other;
            } else if (!legalSquares(reference, side).empty()) {
                EXPECT_EQ(game.message(), passText(other));
                EXPECT_EQ(game.message2(), "");
            } else {
                break;
            }
        }
        EXPECT_EQ(game.message(), resultText(countPieces(reference)));
        expectEditMode(game);
        EXPECT_EQ(rowsOf(game.board()), rowsOf(reference)) << "the final position stays";
        expectCounts(game, reference);
        EXPECT_EQ(game.state().match.blackPlayer, Human);
        EXPECT_EQ(game.state().match.whitePlayer, Human);

        // A match at once on the final position: one pass text, then the result again.
        choose(game, Command::Humans);
        game.view.runFor(delay::handOff);
        EXPECT_EQ(game.message(), passText(black));
        EXPECT_EQ(game.turnSide(), white);
        game.view.runFor(delay::handOff);
        EXPECT_EQ(game.message(), resultText(countPieces(reference)));
        expectEditMode(game);
        EXPECT_EQ(rowsOf(game.board()), rowsOf(reference));
    }
}

TEST(Controller, EmptyBoardGivesOnePassThenADraw) {
    Game game;
    // Cleared by edit clicks: a white square needs one, a black square two.
    for (const int square : {27, 36, 28, 28, 35, 35})
        game.click(square);
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(game.view.pictures[i], empty) << i;
    EXPECT_EQ(game.view.text(Text::BlackCount), "0");
    EXPECT_EQ(game.view.text(Text::WhiteCount), "0");

    choose(game, Command::Humans);
    expectLook(game, 0);
    game.view.runFor(delay::handOff);
    EXPECT_EQ(game.message(), blackPasses);
    EXPECT_EQ(game.message2(), "");
    EXPECT_EQ(game.turnSide(), white);
    EXPECT_EQ(game.state().match.passed, true);
    expectLook(game, white);
    EXPECT_TRUE(game.view.controllerDue()) << "the pass leaves one more tick";

    game.view.runFor(delay::handOff);
    EXPECT_EQ(game.view.ticks, 2);
    EXPECT_EQ(game.message(), resultDraw);
    expectEditMode(game);
    EXPECT_EQ(game.view.text(Text::BlackCount), "0");
}

// Black's move leaves white without one; black moves again, and after that nobody can.
const Rows midPass{"12000000", "", "", "", "", "", "", "12000000"};

TEST(Controller, PassInTheMiddleOfAMatch) {
    struct Case {
        Command item;
        std::string_view afterPlacing;  // a two-human match wipes the pass text
    };
    for (const Case c : {Case{Command::Humans, ""}, Case{Command::OwnerFirstBlack, whitePasses}}) {
        SCOPED_TRACE(name(c.item));
        Game game;
        game.set(midPass);
        choose(game, c.item);
        game.settle();
        game.click('c', 1);
        // Placing tick, one turning tick, the finishing tick, then the controller for white.
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(game.view.step());
        EXPECT_EQ(game.message(), whitePasses);
        EXPECT_EQ(game.message2(), "");
        EXPECT_EQ(game.turnSide(), black);
        expectLook(game, black);
        EXPECT_TRUE(game.view.allPointers(Pointer::UpArrow));
        EXPECT_TRUE(game.view.menu(Menu::StopMatch));
        EXPECT_TRUE(game.view.controllerDue());

        ASSERT_TRUE(game.view.step());
        EXPECT_EQ(game.view.stepsDue(), 0) << "black has a move and is handed it";
        EXPECT_EQ(game.state().match.passed, false);
        EXPECT_EQ(game.message(), whitePasses);

        game.click('c', 8);
        ASSERT_TRUE(game.view.step());
        EXPECT_EQ(game.message(), c.afterPlacing);
        game.settle();
        // White is announced once more; black then has no move either and the match ends.
        EXPECT_EQ(game.message(), resultBlackWins);
        EXPECT_EQ(game.view.text(Text::BlackCount), "6");
        EXPECT_EQ(game.view.text(Text::WhiteCount), "0");
        expectEditMode(game);
    }
}

// Black has no move; white's only move takes the corner a1 and leaves black no piece.
const Rows blackCornered{"01222222", "", "", "", "", "", "", ""};

TEST(Controller, FirstSideWithoutAMovePasses) {
    // A human white answers after one more tick; a computer white is handed the move at once.
    for (const Command item : {Command::Humans, Command::OwnerFirstBlack}) {
        SCOPED_TRACE(name(item));
        Game game;
        game.set(blackCornered);
        choose(game, item);
        game.view.runFor(delay::handOff);
        EXPECT_EQ(game.message(), blackPasses);
        EXPECT_EQ(game.turnSide(), white);
        expectLook(game, white);
        if (item == Command::Humans) {
            EXPECT_TRUE(game.view.controllerDue());
            EXPECT_TRUE(game.view.allPointers(Pointer::UpArrow));
            EXPECT_TRUE(game.view.menu(Menu::StopMatch));
            game.view.runFor(delay::handOff);
            EXPECT_EQ(game.view.stepsDue(), 0);
            EXPECT_EQ(game.turnSide(), white);
            game.click('a', 1);
            ASSERT_TRUE(game.view.step());
            EXPECT_EQ(game.message(), "") << "the placed piece wipes the pass text";
        } else {
            EXPECT_TRUE(game.view.computerDue());
            EXPECT_FALSE(game.view.controllerDue());
            EXPECT_TRUE(game.view.allPointers(Pointer::Hourglass));
            EXPECT_FALSE(game.view.menu(Menu::StopMatch));
            ASSERT_TRUE(game.view.step());
            ASSERT_NE(game.message2(), "") << "the owner's corner comment has two lines";
        }
        // White's move ends the pass: black, now without a piece, is announced again, and the
        // pass text replaces whatever the lines held.
        for (int i = 0; i < 20 && game.message() != blackPasses; ++i)
            ASSERT_TRUE(game.view.step());
        EXPECT_EQ(game.message(), blackPasses);
        EXPECT_EQ(game.message2(), "");
        EXPECT_EQ(game.turnSide(), white);
        EXPECT_EQ(game.cell('a', 1), white);
        EXPECT_EQ(game.cell('b', 1), white);

        game.settle();
        EXPECT_EQ(game.message(), resultWhiteWins);
        EXPECT_EQ(game.view.text(Text::BlackCount), "0");
        EXPECT_EQ(game.view.text(Text::WhiteCount), "8");
        expectEditMode(game);
    }
}

TEST(Controller, HumanPlaysWhiteAndMovesFirst) {
    Game game;
    choose(game, Command::OwnerFirstWhite);
    EXPECT_EQ(game.turnSide(), white);
    expectLook(game, black);  // the match commands all start in the black look
    game.view.runFor(delay::handOff);
    expectLook(game, white);
    EXPECT_EQ(game.view.stepsDue(), 0);
    EXPECT_TRUE(game.view.allPointers(Pointer::UpArrow));
    EXPECT_TRUE(game.view.menu(Menu::StopMatch));

    game.click('e', 3);
    ASSERT_TRUE(game.view.step());
    EXPECT_TRUE(game.view.allPointers(Pointer::UpArrow)) << "the human's own move";
    EXPECT_TRUE(game.view.menu(Menu::StopMatch));
    while (game.view.flipDue())
        ASSERT_TRUE(game.view.step());
    EXPECT_EQ(game.cell('e', 3), white);
    EXPECT_EQ(game.cell('e', 4), white);
    const Cells afterHuman = game.board();

    ASSERT_TRUE(game.view.step());  // the controller hands black to the owner
    expectLook(game, black);
    EXPECT_TRUE(game.view.computerDue());
    EXPECT_TRUE(game.view.allPointers(Pointer::Hourglass));
    EXPECT_FALSE(game.view.menu(Menu::StopMatch));

    game.settle();
    // The owner has placed one black piece and white is to move again.
    int placed = 0;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            if (afterHuman(r, c) == empty && game.board()(r, c) != empty) {
                ++placed;
                EXPECT_EQ(game.board()(r, c), black);
            }
        }
    }
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(game.turnSide(), white);
    expectLook(game, white);
    EXPECT_EQ(game.view.portrait, OwnerPortrait);
    EXPECT_TRUE(game.view.allPointers(Pointer::UpArrow));
    EXPECT_TRUE(game.view.menu(Menu::StopMatch));
    EXPECT_TRUE(picturesMatchBoard(game));
    expectCounts(game, game.board());
}

TEST(Controller, WholeMatchAgainstAComputer) {
    for (const Command item : {Command::OwnerFirstBlack, Command::DogFirstWhite}) {
        SCOPED_TRACE(name(item));
        Game game;
        game.view.afterTick = [&game] {
            game.checkInvariants();
            expectSituation(game);
        };
        choose(game, item);
        game.settle();
        const int humanSide = item == Command::OwnerFirstBlack ? black : white;
        int moves = 0;
        while (game.state().phase != Phase::Editing) {
            ASSERT_EQ(game.turnSide(), humanSide);
            ASSERT_EQ(game.view.stepsDue(), 0);
            const std::vector<int> legal = legalSquares(game.board(), humanSide);
            ASSERT_FALSE(legal.empty());
            game.click(legal.front());
            game.settle();
            EXPECT_TRUE(picturesMatchBoard(game));
            ASSERT_LT(++moves, 64);
        }
        EXPECT_EQ(game.message(), resultText(countPieces(game.board())));
        expectCounts(game, game.board());
        expectEditMode(game);
    }
}

}  // namespace
}  // namespace rumona::test
