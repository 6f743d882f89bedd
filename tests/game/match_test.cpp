// The match commands, the end of a match and the stop command, as the window shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "game/playtest.h"
#include "game/texts.h"

namespace rumona::test {
namespace {

struct CommandCase {
    Command item;
    Player blackPlayer;
    Player whitePlayer;
    int firstSide;
    int portrait;
    friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << name(c.item); }
};

bool spectator(Command item) {
    return item == Command::DogVsOwner || item == Command::OwnerVsDog;
}

class MatchCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(MatchCommand, StartsTheMatchAndHandsOverAtTheFirstTick) {
    const CommandCase& c = GetParam();
    Game game;
    game.command(Command::Design, 3);  // a design of the user's own, which a match keeps
    const Rgb board = game.view.boardColour;
    choose(game, c.item);

    EXPECT_EQ(game.state().match.blackPlayer, c.blackPlayer);
    EXPECT_EQ(game.state().match.whitePlayer, c.whitePlayer);
    EXPECT_EQ(game.turnSide(), c.firstSide);
    EXPECT_EQ(game.view.portrait, c.portrait);
    for (const Menu m : {Menu::Matches, Menu::ResetBoard, Menu::Save, Menu::Load}) {
        EXPECT_FALSE(game.view.menu(m)) << "menu " << name(m);
    }
    EXPECT_EQ(game.view.menu(Menu::StopMatch), !spectator(c.item));
    EXPECT_TRUE(game.view.menu(Menu::Designs));
    EXPECT_EQ(game.view.boardColour, board);
    EXPECT_EQ(game.message(), "");
    EXPECT_EQ(game.message2(), "");
    expectLook(game, c.item == Command::Humans ? 0 : black);
    EXPECT_TRUE(game.view.allPointers(Pointer::UpArrow));
    EXPECT_EQ(game.view.stepsDue(), 1);
    EXPECT_TRUE(game.view.controllerDue());
    EXPECT_EQ(rowsOf(game.board()), rowsOf(startRows));
    EXPECT_EQ(game.view.text(Text::BlackCount), "2");
    EXPECT_EQ(game.state().match.passed, false);

    // The first controller tick, 1 ms later.
    game.view.runFor(delay::handOff);
    EXPECT_EQ(game.view.ticks, 1);
    expectLook(game, c.firstSide);
    EXPECT_EQ(game.turnSide(), c.firstSide);
    const bool computer = game.state().match.playerOf(c.firstSide) != Human;
    EXPECT_FALSE(game.view.controllerDue());
    EXPECT_EQ(game.view.computerDue(), computer);
    EXPECT_TRUE(game.view.allPointers(computer ? Pointer::Hourglass : Pointer::UpArrow));
    EXPECT_EQ(game.view.menu(Menu::StopMatch), !computer);
    if (!computer) return;

