// The page allocates nothing during play either: the game behind the page's own view, whose
// script calls (web/library.h) are C++ stand-ins here, runs a watched match and a human's turns
// without a block from the heap once it has started.
#include <gtest/gtest.h>

#include "allocation/count.h"
#include "allocation/pagescript.h"
#include "board/board.h"
#include "game/stage.h"
#include "web/pageview.h"

namespace rumona::test {
namespace {

// The game as the page holds it, started; every step it schedules is run at once, as the
// page's timer would run it, until it waits for a click or the match is over.
struct PageGame {
    web::PageView view;
    web::PageClock clock;
    Stage stage{view, clock};

    PageGame() {
        pageScript() = {};
        stage.startup();
    }
    bool settle() {
        for (int step = 0; step < 100000; ++step) {
            if (!pageScript().due) return true;
            pageScript().due = false;
            stage.proceed();
        }
        return false;
    }
    Phase phase() const { return stage.snapshot().phase; }
};

int firstLegal(const Stage& stage) {
    const Squares legal = legalMoves(stage.snapshot().board, stage.snapshot().match.turnSide);
    for (int i = 0; i < 64; ++i) {
        if (contains(legal, i)) return i;
    }
    return -1;
}

TEST(PageAllocation, NoneDuringAWatchedMatch) {
    PageGame game;
    // Every move said, as the spectator key asks: the most the page is told.
    game.stage.toggleEveryMove();
    game.stage.command(Command::DogVsOwner);
    const PageScript started = pageScript();
    const long before = allocationCount();
    ASSERT_TRUE(game.settle());
    EXPECT_EQ(allocationCount() - before, 0);
    EXPECT_EQ(game.phase(), Phase::Editing);
    // The match was drawn and said on the way: pieces, texts, pointers and announcements.
    const PageScript& seen = pageScript();
    EXPECT_GT(seen.pictures - started.pictures, 60);
    EXPECT_GT(seen.texts - started.texts, 60);
    EXPECT_GT(seen.pointers - started.pointers, 64);
    EXPECT_GT(seen.announced - started.announced, 20);
    EXPECT_GT(seen.textBytes, started.textBytes);
}

// A human's turns against the owner: a refused square shows the hints and says where to play,
// a move turns pieces over, the keys for the ear answer, and the owner answers each move.
TEST(PageAllocation, NoneDuringAHumansTurns) {
    PageGame game;
    game.stage.command(Command::OwnerFirstBlack);
    ASSERT_TRUE(game.settle());
    ASSERT_EQ(game.phase(), Phase::HumanToMove);
    const PageScript started = pageScript();
    const long before = allocationCount();
    for (int move = 0; move < 6 && game.phase() == Phase::HumanToMove; ++move) {
        game.stage.squareClicked(0);  // a1 cannot be played this early
        game.stage.askStatus();
        game.stage.askLegalSquares();
        game.stage.askBoard();
        game.stage.askRow(4);
        game.stage.askColumn(4);
        game.stage.askLastMove();
        game.stage.askHistory();
        game.stage.squareClicked(firstLegal(game.stage));
        ASSERT_TRUE(game.settle());
    }
    EXPECT_EQ(allocationCount() - before, 0);
    const PageScript& seen = pageScript();
    EXPECT_GE(seen.hintsShown - started.hintsShown, 6 * 2);
    EXPECT_GE(seen.announced - started.announced, 6 * 8);
    EXPECT_GT(seen.pictures - started.pictures, 6 * 4);
}

}  // namespace
}  // namespace rumona::test
