// Mission mode through the fake window: the run's look, the seven boards, the judgement at the
// end of each mission, the way a run ends, and the robot's manners.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/texts.h"
#include "mission/missions.h"
#include "support/game.h"

namespace rumona::test {
namespace {

// Colours of the board and window while a run is on, and below them the pair the editor shows once
// the run has ended. They are written out here as literals, so the checks compare the window with
// fixed values and not with constants of the game.
constexpr Rgb missionboardcolour{255, 255, 0};
constexpr Rgb missionwindowcolour{0, 0, 0};
constexpr Rgb defaultboard{128, 128, 0};
constexpr Rgb defaultwindow{255, 255, 192};

// Background and text of the turn display: white on black while black is to move, and a grey and
// blue pair that goes with the word EDIT.
constexpr Rgb blackbackground{0, 0, 0};
constexpr Rgb blacktext{255, 255, 255};
constexpr Rgb editbackground{192, 192, 192};
constexpr Rgb edittext{0, 0, 128};

constexpr std::string_view completed = "ＡＬＬ ＭＩＳＳＩＯＮ ＣＯＭＰＬＥＴＥ。";
constexpr std::string_view completed2 = "あなたのリバースの腕はプロ級です。";
constexpr std::string_view failed = "ミッション失敗";

// What the window and the rules must show for one mission's opening board. The numbers are written
// by hand and not computed from the mission's rows, so they also check the rows themselves.
struct MissionBoard {
    std::string_view title;
    std::string_view objective;
    int blacks;
    int whites;
    // Square indexes in ascending order, eight to a row starting from a1 = 0, so 19 is d3 and 44
    // is e6. The order matters because the list is compared element by element with the result of
    // legalmoves.
    std::vector<int> blackmoves;
};

// Index n - 1 is mission n.
const std::array<MissionBoard, 7> boards{{
    {"ＭＩＳＳＩＯＮ １", "ワタシヲタオセ。", 2, 3, {19, 26, 37, 44}},
    {"ＭＩＳＳＩＯＮ ２", "コマ６４マイトレ。", 4, 20, {24, 31, 42, 45}},
    {"ＭＩＳＳＩＯＮ ３", "コマ１５マイイジョウトレ。", 2, 30, {19, 26, 37, 44}},
    {"ＭＩＳＳＩＯＮ ４", "ワタシヲタオセ。", 2, 6, {19, 26, 37, 44}},
    {"ＭＩＳＳＩＯＮ ５", "ワタシヲタオセ。", 1, 2, {19, 37}},
    {"ＭＩＳＳＩＯＮ ６", "シロヲスベテケセ。", 2, 2, {19, 26, 37, 44}},
    {"ＭＩＳＳＩＯＮ ７", "ワタシヲタオセ。", 2, 26, {19, 26, 37, 44}},
}};

// Missions count from 1. Mission 0 means that no run is on and has no entry here; passing it would
// index far outside the array, as nothing checks the range.
const MissionBoard& boardof(int mission) {
    return boards[static_cast<std::size_t>(mission - 1)];
}

// The position as the game's own table holds it, by the same numbering from 1 as boardof.
const Rows& missionrows(int mission) {
    return missions[static_cast<std::size_t>(mission - 1)].rows;
}

// Asks the rules about each square in index order, so the result is sorted and can be compared
// with a plain list. Whose turn it is plays no part: the side is the caller's choice.
std::vector<int> legalmoves(const Stage& stage, int side) {
    std::vector<int> moves;
    for (int i = 0; i < 64; ++i) {
        const Square s = squarepos(i);
        if (islegal(stage.snapshot().board, s.column, s.row, side)) moves.push_back(i);
    }
    return moves;
}

// Checks the position twice: the board in the state against the wanted rows, then each picture in
// the window against that board. A move that changes the state but leaves an old picture standing
// fails in the loop, with the square's number.
void expectshown(const Game& g, const Rows& rows) {
    EXPECT_EQ(rowsof(g.board()), rowsof(rows));
    for (int i = 0; i < 64; ++i) {
        const Square s = squarepos(i);
        // A picture's number equals the value of the piece on its square. The board takes the row
        // first, while islegal takes the column first.
        EXPECT_EQ(g.view.pictures[i], g.board()(s.row, s.column)) << "square " << i;
    }
}

// Everything that says a run is under way, whichever mission it is at.
void expectrunlook(const Game& g) {
    // The colours are the run's own, whatever design was chosen before it.
    EXPECT_EQ(g.view.boardcolour, missionboardcolour);
    EXPECT_EQ(g.view.windowcolour, missionwindowcolour);
    for (const Menu m : {Menu::designs, Menu::save, Menu::load, Menu::matches, Menu::resetboard}) {
        EXPECT_FALSE(g.view.menu(m)) << "menu " << static_cast<int>(m);
    }
    // The robot plays as the dog in the match state and differs from it in its portrait and in
    // what it says, so both values have to be checked.
    EXPECT_EQ(g.view.portrait, robotportrait);
    EXPECT_EQ(g.state().match.blackplayer, human);
    EXPECT_EQ(g.state().match.whiteplayer, dog);
}

// The turn display alone. It can be checked while ticks are still due, which expectblacktomove
// does not allow.
void expectblacklook(const Game& g) {
    EXPECT_EQ(g.turn(), "黒");
    EXPECT_EQ(g.view.turnbackground, blackbackground);
    EXPECT_EQ(g.view.turntext, blacktext);
}

// Black is to move on a mission board and the game waits for the click.
void expectblacktomove(const Game& g) {
    EXPECT_EQ(g.turnside(), black);
    EXPECT_EQ(g.state().match.passed, false);
    // With no step due, time passing changes nothing and only a click or a command moves the game
    // on. Call this after the game has settled, not straight after a board has been put up.
    EXPECT_EQ(g.view.stepsdue(), 0);
    EXPECT_TRUE(g.view.allpointers(Pointer::uparrow));
    EXPECT_TRUE(g.view.menu(Menu::stopmatch));
    expectblacklook(g);
}

// The window as the editor, after whatever ended the run.
void expectrunover(const Game& g) {
    // Mission 0 stands for no run. The messages are left to the caller, since a loss, a stop and a
    // completion each show their own.
    EXPECT_EQ(g.mission(), 0);
    EXPECT_EQ(g.state().phase, Phase::editing);
    EXPECT_EQ(g.state().match.passed, false);
    EXPECT_EQ(g.view.boardcolour, defaultboard);
    EXPECT_EQ(g.view.windowcolour, defaultwindow);
    for (const Menu m : {Menu::designs, Menu::save, Menu::load, Menu::matches, Menu::resetboard}) {
        EXPECT_TRUE(g.view.menu(m)) << "menu " << static_cast<int>(m);
    }
    EXPECT_FALSE(g.view.menu(Menu::stopmatch));
    EXPECT_EQ(g.turn(), "EDIT");
    EXPECT_EQ(g.view.turnbackground, editbackground);
    EXPECT_EQ(g.view.turntext, edittext);
    EXPECT_EQ(g.view.portrait, 0);
    EXPECT_TRUE(g.view.allpointers(Pointer::crosshair));
    EXPECT_EQ(g.view.hintsshown(), 0);
    EXPECT_EQ(g.view.stepsdue(), 0);
    EXPECT_EQ(g.state().phase, Phase::editing);
}

// Starts a run, wins its way to `mission` and sets a position of the test's choosing there,
// black to move.
void startat(Game& g, int mission, const Rows& rows) {
    // The position is set last, so that it replaces what the moves before it left on the board.
    // The controller's tick is still due on return: a test may step through it or let the game
    // settle.
    g.reachmission(mission);
    g.playexchange();
    g.set(rows);
}

// Delivers ticks until the judgement has changed the mission number.
void runtojudgement(Game& g, int mission) {
    // A win raises the mission number and a loss or a completion sets it to 0, so any change means
    // the judgement has fallen. Stopping on that very tick lets the caller see the window before
    // the next one. The bound keeps a game that never ends from hanging the test; the caller's own
    // checks then fail.
    for (int i = 0; i < 10'000 && g.mission() == mission; ++i) {
        if (!g.view.step()) break;
    }
}

// Looks at the window twice: straight after the command, when the board is already up but the
// controller has yet to run, and again once the game has settled and waits for black.
TEST(MissionCommand, OpensMissionOneAgainstTheRobot) {
    Game g;
    g.click('a', 1);  // an edited board, which the run replaces
    g.command(Command::missions);

    expectrunlook(g);
    EXPECT_TRUE(g.view.menu(Menu::stopmatch));
    EXPECT_EQ(g.mission(), 1);
    EXPECT_EQ(g.turnside(), black);
    EXPECT_EQ(g.state().match.passed, false);
    EXPECT_TRUE(g.view.allpointers(Pointer::uparrow));
    expectblacklook(g);
    EXPECT_EQ(g.message(), "ＭＩＳＳＩＯＮ １");
    EXPECT_EQ(g.message2(), "ワタシヲタオセ。");
    expectshown(g, missionrows(1));
    EXPECT_EQ(g.view.text(Text::blackcount), "2");
    EXPECT_EQ(g.view.text(Text::whitecount), "3");
    // One controller tick is still to come, so expectblacktomove would fail here on its count of
    // due steps.
    EXPECT_TRUE(g.view.controllerdue());
    EXPECT_EQ(g.view.delay, 1);

    g.settle();
    expectblacktomove(g);
    expectrunlook(g);
    EXPECT_EQ(g.message(), "ＭＩＳＳＩＯＮ １");
}

// Takes a new game to each mission in turn. The position is compared with the game's table, the
// counts, banner and moves with the literals above, so a slip in either source shows up.
TEST(MissionBoards, CountsBannerAndBlacksMovesOfEveryBoard) {
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(testing::Message() << "mission " << n);
        Game g;
        g.reachmission(n);

        const MissionBoard& b = boardof(n);
        expectshown(g, missionrows(n));
        EXPECT_EQ(g.view.text(Text::blackcount), std::to_string(b.blacks));
        EXPECT_EQ(g.view.text(Text::whitecount), std::to_string(b.whites));
        EXPECT_EQ(g.message(), b.title);
        EXPECT_EQ(g.message2(), b.objective);
        EXPECT_EQ(legalmoves(g.stage, black), b.blackmoves);

        g.settle();
        expectblacktomove(g);
    }
}

// Each mission's test at its boundary. Either black plays one last move, or neither side can
// move: then black passes, the robot finds nothing, and the controller judges.
struct JudgementCase {
    // Becomes part of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* name;
    int mission;
    Rows rows;
    int lastmove;  // black's last move, or nosquare
    // Chooses which ending the test expects: the next board or the completion if true, the editor
    // with the failure message if false.
    bool won;
};

// GoogleTest finds this by the argument's type and prints the case's name instead of its raw
// bytes. It has to stay in the same namespace as the type.
void PrintTo(const JudgementCase& c, std::ostream* os) {
    *os << c.name;
}

class MissionJudgement : public ::testing::TestWithParam<JudgementCase> {};

// Sets the position, plays the last move if there is one, and runs just to the judging tick.
// Letting the game settle instead would run past that tick, and the state it leaves behind on a
// won mission could not be seen.
TEST_P(MissionJudgement, DecidesTheRun) {
    const JudgementCase& c = GetParam();
    Game g;
    startat(g, c.mission, c.rows);
    // The game must settle first, so that the controller has handed black the turn before the
    // click. The check that black has exactly one legal square proves that the position really is
    // one move from its end.
    if (c.lastmove != nosquare) {
        g.settle();
        ASSERT_EQ(legalmoves(g.stage, black), std::vector<int>{c.lastmove});
        g.click(c.lastmove);
    }
    runtojudgement(g, c.mission);

    // The final board is compared with the starting rows, which holds because the losing cases
    // have no last move. A losing case with one would need its own final position here.
    if (!c.won) {
        EXPECT_EQ(g.message(), failed);
        EXPECT_EQ(g.message2(), edithint);
        expectrunover(g);
        expectshown(g, c.rows);  // the lost position stays for the editor
    } else if (c.mission == 7) {
        EXPECT_EQ(g.message(), completed);
        EXPECT_EQ(g.message2(), completed2);
        expectrunover(g);
    } else {
        // The judging tick itself puts up the next board and leaves the controller running.
        const MissionBoard& next = boardof(c.mission + 1);
        // There is a next mission here, as mission 7 was dealt with in the branch above.
        const Rows& nextrows = missionrows(c.mission + 1);
        EXPECT_EQ(g.mission(), c.mission + 1);
        expectshown(g, nextrows);
        EXPECT_EQ(g.view.text(Text::blackcount), std::to_string(next.blacks));
        EXPECT_EQ(g.view.text(Text::whitecount), std::to_string(next.whites));
        EXPECT_EQ(g.message(), next.title);
        EXPECT_EQ(g.message2(), next.objective);
        EXPECT_EQ(g.turnside(), black);
        // The pass that ended the mission is still noted on the judging tick. The controller's
        // next tick clears it, which expectblacktomove checks below.
        EXPECT_EQ(g.state().match.passed, true);
        expectblacklook(g);
        EXPECT_TRUE(g.view.controllerdue());
        EXPECT_EQ(g.view.stepsdue(), 1);
        expectrunlook(g);

        ASSERT_TRUE(g.view.step());
        expectblacktomove(g);
        expectrunlook(g);
        EXPECT_EQ(g.message(), next.title);
        expectshown(g, nextrows);
    }
}

// Two lone pieces far apart: nobody can move.
constexpr Rows onebyone{"10000000", "00000000", "00000000", "00000000",
                        "00000000", "00000000", "00000000", "00000002"};
// Black a1 and c1 against white h8: black leads 2 to 1 and still no piece can be turned, so the
// game is judged as it stands.
constexpr Rows twobyone{"10100000", "00000000", "00000000", "00000000",
                        "00000000", "00000000", "00000000", "00000002"};

// Each mission is tried on both sides of its limit. A 1 to 1 draw loses where black must be ahead.
// In mission 2, black a1 turns b1 and makes 64, while 63 with an empty square loses although no
// white is left. In mission 3, 8 + 7 = 15 black pieces win against 49 white ones and 8 + 6 = 14
// lose. In mission 6, black f4 turns e4, the last white piece, while a lead of 5 to 1 still loses.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, MissionJudgement,
    ::testing::Values(JudgementCase{"One_BlackAhead", 1, twobyone, nosquare, true},
                      JudgementCase{"One_Draw", 1, onebyone, nosquare, false},
                      JudgementCase{"Two_BoardFilledBlack",
                                    2,
                                    {"02111111", "11111111", "11111111", "11111111", "11111111",
                                     "11111111", "11111111", "11111111"},
                                    sq('a', 1),
                                    true},
                      JudgementCase{"Two_SixtyThreeAndAnEmptySquare",
                                    2,
                                    {"01111111", "11111111", "11111111", "11111111", "11111111",
                                     "11111111", "11111111", "11111111"},
                                    nosquare,
                                    false},
                      JudgementCase{"Three_Fifteen",
                                    3,
                                    {"11111111", "11111112", "22222222", "22222222", "22222222",
                                     "22222222", "22222222", "22222222"},
                                    nosquare,
                                    true},
                      JudgementCase{"Three_Fourteen",
                                    3,
                                    {"11111111", "11111122", "22222222", "22222222", "22222222",
                                     "22222222", "22222222", "22222222"},
                                    nosquare,
                                    false},
                      JudgementCase{"Four_BlackAhead", 4, twobyone, nosquare, true},
                      JudgementCase{"Four_Draw", 4, onebyone, nosquare, false},
                      JudgementCase{"Five_BlackAhead", 5, twobyone, nosquare, true},
                      JudgementCase{"Five_Draw", 5, onebyone, nosquare, false},
                      // The last white piece turns, and with it neither side has a move.
                      JudgementCase{"Six_LastWhiteFlipped",
                                    6,
                                    {"00000000", "00000000", "00000000", "00012000", "00000000",
                                     "00000000", "00000000", "00000000"},
                                    sq('f', 4),
                                    true},
                      JudgementCase{"Six_OneWhiteLeft",
                                    6,
                                    {"11111000", "00000000", "00000000", "00000000", "00000000",
                                     "00000000", "00000000", "00000002"},
                                    nosquare,
                                    false},
                      JudgementCase{"Seven_BlackAhead", 7, twobyone, nosquare, true},
                      JudgementCase{"Seven_Draw", 7, onebyone, nosquare, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Adds to the judgement cases that the board of a completed run stays in place with its counts,
// and that the editor takes clicks on it again.
TEST(MissionRun, CompletionLeavesTheLastPositionInTheEditor) {
    Game g;
    startat(g, 7, twobyone);
    g.settle();
    EXPECT_EQ(g.message(), completed);
    EXPECT_EQ(g.message2(), completed2);
    expectrunover(g);
    expectshown(g, twobyone);
    EXPECT_EQ(g.view.text(Text::blackcount), "2");
    EXPECT_EQ(g.view.text(Text::whitecount), "1");

    // The editor is open again, and the next run starts over.
    g.click('d', 4);
    // d4 was empty in the final position, so the piece can only come from this click.
    EXPECT_EQ(g.cell('d', 4), black);
    g.command(Command::missions);
    EXPECT_EQ(g.mission(), 1);
    EXPECT_EQ(g.message(), "ＭＩＳＳＩＯＮ １");
}

// The run is lost in mission 4 by a draw. The next one must open on mission 1 with its own board,
// not resume at the mission that was lost.
TEST(MissionRun, AFreshRunAfterALossStartsAtMissionOne) {
    Game g;
    startat(g, 4, onebyone);
    g.settle();
    ASSERT_EQ(g.message(), failed);
    g.command(Command::missions);
    EXPECT_EQ(g.mission(), 1);
    expectshown(g, missionrows(1));
    EXPECT_EQ(g.message(), "ＭＩＳＳＩＯＮ １");
    EXPECT_EQ(g.message2(), "ワタシヲタオセ。");
    expectrunlook(g);
}

// A stop while black is to move ends the run with its own message, not the one for a failed
// mission, and does not keep the mission reached.
TEST(MissionRun, StopEndsTheRun) {
    Game g;
    g.reachmission(3);
    g.settle();
    ASSERT_TRUE(g.view.menu(Menu::stopmatch));
    g.command(Command::stopmatch);
    EXPECT_EQ(g.message(), "試合を中止しました。");
    EXPECT_EQ(g.message2(), edithint);
    expectrunover(g);

    g.command(Command::missions);
    EXPECT_EQ(g.mission(), 1);
    EXPECT_EQ(g.message(), "ＭＩＳＳＩＯＮ １");
}

// Each way out of a run must set the default colours, not bring back the design chosen before it.
TEST(MissionRun, EndsInTheDefaultColoursAfterADesign) {
    enum class End { lost, stopped, completed };
    for (const End end : {End::lost, End::stopped, End::completed}) {
        SCOPED_TRACE(testing::Message() << "ending " << static_cast<int>(end));
        Game g;
        g.command(Command::design, 3);  // 緑色
        // Design 3 differs from both the defaults and the run's colours, so the checks after the
        // switch can tell a reset from a restored design.
        ASSERT_EQ(g.view.boardcolour, (Rgb{0, 128, 0}));
        ASSERT_EQ(g.view.windowcolour, (Rgb{128, 128, 128}));
        g.command(Command::missions);
        EXPECT_EQ(g.view.boardcolour, missionboardcolour);
        EXPECT_EQ(g.view.windowcolour, missionwindowcolour);
        switch (end) {
            case End::lost:
                // The 1 to 1 draw replaces the board of mission 1, which black can only win by
                // being ahead.
                g.set(onebyone);
                g.settle();
                EXPECT_EQ(g.message(), failed);
                break;
            case End::stopped:
                g.settle();
                g.command(Command::stopmatch);
                break;
            case End::completed:
                g.reachmission(7);
                g.set(twobyone);
                g.settle();
                EXPECT_EQ(g.message(), completed);
                break;
        }
        EXPECT_EQ(g.view.boardcolour, defaultboard);
        EXPECT_EQ(g.view.windowcolour, defaultwindow);
        EXPECT_TRUE(g.view.menu(Menu::designs));
        EXPECT_EQ(g.mission(), 0);
    }
}

// The robot keeps its own portrait and speaks only the banner, whatever its turn brings. Black
// passes first, so the pass line stands in the message until the robot's turn replaces it.
struct RobotCase {
    // A position in which black has no move, so the robot's turn comes after a single pass.
    const char* name;
    Rows rows;
    int robotmove;  // nosquare: the robot has no move either
};

void PrintTo(const RobotCase& c, std::ostream* os) {
    *os << c.name;
}

class MissionRobot : public ::testing::TestWithParam<RobotCase> {};

// Steps through black's pass and the robot's turn one tick at a time, then follows the rest of the
// mission to its end.
TEST_P(MissionRobot, KeepsItsPortraitAndShowsTheBanner) {
    const RobotCase& c = GetParam();
    static constexpr std::array<std::string_view, 5> doglines{
        "「ワフ、ワフ！」", "「クーン。」", "「ワンワン！」", "「キャン、キャン！」",
        "「バフ、バフ。」"};
    Game g;
    startat(g, 6, c.rows);
    // Without this the first step would leave black to move, and the pass expected next would not
    // come.
    ASSERT_TRUE(legalmoves(g.stage, black).empty());

    ASSERT_TRUE(g.view.step());  // the controller: black passes, the robot is to move
    ASSERT_EQ(g.message(), "黒パス");
    ASSERT_TRUE(g.view.computerdue());

    ASSERT_TRUE(g.view.step());  // the robot's turn
    EXPECT_EQ(g.message(), "ＭＩＳＳＩＯＮ ６");
    EXPECT_EQ(g.message2(), "シロヲスベテケセ。");
    EXPECT_EQ(g.view.portrait, robotportrait);
    // With no move for either side the controller runs next and judges. Otherwise the turning of
    // the pieces comes first, and the move in the state must be the one square open to white.
    if (c.robotmove == nosquare) {
        EXPECT_TRUE(g.view.controllerdue());
    } else {
        EXPECT_TRUE(g.view.flipdue());
        EXPECT_EQ(squareindex(g.state().move.column, g.state().move.row), c.robotmove);
    }

    // And so on to the end of the mission, without a dog line or the dog's face in between.
    for (int i = 0; i < 1000 && g.state().phase != Phase::editing && g.view.step(); ++i) {
        for (const std::string_view line : doglines)
            EXPECT_NE(g.message(), line);
        // The step just taken may have ended the run, and the editor shows portrait 0 instead of
        // the robot.
        if (g.state().phase != Phase::editing) {
            EXPECT_EQ(g.view.portrait, robotportrait);
        }
    }
    // White pieces remain in each of the three cases, so mission 6 is lost and the run ends in the
    // editor, not on another board.
    EXPECT_EQ(g.state().phase, Phase::editing);
}

// In the first case white a1 turns b1 against c1; in the second white b1 turns c1 against d1. Both
// leave the board without a black piece. In the third the robot has to pass as well.
INSTANTIATE_TEST_SUITE_P(Turns, MissionRobot,
                         ::testing::Values(
                             // White's only move takes the corner a1.
                             RobotCase{"CornerMove",
                                       {"01222222", "00000000", "00000000", "00000000", "00000000",
                                        "00000000", "00000000", "00000000"},
                                       0},
                             // White's only move is b1, beside the corner.
                             RobotCase{"OtherMove",
                                       {"00122222", "00000000", "00000000", "00000000", "00000000",
                                        "00000000", "00000000", "00000000"},
                                       1},
                             RobotCase{"NoMove", onebyone, nosquare}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rumona::test
