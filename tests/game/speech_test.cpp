// What screen readers hear of play: each announcement whole, for every step of the game that
// makes one, and how often they come in whole matches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "board/squarename.h"
#include "files/boardfile.h"
#include "game/playtest.h"
#include "game/texts.h"
#include "mission/missions.h"
#include "support/scratchfolder.h"

namespace rumona::test {
namespace {

constexpr std::string_view hint = editHint;

// Runs the game until it has said something more, or until it waits.
void untilHeard(Game& g) {
    const std::int64_t before = g.view.announcements;
    while (g.view.announcements == before && g.view.step()) {
    }
}

// Black to play the last square, h1, which turns g1 and leaves the board all black: the match
// ends at once, with black far ahead.
const Rows blackFinishes{"11111120", "11111111", "11111111", "11111111",
                         "11111111", "11111111", "11111111", "11111111"};
// Black to play f1, which turns g1; the board is then full with white far ahead.
const Rows whiteFinishes{"22222021", "22222222", "22222222", "22222222",
                         "22222222", "22222222", "22222222", "22222222"};

struct HeardCase {
    const char* name;
    std::function<void(Game&)> setup;  // brings the game to the step under test
    std::function<void(Game&)> step;   // what the player does, and the game's answer
    std::vector<std::string> heard;    // every announcement the step makes, in order
    friend void PrintTo(const HeardCase& c, std::ostream* os) { *os << c.name; }
};

void humans(Game& g) {
    choose(g, Command::Humans);
    g.settle();
}

class Heard : public ::testing::TestWithParam<HeardCase> {};

TEST_P(Heard, IsOneAnnouncementForEachStep) {
    const HeardCase& c = GetParam();
    Game game;
    c.setup(game);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const std::int64_t before = game.view.announcements;
    c.step(game);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(game.view.announcedSince(before), c.heard);
}

INSTANTIATE_TEST_SUITE_P(
    Speech, Heard,
    ::testing::Values(
        HeardCase{"MatchStart", [](Game&) {}, humans, {std::string(blackToMove)}},
        HeardCase{"Move",
                  humans,
                  [](Game& g) { g.play('d', 3); },
                  {"黒 d3、1 個返りました。 黒 4、白 1。 白の番です。"}},
        HeardCase{"MoveTurningSeveral",
                  [](Game& g) {
                      g.set({"", "", "", "00221000", "00012000"});
                      humans(g);
                  },
                  [](Game& g) { g.play('b', 4); },
                  {"黒 b4、2 個返りました。 黒 5、白 1。 白の番です。"}},
        // c4 holds a board file's 9, which the capture runs through and leaves as it is.
        HeardCase{"MoveThroughAPieceOfNoSide",
                  [](Game& g) {
                      g.set({"", "", "", "00921000", "00012000"});
                      humans(g);
                  },
                  [](Game& g) { g.play('b', 4); },
                  {"黒 b4、1 個返りました。 黒 4、白 1。 白の番です。"}},
        HeardCase{"EmptySquareThatCapturesNothing",
                  humans,
                  [](Game& g) { g.click('a', 1); },
                  {"a1 には置けません。 置ける場所: c4, d3, e6, f5。"}},
        HeardCase{"OccupiedSquare",
                  humans,
                  [](Game& g) { g.click('e', 4); },
                  {"e4 には置けません。 置ける場所: c4, d3, e6, f5。"}},
        // Column by column: c3 and c5 before e3.
        HeardCase{"WhiteRefused",
                  [](Game& g) {
                      humans(g);
                      g.play('d', 3);
                  },
                  [](Game& g) { g.click('h', 8); },
                  {"h8 には置けません。 置ける場所: c3, c5, e3。"}},
        // The pass and the turn after it, although the controller finds them a tick apart.
        HeardCase{
            "PassThenTurn", [](Game& g) { g.set(blackStuck); }, humans, {"黒パス 白の番です。"}},
        HeardCase{"MoveThatEndsTheMatch",
                  [](Game& g) {
                      g.set(blackStuck);
                      humans(g);
                  },
                  [](Game& g) { g.play('c', 1); },
                  // Neither side can move: the end, with no pass before it.
                  {"白 c1、1 個返りました。 黒 0、白 3。 勝敗！ 白の勝ち！ " + std::string(hint)}},
        HeardCase{"Stop",
                  humans,
                  [](Game& g) { choose(g, Command::StopMatch); },
                  {std::string(matchStopped) + " " + std::string(hint)}},
        // The move that the stop cuts short is never heard, then or later.
        HeardCase{"StopWhileTurning",
                  humans,
                  [](Game& g) {
                      g.click('d', 3);
                      g.view.runFor(delay::handOff);
                      choose(g, Command::StopMatch);
                      g.settle();
                  },
                  {std::string(matchStopped) + " " + std::string(hint)}},
        // Said once, as the computer's turn begins; its move is heard once it is made.
        HeardCase{"OwnerThinks",
                  [](Game&) {},
                  [](Game& g) {
                      choose(g, Command::OwnerSecondWhite);
                      g.view.runFor(2 * delay::handOff);
                      ASSERT_TRUE(g.view.flipDue());
                  },
                  {"黒の番です。 ムクルの飼い主が考えています。"}},
        HeardCase{"DogThinks",
                  [](Game&) {},
                  [](Game& g) {
                      choose(g, Command::DogSecondBlack);
                      g.view.runFor(2 * delay::handOff);
                  },
                  {"白の番です。 ムクルが考えています。"}},
        HeardCase{"MissionStart",
                  [](Game&) {},
                  [](Game& g) {
                      g.command(Command::Missions);
                      g.settle();
                  },
                  {"ミッション 1。 ワタシヲタオセ。 黒の番です。"}},
        HeardCase{"RobotThinks",
                  [](Game& g) {
                      g.command(Command::Missions);
                      g.settle();
                  },
                  [](Game& g) {
                      g.click('d', 3);
                      untilHeard(g);
                  },
                  {"黒 d3、1 個返りました。 黒 4、白 2。 白の番です。 ロボが考えています。"}},
        // The window shows the next banner only; the ear is told the goal was met.
        HeardCase{"MissionWon",
                  [](Game& g) {
                      g.reachMission(1);
                      g.settle();
                      g.set(blackFinishes);
                  },
                  [](Game& g) { g.play('h', 1); },
                  {"黒 h1、1 個返りました。 黒 64、白 0。 ミッション成功。 ミッション 2。 "
                   "コマ６４マイトレ。 黒の番です。"}},
        HeardCase{"MissionFailed",
                  [](Game& g) {
                      g.reachMission(1);
                      g.settle();
                      g.set(whiteFinishes);
                  },
                  [](Game& g) { g.play('f', 1); },
                  {"黒 f1、1 個返りました。 黒 3、白 61。 ミッション失敗 " + std::string(hint)}},
        HeardCase{"AllMissionsComplete",
                  [](Game& g) {
                      g.reachMission(7);
                      g.settle();
                      g.set(blackFinishes);
                  },
                  [](Game& g) { g.play('h', 1); },
                  {"黒 h1、1 個返りました。 黒 64、白 0。 ミッション成功。 全ミッション達成。 "
                   "あなたのリバースの腕はプロ級です。"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The computer's move, then whose turn it is, then its lines as the window shows them.
TEST(Speech, TheComputersLinesFollowItsMove) {
    for (const Command item : {Command::OwnerSecondWhite, Command::DogSecondWhite}) {
        SCOPED_TRACE(name(item));
        Game game;
        choose(game, item);
        game.settle();
        ASSERT_EQ(game.turnSide(), white);
        const std::vector<std::string> heard = game.view.announcedSince(0);
        ASSERT_EQ(heard.size(), 2u);
        const Cells& board = game.board();
        std::string square;
        for (int i = 0; i < 64; ++i) {
            const Square s = squarePos(i);
            const bool started = (i == 27 || i == 28 || i == 35 || i == 36);
            if (!started && board(s.row, s.column) == black) {
                square = squareName(s).text();
            }
        }
        ASSERT_EQ(square.size(), 2u);
        std::string expected = "黒 " + square + "、1 個返りました。 黒 4、白 1。 白の番です。 ";
        expected += game.message();
        if (!game.message2().empty()) expected += " " + std::string(game.message2());
        EXPECT_EQ(heard[1], expected);
    }
}

// Over whole matches between the computers, every move asked for with the spectator key: one
// announcement for each move, never one for a move that is not, each computer's turn told once,
// and the result with the last move.
TEST(Speech, EveryMoveOfASpectatorMatchIsHeardOnce) {
    const std::regex move("^(黒|白) [a-h][1-8]、[0-9]+ 個返りました。 黒 [0-9]+、白 [0-9]+。 .*");
    for (const Command item : {Command::DogVsOwner, Command::OwnerVsDog}) {
        for (const int digit : {0, 5}) {
            SCOPED_TRACE(std::string(name(item)) + " digit " + std::to_string(digit));
            Game game;
            game.clock.digit = digit;
            game.stage.toggleEveryMove();
            game.view.announcements = 0;
            game.view.logging = true;
            int moves = 0;
            game.view.beforeTick = [&] {
                if (game.state().phase == Phase::Placing) ++moves;
            };
            choose(game, item);
            game.settle();
            int movesHeard = 0;
            int thinking = 0;
            std::string last;
            for (const std::string& entry : game.view.log) {
                if (!entry.starts_with("announce ")) continue;
                last = entry.substr(9);
                if (std::regex_match(last, move)) ++movesHeard;
                for (std::size_t at = last.find("考えています"); at != std::string::npos;
                     at = last.find("考えています", at + 1))
                    ++thinking;
            }
            EXPECT_GT(moves, 20);
            EXPECT_EQ(movesHeard, moves);
            EXPECT_EQ(game.view.announcements, moves + 1) << "the first turn, then one a move";
            EXPECT_EQ(thinking, moves) << "each computer turn told once";
            // The result as the line shows it, its run of spaces heard as one.
            const std::string result =
                std::regex_replace(std::string(game.message()), std::regex(" +"), " ");
            EXPECT_TRUE(last.find(result) != std::string::npos) << last;
            EXPECT_TRUE(last.ends_with(hint)) << last;
        }
    }
}

// The board slots, in a folder of their own: a save says what the window does not.
class SlotSpeech : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.entered()); }
    std::vector<std::string> after(Command item, int slot) {
        const std::int64_t before = game.view.announcements;
        game.command(item, slot);
        return game.view.announcedSince(before);
    }
    const ScratchFolder folder{"rumona-slotspeech"};
    Game game;
};

TEST_F(SlotSpeech, SaysEveryOutcome) {
    EXPECT_EQ(after(Command::Save, 2), std::vector<std::string>{"データ 2 に保存しました。"});
    EXPECT_EQ(after(Command::Load, 2), std::vector<std::string>{"データ 2 を読み込みました。"});
    EXPECT_EQ(after(Command::Load, 3),
              std::vector<std::string>{"データ 3 を読み込めませんでした。"});
    // A folder where the file would go: the save cannot replace it.
    std::filesystem::create_directory(folder.path() / slotName(1).path);
    EXPECT_EQ(after(Command::Save, 1),
              std::vector<std::string>{"データ 1 を保存できませんでした。"});
    EXPECT_EQ(game.message(), "データ 1 を保存できませんでした。");
}

}  // namespace
}  // namespace rumona::test
