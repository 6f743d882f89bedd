// A colour design chosen by the user stays through every match that ends or is stopped; only a
// mission run brings its own colours, and whatever ends it, the default ones.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "playtest.h"

namespace rumona::test {
namespace {

struct Design {
    int index;
    const char* name;
    Rgb board;
    Rgb window;
    friend void PrintTo(const Design& c, std::ostream* os) { *os << c.name; }
};

// The designs whose colours differ from the default ones, so that a return to the default shows.
constexpr std::array<Design, 4> designs{{
    {2, "PaleYellow", {255, 255, 0}, {0, 0, 0}},
    {3, "Green", {0, 128, 0}, {128, 128, 128}},
    {4, "YellowGreen", {0, 255, 0}, {128, 128, 0}},
    {5, "Grey", {192, 192, 192}, {128, 255, 255}},
}};

constexpr Rgb defaultboard{128, 128, 0};
constexpr Rgb defaultwindow{255, 255, 192};

struct MatchItem {
    Command command;
    const char* name;
    friend void PrintTo(const MatchItem& c, std::ostream* os) { *os << c.name; }
};

constexpr std::array<MatchItem, 11> matches{{
    {Command::humans, "humans"},
    {Command::ownerfirstblack, "ownerfirstblack"},
    {Command::ownersecondwhite, "ownersecondwhite"},
    {Command::ownerfirstwhite, "ownerfirstwhite"},
    {Command::ownersecondblack, "ownersecondblack"},
    {Command::dogfirstblack, "dogfirstblack"},
    {Command::dogsecondwhite, "dogsecondwhite"},
    {Command::dogfirstwhite, "dogfirstwhite"},
    {Command::dogsecondblack, "dogsecondblack"},
    {Command::dogvsowner, "dogvsowner"},
    {Command::ownervsdog, "ownervsdog"},
}};

void expectdesign(const Game& g, const Design& d) {
    EXPECT_EQ(g.view.boardcolour, d.board);
    EXPECT_EQ(g.view.windowcolour, d.window);
}

std::string nameof(const MatchItem& m, const Design& d) {
    return std::string(m.name) + "_" + d.name;
}

// Plays the match to its result, a human always taking the first legal square.
void playout(Game& g) {
    for (int moves = 0; moves < 100 && g.state().phase != Phase::editing; ++moves) {
        g.settle();
        if (g.state().phase == Phase::editing) break;
        const std::vector<int> legal = legalsquares(g.board(), g.turnside());
        ASSERT_FALSE(legal.empty());
        g.click(legal.front());
    }
    ASSERT_EQ(g.state().phase, Phase::editing) << "the match did not end";
}

class DesignThroughAMatch : public ::testing::TestWithParam<std::tuple<MatchItem, Design>> {};

TEST_P(DesignThroughAMatch, StaysAfterTheResult) {
    const auto& [match, design] = GetParam();
    Game g;
    g.command(Command::design, design.index);
    choose(g, match.command);
    expectdesign(g, design);
    playout(g);
    EXPECT_TRUE(g.message().starts_with("勝敗！")) << g.message();
    expecteditmode(g);
    expectdesign(g, design);
}

INSTANTIATE_TEST_SUITE_P(Designs, DesignThroughAMatch,
                         ::testing::Combine(::testing::ValuesIn(matches),
                                            ::testing::ValuesIn(designs)),
                         [](const auto& info) {
                             return nameof(std::get<0>(info.param), std::get<1>(info.param));
                         });

class DesignThroughAStop : public ::testing::TestWithParam<std::tuple<MatchItem, Design>> {};

TEST_P(DesignThroughAStop, StaysAfterTheStop) {
    const auto& [match, design] = GetParam();
    // Stopped at each point where the stop command is offered: before the first tick, with the
    // human to move, and while the human's move turns a piece.
    for (int when = 0; when < 3; ++when) {
        SCOPED_TRACE(::testing::Message() << "stop point " << when);
        Game g;
        g.command(Command::design, design.index);
        choose(g, match.command);
        if (when >= 1) g.settle();
        if (when == 2) {
            const std::vector<int> legal = legalsquares(g.board(), g.turnside());
            ASSERT_FALSE(legal.empty());
            g.click(legal.front());
            g.view.runfor(2);
            ASSERT_TRUE(g.view.flipdue());
        }
        choose(g, Command::stopmatch);
        EXPECT_EQ(g.message(), "試合を中止しました。");
        expecteditmode(g);
        expectdesign(g, design);
    }
}

// A match between the two computers cannot be stopped, so only the first nine.
INSTANTIATE_TEST_SUITE_P(
    Designs, DesignThroughAStop,
    ::testing::Combine(::testing::ValuesIn(matches.begin(), matches.begin() + 9),
                       ::testing::ValuesIn(designs)),
    [](const auto& info) { return nameof(std::get<0>(info.param), std::get<1>(info.param)); });

// A mission run shows its own colours and leaves the default ones behind, whichever design
// came before it and however it ends: by a loss, by the stop command or by the last win.
enum class RunEnd { lost, stopped, completed };

const char* endname(RunEnd end);
void PrintTo(RunEnd end, std::ostream* os) {
    *os << endname(end);
}

const char* endname(RunEnd end) {
    switch (end) {
        case RunEnd::lost: return "Lost";
        case RunEnd::stopped: return "Stopped";
        case RunEnd::completed: return "Completed";
    }
    return "";
}

class DesignThroughAMissionRun : public ::testing::TestWithParam<std::tuple<RunEnd, Design>> {};

TEST_P(DesignThroughAMissionRun, EndsInTheDefaultColours) {
    const auto& [end, design] = GetParam();
    Game g;
    g.command(Command::design, design.index);
    choose(g, Command::missions);
    EXPECT_EQ(g.view.boardcolour, (Rgb{255, 255, 0}));
    EXPECT_EQ(g.view.windowcolour, (Rgb{0, 0, 0}));
    switch (end) {
        case RunEnd::lost:
            // Nobody can move on this board: the mission ends at once in a draw, a loss.
            g.set({"10000000", "", "", "", "", "", "", "00000002"});
            g.settle();
            EXPECT_EQ(g.message(), "ミッション失敗");
            break;
        case RunEnd::stopped:
            g.settle();
            choose(g, Command::stopmatch);
            EXPECT_EQ(g.message(), "試合を中止しました。");
            break;
        case RunEnd::completed:
            g.reachmission(7);
            g.set({"10100000", "", "", "", "", "", "", "00000002"});
            g.settle();
            EXPECT_EQ(g.message(), "ＡＬＬ ＭＩＳＳＩＯＮ ＣＯＭＰＬＥＴＥ。");
            break;
    }
    EXPECT_EQ(g.mission(), 0);
    EXPECT_EQ(g.view.boardcolour, defaultboard);
    EXPECT_EQ(g.view.windowcolour, defaultwindow);
    EXPECT_TRUE(g.view.menu(Menu::designs));

    // The design menu works again, and its choice lasts through the next ordinary match.
    g.command(Command::design, design.index);
    choose(g, Command::humans);
    playout(g);
    expectdesign(g, design);
}

INSTANTIATE_TEST_SUITE_P(Designs, DesignThroughAMissionRun,
                         ::testing::Combine(::testing::Values(RunEnd::lost, RunEnd::stopped,
                                                              RunEnd::completed),
                                            ::testing::ValuesIn(designs)),
                         [](const auto& info) {
                             return std::string(endname(std::get<0>(info.param))) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace rumona::test
