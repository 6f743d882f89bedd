// A colour design chosen by the user stays through every match that ends or is stopped; only a
// mission run brings its own colours, and whatever ends it, the default ones.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "game/designs.h"
#include "game/texts.h"
#include "mission/missions.h"
#include "playtest.h"

namespace rumona::test {
namespace {

// An outside yardstick: the colours a user sees for each design, on the board and on the window,
// written out again on purpose and apart from the game's table (game/designs.h), which is held to
// it entry by entry below. The other tests take their colours from the game's table, so a colour
// is changed there and here, nowhere else.
struct SeenColours {
    Rgb board;
    Rgb window;
};

constexpr std::array<SeenColours, designCount> seenDesigns{{
    {{128, 128, 0}, {255, 255, 192}},    // 1 濃い黄色, the colours the window starts in
    {{255, 255, 0}, {0, 0, 0}},          // 2 薄い黄色, the colours of a mission run
    {{0, 128, 0}, {128, 128, 128}},      // 3 緑色
    {{0, 255, 0}, {128, 128, 0}},        // 4 黄緑色
    {{192, 192, 192}, {128, 255, 255}},  // 5 灰色
}};

constexpr const SeenColours& seen(int number) {
    return seenDesigns[static_cast<std::size_t>(number - 1)];
}

TEST(DesignTable, HoldsTheColoursAUserSees) {
    for (int n = 1; n <= designCount; ++n) {
        SCOPED_TRACE(::testing::Message() << "design " << n);
        EXPECT_EQ(designOf(n).board, seen(n).board);
        EXPECT_EQ(designOf(n).window, seen(n).window);

        // Chosen after another design, so that the choice is seen to bring both colours.
        Game g;
        g.command(Command::Design, n % designCount + 1);
        g.command(Command::Design, n);
        EXPECT_EQ(g.view.boardColour, seen(n).board);
        EXPECT_EQ(g.view.windowColour, seen(n).window);
    }
    Game g;
    EXPECT_EQ(g.view.boardColour, seen(1).board);
    EXPECT_EQ(g.view.windowColour, seen(1).window);
    choose(g, Command::Missions);
    EXPECT_EQ(g.view.boardColour, seen(2).board);
    EXPECT_EQ(g.view.windowColour, seen(2).window);
}

struct Design {
    int index;
    const char* name;
    friend void PrintTo(const Design& c, std::ostream* os) { *os << c.name; }
};

// The designs whose colours differ from the default ones, so that a return to the default shows.
constexpr std::array<Design, 4> otherDesigns{{
    {2, "PaleYellow"},
    {3, "Green"},
    {4, "YellowGreen"},
    {5, "Grey"},
}};

const DesignColours& defaultColours = designOf(defaultDesign);
const DesignColours& missionColours = designOf(missionDesign);

// A match between the two computers cannot be stopped: the matches with a human in them.
std::vector<MatchRow> stoppableMatches() {
    std::vector<MatchRow> rows;
    for (const MatchRow& row : matchRows) {
        if (row.blackPlayer == Human || row.whitePlayer == Human) rows.push_back(row);
    }
    return rows;
}

void expectDesign(const Game& g, const Design& d) {
    EXPECT_EQ(g.view.boardColour, designOf(d.index).board);
    EXPECT_EQ(g.view.windowColour, designOf(d.index).window);
}

std::string nameOf(const MatchRow& m, const Design& d) {
    return std::string(name(m.item)) + "_" + d.name;
}

// Plays the match to its result, a human always taking the first legal square.
void playOut(Game& g) {
    for (int moves = 0; moves < 100 && g.state().phase != Phase::Editing; ++moves) {
        g.settle();
        if (g.state().phase == Phase::Editing) break;
        const std::vector<int> legal = legalSquares(g.board(), g.turnSide());
        ASSERT_FALSE(legal.empty());
        g.click(legal.front());
    }
    ASSERT_EQ(g.state().phase, Phase::Editing) << "the match did not end";
}

class DesignThroughAMatch : public ::testing::TestWithParam<std::tuple<MatchRow, Design>> {};

TEST_P(DesignThroughAMatch, StaysAfterTheResult) {
    const auto& [match, design] = GetParam();
    Game g;
    g.command(Command::Design, design.index);
    choose(g, match.item);
    expectDesign(g, design);
    playOut(g);
    EXPECT_TRUE(g.message().starts_with("勝敗！")) << g.message();
    expectEditMode(g);
    expectDesign(g, design);
}

INSTANTIATE_TEST_SUITE_P(Designs, DesignThroughAMatch,
                         ::testing::Combine(::testing::ValuesIn(matchRows),
                                            ::testing::ValuesIn(otherDesigns)),
                         [](const auto& info) {
                             return nameOf(std::get<0>(info.param), std::get<1>(info.param));
                         });

class DesignThroughAStop : public ::testing::TestWithParam<std::tuple<MatchRow, Design>> {};

TEST_P(DesignThroughAStop, StaysAfterTheStop) {
    const auto& [match, design] = GetParam();
    // Stopped at each point where the stop command is offered: before the first tick, with the
    // human to move, and while the human's move turns a piece.
    for (int when = 0; when < 3; ++when) {
        SCOPED_TRACE(::testing::Message() << "stop point " << when);
        Game g;
        g.command(Command::Design, design.index);
        choose(g, match.item);
        if (when >= 1) g.settle();
        if (when == 2) {
            const std::vector<int> legal = legalSquares(g.board(), g.turnSide());
            ASSERT_FALSE(legal.empty());
            g.click(legal.front());
            g.view.runFor(2 * delay::handOff);
            ASSERT_TRUE(g.view.flipDue());
        }
        choose(g, Command::StopMatch);
        EXPECT_EQ(g.message(), matchStopped);
        expectEditMode(g);
        expectDesign(g, design);
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, DesignThroughAStop,
                         ::testing::Combine(::testing::ValuesIn(stoppableMatches()),
                                            ::testing::ValuesIn(otherDesigns)),
                         [](const auto& info) {
                             return nameOf(std::get<0>(info.param), std::get<1>(info.param));
                         });

// A mission run shows its own colours and leaves the default ones behind, whichever design
// came before it and however it ends: by a loss, by the stop command or by the last win.
enum class RunEnd { Lost, Stopped, Completed };

const char* endName(RunEnd end);
void PrintTo(RunEnd end, std::ostream* os) {
    *os << endName(end);
}

const char* endName(RunEnd end) {
    switch (end) {
        case RunEnd::Lost: return "Lost";
        case RunEnd::Stopped: return "Stopped";
        case RunEnd::Completed: return "Completed";
    }
    return "";
}

class DesignThroughAMissionRun : public ::testing::TestWithParam<std::tuple<RunEnd, Design>> {};

TEST_P(DesignThroughAMissionRun, EndsInTheDefaultColours) {
    const auto& [end, design] = GetParam();
    Game g;
    g.command(Command::Design, design.index);
    choose(g, Command::Missions);
    EXPECT_EQ(g.view.boardColour, missionColours.board);
    EXPECT_EQ(g.view.windowColour, missionColours.window);
    switch (end) {
        case RunEnd::Lost:
            // Nobody can move on this board: the mission ends at once in a draw, a loss.
            g.set({"10000000", "", "", "", "", "", "", "00000002"});
            g.settle();
            EXPECT_EQ(g.message(), missionFailed);
            break;
        case RunEnd::Stopped:
            g.settle();
            choose(g, Command::StopMatch);
            EXPECT_EQ(g.message(), matchStopped);
            break;
        case RunEnd::Completed:
            g.reachMission(7);
            g.set({"10100000", "", "", "", "", "", "", "00000002"});
            g.settle();
            EXPECT_EQ(g.message(), allMissionsComplete);
            break;
    }
    EXPECT_EQ(g.mission(), 0);
    EXPECT_EQ(g.view.boardColour, defaultColours.board);
    EXPECT_EQ(g.view.windowColour, defaultColours.window);
    EXPECT_TRUE(g.view.menu(Menu::Designs));

    // The design menu works again, and its choice lasts through the next ordinary match.
    g.command(Command::Design, design.index);
    choose(g, Command::Humans);
    playOut(g);
    expectDesign(g, design);
}

INSTANTIATE_TEST_SUITE_P(Designs, DesignThroughAMissionRun,
                         ::testing::Combine(::testing::Values(RunEnd::Lost, RunEnd::Stopped,
                                                              RunEnd::Completed),
                                            ::testing::ValuesIn(otherDesigns)),
                         [](const auto& info) {
                             return std::string(endName(std::get<0>(info.param))) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace rumona::test
