// Missions played as a user plays them: click after click from the mission's own board against
// the robot, to the judgement. The clicks (missionplays.h) were found by missionsearch.cpp,
// which plays the rules as the computer players' yardstick writes them, not through this game;
// so each sequence reaches its judgement here only if the game's robot, turn controller and
// animation follow the rules move for move.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "game/texts.h"
#include "mission/missionclock.h"
#include "mission/missionplays.h"
#include "support/game.h"

namespace rumona::test {

void PrintTo(const MissionPlay& play, std::ostream* os) {
    *os << "mission " << play.mission << " at digit " << play.digit;
}

namespace {

constexpr Rgb missionboardcolour{255, 255, 0};
constexpr Rgb missionwindowcolour{0, 0, 0};
constexpr Rgb defaultboard{128, 128, 0};
constexpr Rgb defaultwindow{255, 255, 192};

struct Banner {
    std::string_view title;
    std::string_view objective;
};

constexpr std::array<Banner, 7> banners{{
    {"ＭＩＳＳＩＯＮ １", "ワタシヲタオセ。"},
    {"ＭＩＳＳＩＯＮ ２", "コマ６４マイトレ。"},
    {"ＭＩＳＳＩＯＮ ３", "コマ１５マイイジョウトレ。"},
    {"ＭＩＳＳＩＯＮ ４", "ワタシヲタオセ。"},
    {"ＭＩＳＳＩＯＮ ５", "ワタシヲタオセ。"},
    {"ＭＩＳＳＩＯＮ ６", "シロヲスベテケセ。"},
    {"ＭＩＳＳＩＯＮ ７", "ワタシヲタオセ。"},
}};

// Black to move in mission `n` of a run, waiting for the click.
void expectblacktomove(const Game& g, int n) {
    EXPECT_EQ(g.mission(), n);
    EXPECT_EQ(g.turnside(), black);
    EXPECT_EQ(g.view.stepsdue(), 0);
    EXPECT_TRUE(g.view.allpointers(Pointer::uparrow));
    EXPECT_TRUE(g.view.menu(Menu::stopmatch));
    EXPECT_EQ(g.turn(), "黒");
    EXPECT_EQ(g.view.turnbackground, (Rgb{0, 0, 0}));
    EXPECT_EQ(g.view.turntext, (Rgb{255, 255, 255}));
    EXPECT_EQ(g.view.boardcolour, missionboardcolour);
    EXPECT_EQ(g.view.windowcolour, missionwindowcolour);
    EXPECT_EQ(g.view.portrait, robotportrait);
    for (const Menu m : {Menu::designs, Menu::save, Menu::load, Menu::matches, Menu::resetboard}) {
        EXPECT_FALSE(g.view.menu(m)) << "menu " << static_cast<int>(m);
    }
}

// The window back in the editor after the run, on the default colours.
void expectrunover(const Game& g, std::string_view message, std::string_view message2) {
    EXPECT_EQ(g.message(), message);
    EXPECT_EQ(g.message2(), message2);
    EXPECT_EQ(g.mission(), 0);
    EXPECT_EQ(g.state().phase, Phase::editing);
    EXPECT_EQ(g.state().match.passed, false);
    EXPECT_EQ(g.view.boardcolour, defaultboard);
    EXPECT_EQ(g.view.windowcolour, defaultwindow);
    EXPECT_EQ(g.turn(), "EDIT");
    EXPECT_EQ(g.view.turnbackground, (Rgb{192, 192, 192}));
    EXPECT_EQ(g.view.turntext, (Rgb{0, 0, 128}));
    EXPECT_EQ(g.view.portrait, 0);
    for (const Menu m : {Menu::designs, Menu::save, Menu::load, Menu::matches, Menu::resetboard}) {
        EXPECT_TRUE(g.view.menu(m)) << "menu " << static_cast<int>(m);
    }
    EXPECT_FALSE(g.view.menu(Menu::stopmatch));
    EXPECT_TRUE(g.view.allpointers(Pointer::crosshair));
    EXPECT_EQ(g.view.stepsdue(), 0);
}

// Clicks the sequence of mission `n`, each click on a square the rules allow black, with the
// mission still undecided before the last click and decided after it.
void playclicks(Game& g, int n, const std::vector<int>& clicks) {
    g.settle();
    for (std::size_t k = 0; k < clicks.size(); ++k) {
        SCOPED_TRACE(::testing::Message()
                     << "click " << k + 1 << " of " << clicks.size() << " on square " << clicks[k]);
        ASSERT_EQ(g.mission(), n) << "the mission was judged before its last click";
        expectblacktomove(g, n);
        // The banner after each of the robot's turns, or the robot's pass until its next turn.
        if (g.message() != "白パス") {
            EXPECT_EQ(g.message(), banners[static_cast<std::size_t>(n - 1)].title);
        }
        const Square s = squarepos(clicks[k]);
        ASSERT_TRUE(islegal(g.board(), s.column, s.row, black)) << "not a legal square for black";
        g.click(clicks[k]);
        ASSERT_TRUE(g.view.flipdue());
        g.settle();
    }
    ASSERT_NE(g.mission(), n) << "the mission was not judged after its last click";
}

// After mission `n` was won with more to come: the next board, its banner, black to move.
void expectnextmission(const Game& g, int n) {
    const Banner& next = banners[static_cast<std::size_t>(n)];
    expectblacktomove(g, n + 1);
    EXPECT_EQ(g.message(), next.title);
    EXPECT_EQ(g.message2(), next.objective);
    EXPECT_EQ(g.state().match.passed, false);
}

// The objectives as the rules state them, for the final counts.
bool objectivemet(int mission, const Counts& c) {
    switch (mission) {
        case 2: return c.black == 64;
        case 3: return c.black >= 15;
        case 6: return c.white == 0;
        default: return c.black > c.white;
    }
}

std::string goalof(int mission, const Counts& c) {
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
    g.reachmission(static_cast<int>(play.mission));
    EXPECT_EQ(g.message(), banners[static_cast<std::size_t>(play.mission - 1)].title);
    EXPECT_EQ(g.message2(), banners[static_cast<std::size_t>(play.mission - 1)].objective);

    // The pieces of the final position, seen just before the judgement changes the board.
    Counts final{};
    g.view.aftertick = [&] {
        g.checkinvariants();
        if (g.mission() == play.mission) final = countpieces(g.board());
    };
    playclicks(g, play.mission, won ? play.won : play.lost);
    if (::testing::Test::HasFatalFailure()) return;
    SCOPED_TRACE(goalof(play.mission, final));
    EXPECT_EQ(objectivemet(play.mission, final), won);

    if (!won) {
        expectrunover(g, "ミッション失敗", edithint);
    } else if (play.mission < 7) {
        expectnextmission(g, play.mission);
    } else {
        expectrunover(g, "ＡＬＬ ＭＩＳＳＩＯＮ ＣＯＭＰＬＥＴＥ。",
                      "あなたのリバースの腕はプロ級です。");
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, MissionPlayed,
                         ::testing::Combine(::testing::ValuesIn(missionplays), ::testing::Bool()),
                         [](const auto& info) {
                             return "Mission" + std::to_string(std::get<0>(info.param).mission) +
                                    (std::get<1>(info.param) ? "_Won" : "_Lost");
                         });

// One run from the mission command to its completion, on one clock for all seven missions:
// the robot meets each mission's board where the readings of the missions before left the clock.
TEST(MissionPlayed, WholeRunToCompletion) {
    Game g;
    g.clock.script = runningdigits();
    g.command(Command::design, 3);  // a design chosen before the run does not come back after it
    g.command(Command::missions);
    EXPECT_EQ(g.view.boardcolour, missionboardcolour);
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(::testing::Message() << "mission " << n);
        playclicks(g, n, wholerun[static_cast<std::size_t>(n - 1)]);
        if (::testing::Test::HasFatalFailure()) return;
        if (n < 7) expectnextmission(g, n);
    }
    expectrunover(g, "ＡＬＬ ＭＩＳＳＩＯＮ ＣＯＭＰＬＥＴＥ。",
                  "あなたのリバースの腕はプロ級です。");
    EXPECT_GT(g.clock.digitreads, 0);
}

}  // namespace
}  // namespace rumona::test
