// The turn controller: whole matches from the first tick to the result, passes, and the
// hand-offs between humans and computers.
#include <gtest/gtest.h>

#include <string>

#include "game/playtest.h"
#include "support/perft.h"

namespace rumona::test {
namespace {

std::string_view resulttext(Counts counts) {
    if (counts.black == counts.white) return "勝敗！  同点！ ";
    return counts.black > counts.white ? "勝敗！  黒の勝ち！" : "勝敗！  白の勝ち！";
}

std::string_view passtext(int side) {
    return side == black ? "黒パス" : "白パス";
}

void expectcounts(const Game& game, const Cells& board) {
    const Counts counts = countpieces(board);
    EXPECT_EQ(game.view.text(Text::blackcount), std::to_string(counts.black));
    EXPECT_EQ(game.view.text(Text::whitecount), std::to_string(counts.white));
}

// What the window shows in a match, as far as it follows from who is to move and what runs.
void expectsituation(const Game& game) {
    const FakeView& v = game.view;
    const Match& s = game.state().match;
    if (game.state().phase == Phase::editing) return;
    for (const Menu m : {Menu::matches, Menu::resetboard, Menu::save, Menu::load}) {
        EXPECT_FALSE(v.menu(m)) << "menu " << static_cast<int>(m) << " at " << v.now;
    }
    const bool computer = s.playerof(s.turnside) != human;
    const bool animating = v.flipdue();
    if (v.computerdue() || (animating && computer)) {
        EXPECT_TRUE(v.allpointers(Pointer::hourglass)) << "at " << v.now;
        EXPECT_FALSE(v.menu(Menu::stopmatch)) << "at " << v.now;
    } else if (!computer && !v.controllerdue()) {
        EXPECT_TRUE(v.allpointers(Pointer::uparrow)) << "at " << v.now;
        EXPECT_TRUE(v.menu(Menu::stopmatch)) << "at " << v.now;
    }
}

TEST(Controller, WholeMatchBetweenTwoHumansByClicks) {
    for (const bool lastsquare : {false, true}) {
        SCOPED_TRACE(lastsquare ? "always the last legal square" : "always the first legal square");
        Game game;
        game.view.aftertick = [&game] {
            game.checkinvariants();
            expectsituation(game);
        };
        choose(game, Command::humans);
        game.settle();

        // The same moves replayed by the rules alone, to compare every position with.
        Cells reference = game.board();
        int side = black;
        int moves = 0;
        for (;;) {
            const std::vector<int> legal = legalsquares(reference, side);
            ASSERT_FALSE(legal.empty());
            ASSERT_EQ(game.turnside(), side) << "move " << moves;
            ASSERT_EQ(game.view.stepsdue(), 0);
            expectlook(game, side);
            const int move = lastsquare ? legal.back() : legal.front();
            const Square s = squarepos(move);
            playmove(reference, s.column, s.row, side);
            game.click(move);
            game.settle();
            ++moves;
            ASSERT_EQ(rowsof(game.board()), rowsof(reference)) << "after move " << moves;
            EXPECT_TRUE(picturesmatchboard(game));
            expectcounts(game, reference);

            const int other = opponent(side);
            if (!legalsquares(reference, other).empty()) {
                EXPECT_EQ(game.message(), "");
                side = other;
            } else if (!legalsquares(reference, side).empty()) {
                EXPECT_EQ(game.message(), passtext(other));
                EXPECT_EQ(game.message2(), "");
            } else {
                break;
            }
        }
        EXPECT_EQ(game.message(), resulttext(countpieces(reference)));
        expecteditmode(game);
        EXPECT_EQ(rowsof(game.board()), rowsof(reference)) << "the final position stays";
        expectcounts(game, reference);
        EXPECT_EQ(game.state().match.blackplayer, human);
        EXPECT_EQ(game.state().match.whiteplayer, human);

        // A match at once on the final position: one pass text, then the result again.
        choose(game, Command::humans);
        game.view.runfor(1);
        EXPECT_EQ(game.message(), passtext(black));
        EXPECT_EQ(game.turnside(), white);
        game.view.runfor(1);
        EXPECT_EQ(game.message(), resulttext(countpieces(reference)));
        expecteditmode(game);
        EXPECT_EQ(rowsof(game.board()), rowsof(reference));
    }
}

TEST(Controller, EmptyBoardGivesOnePassThenADraw) {
    Game game;
    // Cleared by edit clicks: a white square needs one, a black square two.
    for (const int square : {27, 36, 28, 28, 35, 35})
        game.click(square);
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(game.view.pictures[i], empty) << i;
    EXPECT_EQ(game.view.text(Text::blackcount), "0");
    EXPECT_EQ(game.view.text(Text::whitecount), "0");

    choose(game, Command::humans);
    expectlook(game, 0);
    game.view.runfor(1);
    EXPECT_EQ(game.message(), "黒パス");
    EXPECT_EQ(game.message2(), "");
    EXPECT_EQ(game.turnside(), white);
    EXPECT_EQ(game.state().match.passed, true);
    expectlook(game, white);
    EXPECT_TRUE(game.view.controllerdue()) << "the pass leaves one more tick";

    game.view.runfor(1);
    EXPECT_EQ(game.view.ticks, 2);
    EXPECT_EQ(game.message(), "勝敗！  同点！ ");
    expecteditmode(game);
    EXPECT_EQ(game.view.text(Text::blackcount), "0");
}

// Black's move leaves white without one; black moves again, and after that nobody can.
const Rows midpass{"12000000", "", "", "", "", "", "", "12000000"};

TEST(Controller, PassInTheMiddleOfAMatch) {
    struct Case {
        Command item;
        std::string_view afterplacing;  // a two-human match wipes the pass text
    };
    for (const Case c : {Case{Command::humans, ""}, Case{Command::ownerfirstblack, "白パス"}}) {
        SCOPED_TRACE(static_cast<int>(c.item));
        Game game;
        game.set(midpass);
        choose(game, c.item);
        game.settle();
        game.click('c', 1);
        // Placing tick, one turning tick, the finishing tick, then the controller for white.
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(game.view.step());
        EXPECT_EQ(game.message(), "白パス");
        EXPECT_EQ(game.message2(), "");
        EXPECT_EQ(game.turnside(), black);
        expectlook(game, black);
        EXPECT_TRUE(game.view.allpointers(Pointer::uparrow));
        EXPECT_TRUE(game.view.menu(Menu::stopmatch));
        EXPECT_TRUE(game.view.controllerdue());

        ASSERT_TRUE(game.view.step());
        EXPECT_EQ(game.view.stepsdue(), 0) << "black has a move and is handed it";
        EXPECT_EQ(game.state().match.passed, false);
        EXPECT_EQ(game.message(), "白パス");

        game.click('c', 8);
        ASSERT_TRUE(game.view.step());
        EXPECT_EQ(game.message(), c.afterplacing);
        game.settle();
        // White is announced once more; black then has no move either and the match ends.
        EXPECT_EQ(game.message(), "勝敗！  黒の勝ち！");
        EXPECT_EQ(game.view.text(Text::blackcount), "6");
        EXPECT_EQ(game.view.text(Text::whitecount), "0");
        expecteditmode(game);
    }
}

// Black has no move; white's only move takes the corner a1 and leaves black no piece.
const Rows blackcornered{"01222222", "", "", "", "", "", "", ""};

TEST(Controller, FirstSideWithoutAMovePasses) {
    // A human white answers after one more tick; a computer white is handed the move at once.
    for (const Command item : {Command::humans, Command::ownerfirstblack}) {
        SCOPED_TRACE(static_cast<int>(item));
        Game game;
        game.set(blackcornered);
        choose(game, item);
        game.view.runfor(1);
        EXPECT_EQ(game.message(), "黒パス");
        EXPECT_EQ(game.turnside(), white);
        expectlook(game, white);
        if (item == Command::humans) {
            EXPECT_TRUE(game.view.controllerdue());
            EXPECT_TRUE(game.view.allpointers(Pointer::uparrow));
            EXPECT_TRUE(game.view.menu(Menu::stopmatch));
            game.view.runfor(1);
            EXPECT_EQ(game.view.stepsdue(), 0);
            EXPECT_EQ(game.turnside(), white);
            game.click('a', 1);
            ASSERT_TRUE(game.view.step());
            EXPECT_EQ(game.message(), "") << "the placed piece wipes the pass text";
        } else {
            EXPECT_TRUE(game.view.computerdue());
            EXPECT_FALSE(game.view.controllerdue());
            EXPECT_TRUE(game.view.allpointers(Pointer::hourglass));
            EXPECT_FALSE(game.view.menu(Menu::stopmatch));
            ASSERT_TRUE(game.view.step());
            ASSERT_NE(game.message2(), "") << "the owner's corner comment has two lines";
        }
        // White's move ends the pass: black, now without a piece, is announced again, and the
        // pass text replaces whatever the lines held.
        for (int i = 0; i < 20 && game.message() != "黒パス"; ++i)
            ASSERT_TRUE(game.view.step());
        EXPECT_EQ(game.message(), "黒パス");
        EXPECT_EQ(game.message2(), "");
        EXPECT_EQ(game.turnside(), white);
        EXPECT_EQ(game.cell('a', 1), white);
        EXPECT_EQ(game.cell('b', 1), white);

        game.settle();
        EXPECT_EQ(game.message(), "勝敗！  白の勝ち！");
        EXPECT_EQ(game.view.text(Text::blackcount), "0");
        EXPECT_EQ(game.view.text(Text::whitecount), "8");
        expecteditmode(game);
    }
}

TEST(Controller, HumanPlaysWhiteAndMovesFirst) {
    Game game;
    choose(game, Command::ownerfirstwhite);
    EXPECT_EQ(game.turnside(), white);
    expectlook(game, black);  // the match commands all start in the black look
    game.view.runfor(1);
    expectlook(game, white);
    EXPECT_EQ(game.view.stepsdue(), 0);
    EXPECT_TRUE(game.view.allpointers(Pointer::uparrow));
    EXPECT_TRUE(game.view.menu(Menu::stopmatch));

    game.click('e', 3);
    ASSERT_TRUE(game.view.step());
    EXPECT_TRUE(game.view.allpointers(Pointer::uparrow)) << "the human's own move";
    EXPECT_TRUE(game.view.menu(Menu::stopmatch));
    while (game.view.flipdue())
        ASSERT_TRUE(game.view.step());
    EXPECT_EQ(game.cell('e', 3), white);
    EXPECT_EQ(game.cell('e', 4), white);
    const Cells afterhuman = game.board();

    ASSERT_TRUE(game.view.step());  // the controller hands black to the owner
    expectlook(game, black);
    EXPECT_TRUE(game.view.computerdue());
    EXPECT_TRUE(game.view.allpointers(Pointer::hourglass));
    EXPECT_FALSE(game.view.menu(Menu::stopmatch));

    game.settle();
    // The owner has placed one black piece and white is to move again.
    int placed = 0;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            if (afterhuman(r, c) == empty && game.board()(r, c) != empty) {
                ++placed;
                EXPECT_EQ(game.board()(r, c), black);
            }
        }
    }
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(game.turnside(), white);
    expectlook(game, white);
    EXPECT_EQ(game.view.portrait, ownerportrait);
    EXPECT_TRUE(game.view.allpointers(Pointer::uparrow));
    EXPECT_TRUE(game.view.menu(Menu::stopmatch));
    EXPECT_TRUE(picturesmatchboard(game));
    expectcounts(game, game.board());
}

TEST(Controller, WholeMatchAgainstAComputer) {
    for (const Command item : {Command::ownerfirstblack, Command::dogfirstwhite}) {
        SCOPED_TRACE(static_cast<int>(item));
        Game game;
        game.view.aftertick = [&game] {
            game.checkinvariants();
            expectsituation(game);
        };
        choose(game, item);
        game.settle();
        const int humanside = item == Command::ownerfirstblack ? black : white;
        int moves = 0;
        while (game.state().phase != Phase::editing) {
            ASSERT_EQ(game.turnside(), humanside);
            ASSERT_EQ(game.view.stepsdue(), 0);
            const std::vector<int> legal = legalsquares(game.board(), humanside);
            ASSERT_FALSE(legal.empty());
            game.click(legal.front());
            game.settle();
            EXPECT_TRUE(picturesmatchboard(game));
            ASSERT_LT(++moves, 64);
        }
        EXPECT_EQ(game.message(), resulttext(countpieces(game.board())));
        expectcounts(game, game.board());
        expecteditmode(game);
    }
}

}  // namespace
}  // namespace rumona::test
