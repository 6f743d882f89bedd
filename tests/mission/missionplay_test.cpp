// Missions played as a user plays them: click after click from the mission's own board against
// the robot, to the judgement. The clicks (missionplays.h) were found by missionsearch.cpp,
// which plays the rules as the computer players' yardstick writes them, not through this game;
// so each sequence reaches its judgement here only if the game's robot, turn controller and
// animation follow the rules move for move.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "game/designs.h"
#include "game/texts.h"
#include "mission/missionclock.h"
#include "mission/missionplays.h"
#include "mission/missions.h"
#include "support/startedgame.h"
#include "support/turncolours.h"
#include "view/texts.h"

namespace rumona::test {

void PrintTo(const MissionPlay& play, std::ostream* os) {
    *os << "mission " << play.mission << " at digit " << play.digit;
}

namespace {

// The colours come from the game's table, which designs_test holds to what a user sees.
constexpr Rgb missionBoardColour = designOf(missionDesign).board;
constexpr Rgb missionWindowColour = designOf(missionDesign).window;
constexpr Rgb defaultBoard = designOf(defaultDesign).board;
constexpr Rgb defaultWindow = designOf(defaultDesign).window;

struct Banner {
    std::string_view title;
    std::string_view objective;
};

constexpr std::array<Banner, missionCount> banners{{
    {"ＭＩＳＳＩＯＮ １", missions[0].objective},
    {"ＭＩＳＳＩＯＮ ２", missions[1].objective},
    {"ＭＩＳＳＩＯＮ ３", missions[2].objective},
    {"ＭＩＳＳＩＯＮ ４", missions[0].objective},
    {"ＭＩＳＳＩＯＮ ５", missions[0].objective},
    {"ＭＩＳＳＩＯＮ ６", missions[5].objective},
    {"ＭＩＳＳＩＯＮ ７", missions[0].objective},
}};

// Black to move in mission `n` of a run, waiting for the click.
void expectBlackToMove(const Game& g, int n) {
    EXPECT_EQ(g.mission(), n);
    EXPECT_EQ(g.turnSide(), black);
    EXPECT_EQ(g.view.stepsDue(), 0);
    EXPECT_TRUE(g.view.allPointers(Pointer::UpArrow));
    EXPECT_TRUE(g.view.menu(Menu::StopMatch));
    EXPECT_EQ(g.turn(), blackTurn.text);
    EXPECT_EQ(g.view.turnBackground, blackTurnColours.background);
    EXPECT_EQ(g.view.turnText, blackTurnColours.text);
    EXPECT_EQ(g.view.boardColour, missionBoardColour);
    EXPECT_EQ(g.view.windowColour, missionWindowColour);
    EXPECT_EQ(g.view.portrait, RobotPortrait);
    for (const Menu m : {Menu::Designs, Menu::Save, Menu::Load, Menu::Matches, Menu::ResetBoard}) {
        EXPECT_FALSE(g.view.menu(m)) << "menu " << name(m);
    }
}

// The window back in the editor after the run, on the default colours.
void expectRunOver(const Game& g, std::string_view message, std::string_view message2) {
    EXPECT_EQ(g.message(), message);
    EXPECT_EQ(g.message2(), message2);
    EXPECT_EQ(g.mission(), 0);
    EXPECT_EQ(g.state().phase, Phase::Editing);
    EXPECT_EQ(g.state().match.passed, false);
    EXPECT_EQ(g.view.boardColour, defaultBoard);
    EXPECT_EQ(g.view.windowColour, defaultWindow);
    EXPECT_EQ(g.turn(), "EDIT");
    EXPECT_EQ(g.view.turnBackground, editTurnColours.background);
    EXPECT_EQ(g.view.turnText, editTurnColours.text);
    EXPECT_EQ(g.view.portrait, 0);
    for (const Menu m : {Menu::Designs, Menu::Save, Menu::Load, Menu::Matches, Menu::ResetBoard}) {
        EXPECT_TRUE(g.view.menu(m)) << "menu " << name(m);
    }
    EXPECT_FALSE(g.view.menu(Menu::StopMatch));
    EXPECT_TRUE(g.view.allPointers(Pointer::Crosshair));
    EXPECT_EQ(g.view.stepsDue(), 0);
}

// Clicks the sequence of mission `n`, each click on a square the rules allow black, with the
// mission still undecided before the last click and decided after it.
void playClicks(Game& g, int n, const std::vector<int>& clicks) {
    g.settle();
    for (std::size_t k = 0; k < clicks.size(); ++k) {
        SCOPED_TRACE(::testing::Message()
                     << "click " << k + 1 << " of " << clicks.size() << " on square " << clicks[k]);
        ASSERT_EQ(g.mission(), n) << "the mission was judged before its last click";
        expectBlackToMove(g, n);
        // The banner after each of the robot's turns, or the robot's pass until its next turn.
        if (g.message() != whitePasses) {
            EXPECT_EQ(g.message(), banners[static_cast<std::size_t>(n - 1)].title);
        }
        const Square s = squarePos(clicks[k]);
        ASSERT_TRUE(isLegal(g.board(), s.column, s.row, black)) << "not a legal square for black";
        g.click(clicks[k]);
        ASSERT_TRUE(g.view.flipDue());
        g.settle();
    }
    ASSERT_NE(g.mission(), n) << "the mission was not judged after its last click";
}

// After mission `n` was won with more to come: the next board, its banner, black to move.
void expectNextMission(const Game& g, int n) {
    const Banner& next = banners[static_cast<std::size_t>(n)];
    expectBlackToMove(g, n + 1);
    EXPECT_EQ(g.message(), next.title);
    EXPECT_EQ(g.message2(), next.objective);
    EXPECT_EQ(g.state().match.passed, false);
}

// The objectives as the rules state them, for the final counts: an outside yardstick for the
// game's goals (achieved() in mission/missions.h), written out again on purpose.
bool objectiveMet(int mission, const Counts& c) {
    switch (mission) {
        case 2: return c.black == 64;
        case 3: return c.black >= 15;
        case 6: return c.white == 0;
        default: return c.black > c.white;
    }
}

std::string goalOf(int mission, const Counts& c) {
    return "black " + std::to_string(c.black) + ", white " + std::to_string(c.white) +
           " in mission " + std::to_string(mission);
}

class MissionPlayed : public ::testing::TestWithParam<std::tuple<MissionPlay, bool>> {};

TEST_P(MissionPlayed, ReachesItsJudgementByClicks) {
    // Named, not bound: a lambda below reads the play, and Clang 14 cannot capture a binding.
    const MissionPlay& play = std::get<0>(GetParam());
    const bool won = std::get<1>(GetParam());
    Game g;
    g.clock.digit = play.digit;
    // The run is taken to this mission by a win of each mission before it: its own board and
    // banner, put up by the game.
    g.reachMission(play.mission);
    EXPECT_EQ(g.message(), banners[static_cast<std::size_t>(play.mission - 1)].title);
    EXPECT_EQ(g.message2(), banners[static_cast<std::size_t>(play.mission - 1)].objective);

    // The pieces of the final position, seen just before the judgement changes the board.
    Counts final{};
    g.view.afterTick = [&] {
        g.checkInvariants();
        if (g.mission() == play.mission) final = countPieces(g.board());
    };
    playClicks(g, play.mission, won ? play.won : play.lost);
    if (::testing::Test::HasFatalFailure()) return;
    SCOPED_TRACE(goalOf(play.mission, final));
    EXPECT_EQ(objectiveMet(play.mission, final), won);

    if (!won) {
        expectRunOver(g, missionFailed, editHint);
    } else if (play.mission < missionCount) {
        expectNextMission(g, play.mission);
    } else {
        expectRunOver(g, allMissionsComplete, allMissionsVerdict);
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, MissionPlayed,
                         ::testing::Combine(::testing::ValuesIn(missionPlays), ::testing::Bool()),
                         [](const auto& info) {
                             return "Mission" + std::to_string(std::get<0>(info.param).mission) +
                                    (std::get<1>(info.param) ? "_Won" : "_Lost");
                         });

// One run from the mission command to its completion, on one clock for all seven missions:
// the robot meets each mission's board where the readings of the missions before left the clock.
TEST(MissionPlayed, WholeRunToCompletion) {
    Game g;
    g.clock.script = runningDigits();
    g.command(Command::Design, 3);  // a design chosen before the run does not come back after it
    g.command(Command::Missions);
    EXPECT_EQ(g.view.boardColour, missionBoardColour);
    for (int n = 1; n <= missionCount; ++n) {
        SCOPED_TRACE(::testing::Message() << "mission " << n);
        playClicks(g, n, wholeRun[static_cast<std::size_t>(n - 1)]);
        if (::testing::Test::HasFatalFailure()) return;
        if (n < missionCount) expectNextMission(g, n);
    }
    expectRunOver(g, allMissionsComplete, allMissionsVerdict);
    EXPECT_GT(g.clock.digitReads, 0);
}

}  // namespace
}  // namespace rumona::test