    // The computer answers one interval after the hand-off, with its move's animation.
    const int wait = spectator(c.item) ? delay::spectatorMove : delay::handOff;
    EXPECT_EQ(game.view.delay, wait);
    game.view.runFor(wait - 1);
    EXPECT_EQ(game.view.ticks, 1);
    game.view.runFor(delay::handOff);
    EXPECT_EQ(game.view.ticks, 2);
    EXPECT_FALSE(game.view.computerDue());
    EXPECT_TRUE(game.view.flipDue());
    EXPECT_TRUE(game.view.allPointers(Pointer::Hourglass));
    EXPECT_FALSE(game.view.menu(Menu::StopMatch));
}

// An outside yardstick: who plays each side of each match, who moves first and whose portrait
// shows, as the match menu promises them, written out again on purpose; the next test holds the
// game's own table (game/matches.h) to it row by row.
const std::array<CommandCase, 11> promisedMatches{
    {CommandCase{Command::Humans, Human, Human, black, SmilePortrait},
     CommandCase{Command::OwnerFirstBlack, Human, Owner, black, OwnerPortrait},
     CommandCase{Command::OwnerSecondWhite, Owner, Human, black, OwnerPortrait},
     CommandCase{Command::OwnerFirstWhite, Owner, Human, white, OwnerPortrait},
     CommandCase{Command::OwnerSecondBlack, Human, Owner, white, OwnerPortrait},
     CommandCase{Command::DogFirstBlack, Human, Dog, black, DogPortrait},
     CommandCase{Command::DogSecondWhite, Dog, Human, black, DogPortrait},
     CommandCase{Command::DogFirstWhite, Dog, Human, white, DogPortrait},
     CommandCase{Command::DogSecondBlack, Human, Dog, white, DogPortrait},
     CommandCase{Command::DogVsOwner, Dog, Owner, black, DogPortrait},
     CommandCase{Command::OwnerVsDog, Owner, Dog, black, DogPortrait}}};

INSTANTIATE_TEST_SUITE_P(Match, MatchCommand, ::testing::ValuesIn(promisedMatches),
                         [](const auto& info) { return std::string(name(info.param.item)); });

// Every row of the game's table is a match the menu promises, as it promises it, and no promised
// match is missing from the table.
TEST(Match, TheTableHoldsThePromisedMatches) {
    for (const MatchRow& row : matchRows) {
        const auto promised =
            std::find_if(promisedMatches.begin(), promisedMatches.end(),
                         [&](const CommandCase& c) { return c.item == row.item; });
        ASSERT_NE(promised, promisedMatches.end()) << name(row.item) << " is promised nowhere";
        EXPECT_EQ(row.blackPlayer, promised->blackPlayer) << name(promised->item);
        EXPECT_EQ(row.whitePlayer, promised->whitePlayer) << name(promised->item);
        EXPECT_EQ(row.firstSide, promised->firstSide) << name(promised->item);
        EXPECT_EQ(row.portrait, promised->portrait) << name(promised->item);
    }
    for (const CommandCase& c : promisedMatches)
        EXPECT_NE(matchRow(c.item), nullptr) << name(c.item) << " is not in the table";
}

TEST(Match, SpectatorMatchRunsToItsResultWithoutAStop) {
    for (const Command item : {Command::DogVsOwner, Command::OwnerVsDog}) {
        SCOPED_TRACE(name(item));
        Game game;
        bool stoppable = false;
        game.view.afterTick = [&] {
            game.checkInvariants();
            if (game.state().phase == Phase::Editing) return;
            stoppable = stoppable || game.view.menu(Menu::StopMatch);
            EXPECT_TRUE(game.view.allPointers(Pointer::Hourglass)) << "at " << game.view.now;
            if (game.view.computerDue()) {
                EXPECT_EQ(game.view.delay, delay::spectatorMove) << "at " << game.view.now;
            }
        };
        choose(game, item);
        EXPECT_FALSE(game.view.menu(Menu::StopMatch));
        game.settle();
        EXPECT_FALSE(stoppable);
        const Counts counts = countPieces(game.board());
        EXPECT_GT(counts.black + counts.white, 4);
        EXPECT_EQ(game.message(), counts.black == counts.white  ? resultDraw
                                  : counts.black > counts.white ? resultBlackWins
                                                                : resultWhiteWins);
        expectEditMode(game);  // the computer's wait is back to 1 ms

        // So the next computer answers at once: controller at 1 ms, its move at 2 ms.
        game.view.afterTick = [&game] { game.checkInvariants(); };
        game.command(Command::ResetBoard);
        choose(game, Command::OwnerSecondWhite);
        game.view.runFor(2 * delay::handOff);
        EXPECT_TRUE(game.view.flipDue());
    }
}

struct StopCase {
    const char* name;
    Rows rows;
    std::function<void(Game&)> setup;  // runs after the humans' match, or the match it chooses
    std::string_view nextFirstTick;    // message after the first tick of the next match
    friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
};

class Stop : public ::testing::TestWithParam<StopCase> {};

TEST_P(Stop, ReturnsToEditModeWithNothingLeftRunning) {
    const StopCase& c = GetParam();
    Game game;
    game.set(c.rows);
    c.setup(game);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_NE(game.state().phase, Phase::Editing);
    const Cells board = game.board();

    choose(game, Command::StopMatch);
    EXPECT_EQ(game.message(), matchStopped);
    expectEditMode(game);
    EXPECT_EQ(rowsOf(game.board()), rowsOf(board)) << "pieces placed so far stay";
    EXPECT_TRUE(picturesMatchBoard(game));
    const Counts counts = countPieces(game.board());
    EXPECT_EQ(game.view.text(Text::BlackCount), std::to_string(counts.black))
        << "counts as on the board";
    EXPECT_EQ(game.view.text(Text::WhiteCount), std::to_string(counts.white));
    const std::int64_t ticks = game.view.ticks;
    game.view.runFor(60'000);
    EXPECT_EQ(game.view.ticks, ticks) << "a tick came after the stop";
    EXPECT_EQ(rowsOf(game.board()), rowsOf(board));

    // A new match on the same board plays from its start.
    choose(game, Command::Humans);
    game.view.runFor(delay::handOff);
    EXPECT_EQ(game.message(), c.nextFirstTick);
    game.settle();
    ASSERT_NE(game.state().phase, Phase::Editing) << "the next match ended: " << game.message();
    const std::vector<int> legal = legalSquares(game.board(), game.turnSide());
    ASSERT_FALSE(legal.empty());
    game.click(legal.front());
    ASSERT_TRUE(game.view.step());
    const Square s = squarePos(legal.front());
    EXPECT_EQ(game.board()(s.row, s.column), game.turnSide()) << "a placing tick first";
}

INSTANTIATE_TEST_SUITE_P(
    Match, Stop,
    ::testing::Values(
        StopCase{"BeforeTheFirstTick", startRows, [](Game& g) { choose(g, Command::Humans); }, ""},
        StopCase{"HumanToMoveWithHints", startRows,
                 [](Game& g) {
                     choose(g, Command::Humans);
                     g.settle();
                     g.click('a', 1);
                     ASSERT_EQ(g.view.hintsShown(), 4);
                 },
                 ""},
        StopCase{"HumanToMoveAgainstTheDog", startRows,
                 [](Game& g) {
                     choose(g, Command::DogFirstBlack);
                     g.settle();
                 },
                 ""},
        // Two of the three pieces turned, the second still edge-on.
        StopCase{"MidAnimation",
                 {"00000000", "00010000", "00020000", "12200000"},
                 [](Game& g) {
                     choose(g, Command::Humans);
                     g.settle();
                     g.click('d', 4);
                     for (int i = 0; i < 3; ++i)
                         ASSERT_TRUE(g.view.step());
                     ASSERT_EQ(g.view.pictures[sq('b', 4)], 3);
                     ASSERT_EQ(g.cell('b', 4), black);
                     ASSERT_EQ(g.cell('d', 3), white);
                 },
                 ""},
        // The controller's extra tick is still due: the pass must not reach the next match.
        StopCase{"RightAfterAPass", blackStuck,
                 [](Game& g) {
                     choose(g, Command::Humans);
                     g.view.runFor(delay::handOff);
                     ASSERT_EQ(g.message(), blackPasses);
                     ASSERT_TRUE(g.view.controllerDue());
                 },
                 blackPasses}),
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

void humansToMove(Game& game) {
    choose(game, Command::Humans);
    game.settle();
}
void computerThinking(Game& game) {
    choose(game, Command::DogSecondWhite);  // the dog on black moves first
    ASSERT_TRUE(game.view.step());
    ASSERT_TRUE(game.view.computerDue());
}
void missionRun(Game& game) {
    game.command(Command::Missions);
    game.settle();
}
void editing(Game& game) {
    game.settle();
}

INSTANTIATE_TEST_SUITE_P(
    Matches, DisabledCommand,
    ::testing::Values(Unoffered{"MissionsMidMatch", humansToMove, Command::Missions, 0},
                      Unoffered{"AnotherMatchMidMatch", humansToMove, Command::OwnerFirstBlack, 0},
                      Unoffered{"ResetMidMatch", humansToMove, Command::ResetBoard, 0},
                      Unoffered{"SaveMidMatch", humansToMove, Command::Save, 1},
                      Unoffered{"LoadMidMatch", humansToMove, Command::Load, 1},
                      Unoffered{"StopWhileTheComputerThinks", computerThinking, Command::StopMatch,
                                0},
                      Unoffered{"DesignInAMissionRun", missionRun, Command::Design, 3},
                      Unoffered{"AMatchInAMissionRun", missionRun, Command::Humans, 0},
                      Unoffered{"StopWhileEditing", editing, Command::StopMatch, 0}),
    [](const ::testing::TestParamInfo<Unoffered>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rumona::test
