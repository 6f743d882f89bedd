// Mission mode through the fake window: the run's look, the seven boards, the judgement at the
// end of each mission, the way a run ends, and the robot's manners.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ai/texts.h"
#include "game/designs.h"
#include "game/texts.h"
#include "mission/missions.h"
#include "support/startedgame.h"
#include "support/turncolours.h"
#include "view/texts.h"

namespace rumona::test {
namespace {

// The colours come from the game's table, which designs_test holds to what a user sees.
constexpr Rgb missionBoardColour = designOf(missionDesign).board;
constexpr Rgb missionWindowColour = designOf(missionDesign).window;
constexpr Rgb defaultBoard = designOf(defaultDesign).board;
constexpr Rgb defaultWindow = designOf(defaultDesign).window;

constexpr std::string_view completed = allMissionsComplete;
constexpr std::string_view completed2 = allMissionsVerdict;
constexpr std::string_view failed = missionFailed;

struct MissionBoard {
    std::string_view title;
    std::string_view objective;
    int blacks;
    int whites;
    std::vector<int> blackMoves;
};

// Index n - 1 is mission n. The boards themselves come from the game's table (missionRows); the
// counts and black's first moves are an outside yardstick, worked out from the boards by hand,
// so that a wrong row in mission/missions.h shows here.
const std::array<MissionBoard, missionCount> boards{{
    {"ＭＩＳＳＩＯＮ １", missions[0].objective, 2, 3, {19, 26, 37, 44}},
    {"ＭＩＳＳＩＯＮ ２", missions[1].objective, 4, 20, {24, 31, 42, 45}},
    {"ＭＩＳＳＩＯＮ ３", missions[2].objective, 2, 30, {19, 26, 37, 44}},
    {"ＭＩＳＳＩＯＮ ４", missions[0].objective, 2, 6, {19, 26, 37, 44}},
    {"ＭＩＳＳＩＯＮ ５", missions[0].objective, 1, 2, {19, 37}},
    {"ＭＩＳＳＩＯＮ ６", missions[5].objective, 2, 2, {19, 26, 37, 44}},
    {"ＭＩＳＳＩＯＮ ７", missions[0].objective, 2, 26, {19, 26, 37, 44}},
}};

const MissionBoard& boardOf(int mission) {
    return boards[static_cast<std::size_t>(mission - 1)];
}

const Rows& missionRows(int mission) {
    return missions[static_cast<std::size_t>(mission - 1)].rows;
}

std::vector<int> legalMoves(const Stage& stage, int side) {
    std::vector<int> moves;
    for (int i = 0; i < 64; ++i) {
        const Square s = squarePos(i);
        if (isLegal(stage.snapshot().board, s.column, s.row, side)) moves.push_back(i);
    }
    return moves;
}

void expectShown(const Game& g, const Rows& rows) {
    EXPECT_EQ(rowsOf(g.board()), rowsOf(rows));
    for (int i = 0; i < 64; ++i) {
        const Square s = squarePos(i);
        EXPECT_EQ(g.view.pictures[i], g.board()(s.row, s.column)) << "square " << i;
    }
}

// Everything that says a run is under way, whichever mission it is at.
void expectRunLook(const Game& g) {
    EXPECT_EQ(g.view.boardColour, missionBoardColour);
    EXPECT_EQ(g.view.windowColour, missionWindowColour);
    for (const Menu m : {Menu::Designs, Menu::Save, Menu::Load, Menu::Matches, Menu::ResetBoard}) {
        EXPECT_FALSE(g.view.menu(m)) << "menu " << name(m);
    }
    EXPECT_EQ(g.view.portrait, RobotPortrait);
    EXPECT_EQ(g.state().match.blackPlayer, Human);
    EXPECT_EQ(g.state().match.whitePlayer, Dog);
}

void expectBlackLook(const Game& g) {
    EXPECT_EQ(g.turn(), blackTurn.text);
    EXPECT_EQ(g.view.turnBackground, blackTurnColours.background);
    EXPECT_EQ(g.view.turnText, blackTurnColours.text);
}

// Black is to move on a mission board and the game waits for the click.
void expectBlackToMove(const Game& g) {
    EXPECT_EQ(g.turnSide(), black);
    EXPECT_EQ(g.state().match.passed, false);
    EXPECT_EQ(g.view.stepsDue(), 0);
    EXPECT_TRUE(g.view.allPointers(Pointer::UpArrow));
    EXPECT_TRUE(g.view.menu(Menu::StopMatch));
    expectBlackLook(g);
}

// The window as the editor, after whatever ended the run.
void expectRunOver(const Game& g) {
    EXPECT_EQ(g.mission(), 0);
    EXPECT_EQ(g.state().phase, Phase::Editing);
    EXPECT_EQ(g.state().match.passed, false);
    EXPECT_EQ(g.view.boardColour, defaultBoard);
    EXPECT_EQ(g.view.windowColour, defaultWindow);
    for (const Menu m : {Menu::Designs, Menu::Save, Menu::Load, Menu::Matches, Menu::ResetBoard}) {
        EXPECT_TRUE(g.view.menu(m)) << "menu " << name(m);
    }
    EXPECT_FALSE(g.view.menu(Menu::StopMatch));
    EXPECT_EQ(g.turn(), "EDIT");
    EXPECT_EQ(g.view.turnBackground, editTurnColours.background);
    EXPECT_EQ(g.view.turnText, editTurnColours.text);
    EXPECT_EQ(g.view.portrait, 0);
    EXPECT_TRUE(g.view.allPointers(Pointer::Crosshair));
    EXPECT_EQ(g.view.hintsShown(), 0);
    EXPECT_EQ(g.view.stepsDue(), 0);
    EXPECT_EQ(g.state().phase, Phase::Editing);
}

// Starts a run, wins its way to `mission` and sets a position of the test's choosing there,
// black to move.
void startAt(Game& g, int mission, const Rows& rows) {
    g.reachMission(mission);
    g.playExchange();
    g.set(rows);
}

// Delivers ticks until the judgement has changed the mission number.
void runToJudgement(Game& g, int mission) {
    for (int i = 0; i < 10'000 && g.mission() == mission; ++i) {
        if (!g.view.step()) break;
    }
}

TEST(MissionCommand, OpensMissionOneAgainstTheRobot) {
    Game g;
    g.click('a', 1);  // an edited board, which the run replaces
    g.command(Command::Missions);

    expectRunLook(g);
    EXPECT_TRUE(g.view.menu(Menu::StopMatch));
    EXPECT_EQ(g.mission(), 1);
    EXPECT_EQ(g.turnSide(), black);
    EXPECT_EQ(g.state().match.passed, false);
    EXPECT_TRUE(g.view.allPointers(Pointer::UpArrow));
    expectBlackLook(g);
    EXPECT_EQ(g.message(), "ＭＩＳＳＩＯＮ １");
    EXPECT_EQ(g.message2(), missions[0].objective);
    expectShown(g, missionRows(1));
    EXPECT_EQ(g.view.text(Text::BlackCount), "2");
    EXPECT_EQ(g.view.text(Text::WhiteCount), "3");
    EXPECT_TRUE(g.view.controllerDue());
    EXPECT_EQ(g.view.delay, delay::handOff);

    g.settle();
    expectBlackToMove(g);
    expectRunLook(g);
    EXPECT_EQ(g.message(), "ＭＩＳＳＩＯＮ １");
}

TEST(MissionBoards, CountsBannerAndBlacksMovesOfEveryBoard) {
    for (int n = 1; n <= missionCount; ++n) {
        SCOPED_TRACE(testing::Message() << "mission " << n);
        Game g;
        g.reachMission(n);

        const MissionBoard& b = boardOf(n);
        expectShown(g, missionRows(n));
        EXPECT_EQ(g.view.text(Text::BlackCount), std::to_string(b.blacks));
        EXPECT_EQ(g.view.text(Text::WhiteCount), std::to_string(b.whites));
        EXPECT_EQ(g.message(), b.title);
        EXPECT_EQ(g.message2(), b.objective);
        EXPECT_EQ(legalMoves(g.stage, black), b.blackMoves);

        g.settle();
        expectBlackToMove(g);
    }
}

// Each mission's test at its boundary. Either black plays one last move, or neither side can
// move: then black passes, the robot finds nothing, and the controller judges.
struct JudgementCase {
    const char* name;
    int mission;
    Rows rows;
    int lastMove;  // black's last move, or noSquare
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

TEST_P(MissionJudgement, DecidesTheRun) {
    const JudgementCase& c = GetParam();
    Game g;
    startAt(g, c.mission, c.rows);
    if (c.lastMove != noSquare) {
        g.settle();
        ASSERT_EQ(legalMoves(g.stage, black), std::vector<int>{c.lastMove});
        g.click(c.lastMove);
    }
    runToJudgement(g, c.mission);

    if (!c.won) {
        EXPECT_EQ(g.message(), failed);
        EXPECT_EQ(g.message2(), editHint);
        expectRunOver(g);
        expectShown(g, c.rows);  // the lost position stays for the editor
    } else if (c.mission == missionCount) {
        EXPECT_EQ(g.message(), completed);
        EXPECT_EQ(g.message2(), completed2);
        expectRunOver(g);
    } else {
        // The judging tick itself puts up the next board and leaves the controller running.
        const MissionBoard& next = boardOf(c.mission + 1);
        const Rows& nextRows = missionRows(c.mission + 1);
        EXPECT_EQ(g.mission(), c.mission + 1);
        expectShown(g, nextRows);
        EXPECT_EQ(g.view.text(Text::BlackCount), std::to_string(next.blacks));
        EXPECT_EQ(g.view.text(Text::WhiteCount), std::to_string(next.whites));
        EXPECT_EQ(g.message(), next.title);
        EXPECT_EQ(g.message2(), next.objective);
        EXPECT_EQ(g.turnSide(), black);
        EXPECT_EQ(g.state().match.passed, true);
        expectBlackLook(g);
        EXPECT_TRUE(g.view.controllerDue());
        EXPECT_EQ(g.view.stepsDue(), 1);
        expectRunLook(g);

        ASSERT_TRUE(g.view.step());
        expectBlackToMove(g);
        expectRunLook(g);
        EXPECT_EQ(g.message(), next.title);
        expectShown(g, nextRows);
    }
}

// Two lone pieces far apart: nobody can move.
constexpr Rows oneByOne{"10000000", "00000000", "00000000", "00000000",
                        "00000000", "00000000", "00000000", "00000002"};
constexpr Rows twoByOne{"10100000", "00000000", "00000000", "00000000",
                        "00000000", "00000000", "00000000", "00000002"};

INSTANTIATE_TEST_SUITE_P(
    Boundaries, MissionJudgement,
    ::testing::Values(JudgementCase{"One_BlackAhead", 1, twoByOne, noSquare, true},
                      JudgementCase{"One_Draw", 1, oneByOne, noSquare, false},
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
                                    noSquare,
                                    false},
                      JudgementCase{"Three_Fifteen",
                                    3,
                                    {"11111111", "11111112", "22222222", "22222222", "22222222",
                                     "22222222", "22222222", "22222222"},
                                    noSquare,
                                    true},
                      JudgementCase{"Three_Fourteen",
                                    3,
                                    {"11111111", "11111122", "22222222", "22222222", "22222222",
                                     "22222222", "22222222", "22222222"},
                                    noSquare,
                                    false},
                      JudgementCase{"Four_BlackAhead", 4, twoByOne, noSquare, true},
                      JudgementCase{"Four_Draw", 4, oneByOne, noSquare, false},
                      JudgementCase{"Five_BlackAhead", 5, twoByOne, noSquare, true},
                      JudgementCase{"Five_Draw", 5, oneByOne, noSquare, false},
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
                                    noSquare,
                                    false},
                      JudgementCase{"Seven_BlackAhead", 7, twoByOne, noSquare, true},
                      JudgementCase{"Seven_Draw", 7, oneByOne, noSquare, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MissionRun, CompletionLeavesTheLastPositionInTheEditor) {
    Game g;
    startAt(g, 7, twoByOne);
    g.settle();
    EXPECT_EQ(g.message(), completed);
    EXPECT_EQ(g.message2(), completed2);
    expectRunOver(g);
    expectShown(g, twoByOne);
    EXPECT_EQ(g.view.text(Text::BlackCount), "2");
    EXPECT_EQ(g.view.text(Text::WhiteCount), "1");

    // The editor is open again, and the next run starts over.
    g.click('d', 4);
    EXPECT_EQ(g.cell('d', 4), black);
    g.command(Command::Missions);
    EXPECT_EQ(g.mission(), 1);
    EXPECT_EQ(g.message(), "ＭＩＳＳＩＯＮ １");
}

TEST(MissionRun, AFreshRunAfterALossStartsAtMissionOne) {
    Game g;
    startAt(g, 4, oneByOne);
    g.settle();
    ASSERT_EQ(g.message(), failed);
    g.command(Command::Missions);
    EXPECT_EQ(g.mission(), 1);
    expectShown(g, missionRows(1));
    EXPECT_EQ(g.message(), "ＭＩＳＳＩＯＮ １");
    EXPECT_EQ(g.message2(), missions[0].objective);
    expectRunLook(g);
}

TEST(MissionRun, StopEndsTheRun) {
    Game g;
    g.reachMission(3);
    g.settle();
    ASSERT_TRUE(g.view.menu(Menu::StopMatch));
    g.command(Command::StopMatch);
    EXPECT_EQ(g.message(), matchStopped);
    EXPECT_EQ(g.message2(), editHint);
    expectRunOver(g);

    g.command(Command::Missions);
    EXPECT_EQ(g.mission(), 1);
    EXPECT_EQ(g.message(), "ＭＩＳＳＩＯＮ １");
}

TEST(MissionRun, EndsInTheDefaultColoursAfterADesign) {
    enum class End { Lost, Stopped, Completed };
    for (const End end : {End::Lost, End::Stopped, End::Completed}) {
        SCOPED_TRACE(testing::Message() << "ending " << static_cast<int>(end));
        Game g;
        g.command(Command::Design, 3);  // 緑色
        ASSERT_EQ(g.view.boardColour, designOf(3).board);
        ASSERT_EQ(g.view.windowColour, designOf(3).window);
        g.command(Command::Missions);
        EXPECT_EQ(g.view.boardColour, missionBoardColour);
        EXPECT_EQ(g.view.windowColour, missionWindowColour);
        switch (end) {
            case End::Lost:
                g.set(oneByOne);
                g.settle();
                EXPECT_EQ(g.message(), failed);
                break;
            case End::Stopped:
                g.settle();
                g.command(Command::StopMatch);
                break;
            case End::Completed:
                g.reachMission(7);
                g.set(twoByOne);
                g.settle();
                EXPECT_EQ(g.message(), completed);
                break;
        }
        EXPECT_EQ(g.view.boardColour, defaultBoard);
        EXPECT_EQ(g.view.windowColour, defaultWindow);
        EXPECT_TRUE(g.view.menu(Menu::Designs));
        EXPECT_EQ(g.mission(), 0);
    }
}

// The robot keeps its own portrait and speaks only the banner, whatever its turn brings. Black
// passes first, so the pass line stands in the message until the robot's turn replaces it.
struct RobotCase {
    const char* name;
    Rows rows;
    int robotMove;  // noSquare: the robot has no move either
};

void PrintTo(const RobotCase& c, std::ostream* os) {
    *os << c.name;
}

class MissionRobot : public ::testing::TestWithParam<RobotCase> {};

TEST_P(MissionRobot, KeepsItsPortraitAndShowsTheBanner) {
    const RobotCase& c = GetParam();
    static constexpr std::array<std::string_view, 5> dogLines{dogCorner, dogRisk, dogBarkHigh,
                                                              dogBarkMiddle, dogBarkLow};
    Game g;
    startAt(g, 6, c.rows);
    ASSERT_TRUE(legalMoves(g.stage, black).empty());

    ASSERT_TRUE(g.view.step());  // the controller: black passes, the robot is to move
    ASSERT_EQ(g.message(), blackPasses);
    ASSERT_TRUE(g.view.computerDue());

    ASSERT_TRUE(g.view.step());  // the robot's turn
    EXPECT_EQ(g.message(), "ＭＩＳＳＩＯＮ ６");
    EXPECT_EQ(g.message2(), missions[5].objective);
    EXPECT_EQ(g.view.portrait, RobotPortrait);
    if (c.robotMove == noSquare) {
        EXPECT_TRUE(g.view.controllerDue());
    } else {
        EXPECT_TRUE(g.view.flipDue());
        EXPECT_EQ(squareIndex(g.state().move.column, g.state().move.row), c.robotMove);
    }

    // And so on to the end of the mission, without a dog line or the dog's face in between.
    for (int i = 0; i < 1000 && g.state().phase != Phase::Editing && g.view.step(); ++i) {
        for (const std::string_view line : dogLines)
            EXPECT_NE(g.message(), line);
        if (g.state().phase != Phase::Editing) {
            EXPECT_EQ(g.view.portrait, RobotPortrait);
        }
    }
    EXPECT_EQ(g.state().phase, Phase::Editing);
}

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
                             RobotCase{"NoMove", oneByOne, noSquare}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rumona::test
