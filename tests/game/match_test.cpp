// The match commands, the end of a match and the stop command, as the window shows them.
#include <gtest/gtest.h>

#include <functional>

#include "game/playtest.h"

namespace rumona::test {
namespace {

// One row of the match-command table: the command to send, then what must hold as soon as it is
// sent, namely who plays each colour, the side to move and the portrait. The name also ends the
// generated test's name, so it must be unique and hold only letters, digits and underscores.
struct CommandCase {
    const char* name;
    Command item;
    Player blackplayer;
    Player whiteplayer;
    int firstside;
    int portrait;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure,
    // where it would otherwise dump the struct's bytes.
    friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }
};

// True for the two commands that leave no human in the match. The tests expect such matches to
// wait 300 ms before a computer's move instead of 1 ms, and to keep the stop command disabled
// throughout.
bool spectator(Command item) {
    return item == Command::dogvsowner || item == Command::ownervsdog;
}

class MatchCommand : public ::testing::TestWithParam<CommandCase> {};

// Checks three moments in turn: right after the command, after the controller's first tick, and,
// if a computer moves first, just before and at the tick that starts its move.
TEST_P(MatchCommand, StartsTheMatchAndHandsOverAtTheFirstTick) {
    const CommandCase& c = GetParam();
    Game game;
    game.command(Command::design, 3);  // a design of the user's own, which a match keeps
    const Rgb board = game.view.boardcolour;
    choose(game, c.item);

    EXPECT_EQ(game.state().match.blackplayer, c.blackplayer);
    EXPECT_EQ(game.state().match.whiteplayer, c.whiteplayer);
    EXPECT_EQ(game.turnside(), c.firstside);
    EXPECT_EQ(game.view.portrait, c.portrait);
    for (const Menu m : {Menu::matches, Menu::resetboard, Menu::save, Menu::load}) {
        EXPECT_FALSE(game.view.menu(m)) << "menu " << static_cast<int>(m);
    }
    EXPECT_EQ(game.view.menu(Menu::stopmatch), !spectator(c.item));
    EXPECT_TRUE(game.view.menu(Menu::designs));
    EXPECT_EQ(game.view.boardcolour, board);
    EXPECT_EQ(game.message(), "");
    EXPECT_EQ(game.message2(), "");
    // The turn display lags behind turnside() until the first tick. A humans' match still shows
    // EDIT here, and the other matches show black even where white begins, as in ownerfirstwhite;
    // the same check after the tick expects c.firstside.
    expectlook(game, c.item == Command::humans ? 0 : black);
    EXPECT_TRUE(game.view.allpointers(Pointer::uparrow));
    EXPECT_EQ(game.view.stepsdue(), 1);
    EXPECT_TRUE(game.view.controllerdue());
    EXPECT_EQ(rowsof(game.board()), rowsof(startrows));
    EXPECT_EQ(game.view.text(Text::blackcount), "2");
    EXPECT_EQ(game.state().match.passed, false);

    // The first controller tick, 1 ms later.
    game.view.runfor(1);
    EXPECT_EQ(game.view.ticks, 1);
    expectlook(game, c.firstside);
    EXPECT_EQ(game.turnside(), c.firstside);
    // Depends on who holds the side that begins, not on whether a computer takes part.
    // ownersecondwhite has the owner on black and black first, so this is true; ownerfirstwhite
    // has the owner on black but white first, so it is false.
    const bool computer = game.state().match.playerof(c.firstside) != human;
    EXPECT_FALSE(game.view.controllerdue());
    EXPECT_EQ(game.view.computerdue(), computer);
    EXPECT_TRUE(game.view.allpointers(computer ? Pointer::hourglass : Pointer::uparrow));
    EXPECT_EQ(game.view.menu(Menu::stopmatch), !computer);
    if (!computer) return;

    // The computer answers one interval after the hand-off, with its move's animation.
    const int wait = spectator(c.item) ? 300 : 1;
    EXPECT_EQ(game.view.delay, wait);
    // Stops 1 ms short of the wait, after 299 ms for spectators or 0 ms otherwise, to prove that
    // the tick does not come early. The next millisecond must bring it, which is 301 ms or 2 ms
    // after the command.
    game.view.runfor(wait - 1);
    EXPECT_EQ(game.view.ticks, 1);
    game.view.runfor(1);
    EXPECT_EQ(game.view.ticks, 2);
    EXPECT_FALSE(game.view.computerdue());
    EXPECT_TRUE(game.view.flipdue());
    EXPECT_TRUE(game.view.allpointers(Pointer::hourglass));
    EXPECT_FALSE(game.view.menu(Menu::stopmatch));
}

// In the commands with one human, first or second and the colour describe the human:
// ownersecondblack puts the human on black and the owner on white, with white to begin. Matches
// between the two computers start with black and show the dog's portrait.
INSTANTIATE_TEST_SUITE_P(
    Match, MatchCommand,
    ::testing::Values(
        CommandCase{"humans", Command::humans, human, human, black, smileportrait},
        CommandCase{"ownerfirstblack", Command::ownerfirstblack, human, owner, black,
                    ownerportrait},
        CommandCase{"ownersecondwhite", Command::ownersecondwhite, owner, human, black,
                    ownerportrait},
        CommandCase{"ownerfirstwhite", Command::ownerfirstwhite, owner, human, white,
                    ownerportrait},
        CommandCase{"ownersecondblack", Command::ownersecondblack, human, owner, white,
                    ownerportrait},
        CommandCase{"dogfirstblack", Command::dogfirstblack, human, dog, black, dogportrait},
        CommandCase{"dogsecondwhite", Command::dogsecondwhite, dog, human, black, dogportrait},
        CommandCase{"dogfirstwhite", Command::dogfirstwhite, dog, human, white, dogportrait},
        CommandCase{"dogsecondblack", Command::dogsecondblack, human, dog, white, dogportrait},
        CommandCase{"dogvsowner", Command::dogvsowner, dog, owner, black, dogportrait},
        CommandCase{"ownervsdog", Command::ownervsdog, owner, dog, black, dogportrait}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Match, SpectatorMatchRunsToItsResultWithoutAStop) {
    for (const Command item : {Command::dogvsowner, Command::ownervsdog}) {
        SCOPED_TRACE(static_cast<int>(item));
        Game game;
        bool stoppable = false;
        // Runs after every tick, so it sees states that are gone once settle() returns. It leaves
        // early in the editing phase because the tick that ends the match has already put the
        // crosshair back, and the hourglass check would fail there.
        game.view.aftertick = [&] {
            game.checkinvariants();
            if (game.state().phase == Phase::editing) return;
            // Latches, so a stop command enabled for a single tick still fails the test after the
            // match.
            stoppable = stoppable || game.view.menu(Menu::stopmatch);
            EXPECT_TRUE(game.view.allpointers(Pointer::hourglass)) << "at " << game.view.now;
            if (game.view.computerdue()) {
                EXPECT_EQ(game.view.delay, 300) << "at " << game.view.now;
            }
        };
        choose(game, item);
        EXPECT_FALSE(game.view.menu(Menu::stopmatch));
        game.settle();
        EXPECT_FALSE(stoppable);
        const Counts counts = countpieces(game.board());
        // The start position has four pieces, so a larger total shows that moves were really made.
        EXPECT_GT(counts.black + counts.white, 4);
        EXPECT_EQ(game.message(), counts.black == counts.white  ? "勝敗！  同点！ "
                                  : counts.black > counts.white ? "勝敗！  黒の勝ち！"
                                                                : "勝敗！  白の勝ち！");
        expecteditmode(game);  // the computer's wait is back to 1 ms

        // So the next computer answers at once: controller at 1 ms, its move at 2 ms.
        game.view.aftertick = [&game] { game.checkinvariants(); };
        // A match starts from the board as it stands, so the finished board is reset to give the
        // computer a move.
        game.command(Command::resetboard);
        choose(game, Command::ownersecondwhite);
        game.view.runfor(2);
        EXPECT_TRUE(game.view.flipdue());
    }
}

// A moment at which to stop a match: the rows are put on the board first, then setup starts the
// match and brings it to that moment.
struct StopCase {
    const char* name;
    Rows rows;
    std::function<void(Game&)> setup;  // runs after the humans' match, or the match it chooses
    std::string_view nextfirsttick;    // message after the first tick of the next match
    friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
};

class Stop : public ::testing::TestWithParam<StopCase> {};

// Stops the match, lets a long time pass to catch any leftover tick, then starts another match on
// the same board to catch leftover state.
TEST_P(Stop, ReturnsToEditModeWithNothingLeftRunning) {
    const StopCase& c = GetParam();
    Game game;
    game.set(c.rows);
    c.setup(game);
    // A failed ASSERT inside setup or choose() only returns from that function, so the test has to
    // look for the failure itself before going on.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_NE(game.state().phase, Phase::editing);
    // A copy taken before the stop, so the later comparisons show that stopping neither finishes a
    // half-made move nor takes it back.
    const Cells board = game.board();

    choose(game, Command::stopmatch);
    EXPECT_EQ(game.message(), "試合を中止しました。");
    expecteditmode(game);
    EXPECT_EQ(rowsof(game.board()), rowsof(board)) << "pieces placed so far stay";
    // Matters most in MidAnimation, where a piece is stopped edge-on: its picture must be brought
    // into line with its cell.
    EXPECT_TRUE(picturesmatchboard(game));
    const Counts counts = countpieces(game.board());
    EXPECT_EQ(game.view.text(Text::blackcount), std::to_string(counts.black))
        << "counts as on the board";
    EXPECT_EQ(game.view.text(Text::whitecount), std::to_string(counts.white));
    const std::int64_t ticks = game.view.ticks;
    // A minute of the game's simulated time, far beyond the longest wait of 300 ms that these
    // tests expect, so a tick still scheduled would show up in the count.
    game.view.runfor(60'000);
    EXPECT_EQ(game.view.ticks, ticks) << "a tick came after the stop";
    EXPECT_EQ(rowsof(game.board()), rowsof(board));

    // A new match on the same board plays from its start.
    choose(game, Command::humans);
    game.view.runfor(1);
    EXPECT_EQ(game.message(), c.nextfirsttick);
    game.settle();
    ASSERT_NE(game.state().phase, Phase::editing) << "the next match ended: " << game.message();
    const std::vector<int> legal = legalsquares(game.board(), game.turnside());
    ASSERT_FALSE(legal.empty());
    game.click(legal.front());
    // Exactly one tick. The piece must be down after it, with turnside() still naming the side
    // that played it.
    ASSERT_TRUE(game.view.step());
    const Square s = squarepos(legal.front());
    EXPECT_EQ(game.board()(s.row, s.column), game.turnside()) << "a placing tick first";
}

INSTANTIATE_TEST_SUITE_P(
    Match, Stop,
    ::testing::Values(
        StopCase{"BeforeTheFirstTick", startrows, [](Game& g) { choose(g, Command::humans); }, ""},
        StopCase{"HumanToMoveWithHints", startrows,
                 [](Game& g) {
                     choose(g, Command::humans);
                     g.settle();
                     // a1 captures nothing, so the click brings up hints for black's four legal
                     // squares, c4, d3, e6 and f5.
                     g.click('a', 1);
                     ASSERT_EQ(g.view.hintsshown(), 4);
                 },
                 ""},
        StopCase{"HumanToMoveAgainstTheDog", startrows,
                 [](Game& g) {
                     choose(g, Command::dogfirstblack);
                     g.settle();
                 },
                 ""},
        // Two of the three pieces turned, the second still edge-on.
        StopCase{"MidAnimation",
                 {"00000000", "00010000", "00020000", "12200000"},
                 [](Game& g) {
                     choose(g, Command::humans);
                     g.settle();
                     // Black on d4 captures d3 against d2, and c4 and b4 against a4, which makes
                     // three pieces to turn.
                     g.click('d', 4);
                     for (int i = 0; i < 3; ++i)
                         ASSERT_TRUE(g.view.step());
                     // Picture 3 over a cell that is already black: the board runs ahead of the
                     // picture during a turn. d3 is still white and must stay so after the stop.
                     ASSERT_EQ(g.view.pictures[sq('b', 4)], 3);
                     ASSERT_EQ(g.cell('b', 4), black);
                     ASSERT_EQ(g.cell('d', 3), white);
                 },
                 ""},
        // The controller's extra tick is still due: the pass must not reach the next match.
        StopCase{"RightAfterAPass", blackstuck,
                 [](Game& g) {
                     choose(g, Command::humans);
                     // One millisecond rather than settle(), which would also run the controller's
                     // pending tick and lose the moment under test. The next match meets the same
                     // stuck board, so it reports a pass of its own on its first tick.
                     g.view.runfor(1);
                     ASSERT_EQ(g.message(), "黒パス");
                     ASSERT_TRUE(g.view.controllerdue());
                 },
                 "黒パス"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rumona::test

namespace rumona::test {
namespace {

// Whoever sends a command that the menus show disabled, as a caller that skips the menus would,
// the game does nothing with it: the menus are not the only guard.
struct Unoffered {
    const char* name;
    std::function<void(Game&)> setup;
    Command item;
    // The number sent with the command, such as the slot for save and load or the design for
    // design; 0 in the other rows.
    int index;
};

class DisabledCommand : public ::testing::TestWithParam<Unoffered> {};

// Sends the command straight to the game, since choose() would fail on the disabled menu. The
// snapshot covers the schedule too, so a command that merely moved the next tick would be noticed.
TEST_P(DisabledCommand, DoesNothing) {
    const Unoffered& c = GetParam();
    Game game;
    c.setup(game);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const Seen before = Seen::of(game);
    // Counted separately because Seen holds no announcements; a refusal must be silent as well.
    const std::int64_t said = game.view.announcements;
    game.command(c.item, c.index);
    EXPECT_EQ(Seen::of(game), before) << differences(Seen::of(game), before);
    EXPECT_EQ(game.view.announcements, said);
}

void humanstomove(Game& game) {
    choose(game, Command::humans);
    game.settle();
}
// Takes a single step, because settle() would play the dog's move and go on to the human's turn,
// where stopping is allowed.
void computerthinking(Game& game) {
    choose(game, Command::dogsecondwhite);  // the dog on black moves first
    ASSERT_TRUE(game.view.step());
    ASSERT_TRUE(game.view.computerdue());
}
// Design is tried in this state and not in an ordinary match, where the designs menu stays
// enabled.
void missionrun(Game& game) {
    game.command(Command::missions);
    game.settle();
}
// Sends no command, so no match is running when the stop command arrives.
void editing(Game& game) {
    game.settle();
}

INSTANTIATE_TEST_SUITE_P(
    Matches, DisabledCommand,
    ::testing::Values(Unoffered{"MissionsMidMatch", humanstomove, Command::missions, 0},
                      Unoffered{"AnotherMatchMidMatch", humanstomove, Command::ownerfirstblack, 0},
                      Unoffered{"ResetMidMatch", humanstomove, Command::resetboard, 0},
                      Unoffered{"SaveMidMatch", humanstomove, Command::save, 1},
                      Unoffered{"LoadMidMatch", humanstomove, Command::load, 1},
                      Unoffered{"StopWhileTheComputerThinks", computerthinking, Command::stopmatch,
                                0},
                      Unoffered{"DesignInAMissionRun", missionrun, Command::design, 3},
                      Unoffered{"AMatchInAMissionRun", missionrun, Command::humans, 0},
                      Unoffered{"StopWhileEditing", editing, Command::stopmatch, 0}),
    [](const ::testing::TestParamInfo<Unoffered>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rumona::test
