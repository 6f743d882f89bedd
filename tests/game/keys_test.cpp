// The questions of a player who cannot see the window: the status, the legal squares, the
// board and its rows, each answered with one announcement, whatever the game is doing, and
// without a change to what the window shows or to what play is about to announce.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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

enum class Ask { Status, Legal, Board, Row1, Row4, Row0, Row9 };

void ask(Game& g, Ask question) {
    switch (question) {
        case Ask::Status: g.stage.askStatus(); break;
        case Ask::Legal: g.stage.askLegalSquares(); break;
        case Ask::Board: g.stage.askBoard(); break;
        case Ask::Row1: g.stage.askRow(1); break;
        case Ask::Row4: g.stage.askRow(4); break;
        case Ask::Row0: g.stage.askRow(0); break;
        case Ask::Row9: g.stage.askRow(9); break;
    }
}

void humans(Game& g) {
    choose(g, Command::Humans);
    g.settle();
}

// A human move under way: the piece is placed, the captured one not yet turned.
void midMove(Game& g, char column, int row) {
    g.click(column, row);
    g.view.runFor(delay::handOff);
    ASSERT_TRUE(g.view.flipDue());
    ASSERT_EQ(g.state().phase, Phase::Turning);
}

// Black to play h1, the last square, which turns g1: the board is then all black.
const Rows blackFinishes{"11111120", "11111111", "11111111", "11111111",
                         "11111111", "11111111", "11111111", "11111111"};

struct AskCase {
    const char* name;
    std::function<void(Game&)> setup;
    Ask question;
    std::vector<std::string> heard;  // what the question makes heard, in order
    friend void PrintTo(const AskCase& c, std::ostream* os) { *os << c.name; }
};

class Asked : public ::testing::TestWithParam<AskCase> {};

TEST_P(Asked, IsAnsweredWithOneAnnouncement) {
    const AskCase& c = GetParam();
    Game game;
    c.setup(game);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const std::int64_t before = game.view.announcements;
    ask(game, c.question);
    EXPECT_EQ(game.view.announcedSince(before), c.heard);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Asked,
    ::testing::Values(
        // The welcome line ends in a space of its own, as the window shows it; the ear hears
        // it and the space after it as one.
        AskCase{
            "StatusAtStartUp",
            [](Game&) {},
            Ask::Status,
            {"盤面の編集中です。 黒 2、白 2。 ルモナ を楽しんでください。 " + std::string(hint)}},
        AskCase{"StatusBetweenPeople",
                humans,
                Ask::Status,
                {"黒の番です。 黒 2、白 2。 対戦者は人間です。"}},
        AskCase{"StatusAgainstTheOwner",
                [](Game& g) {
                    choose(g, Command::OwnerFirstBlack);
                    g.settle();
                },
                Ask::Status,
                {"黒の番です。 黒 2、白 2。 対戦者はムクルの飼い主（白）です。"}},
        // The dog plays black and has not moved yet: its turn, before its lines.
        AskCase{"StatusAgainstTheDog",
                [](Game& g) { choose(g, Command::DogSecondWhite); },
                Ask::Status,
                {"黒の番です。 黒 2、白 2。 対戦者はムクル（黒）です。"}},
        AskCase{"StatusOfTwoComputers",
                [](Game& g) { choose(g, Command::OwnerVsDog); },
                Ask::Status,
                {"黒の番です。 黒 2、白 2。 観戦中: 黒 ムクルの飼い主、白 ムクル。"}},
        AskCase{"StatusOfAMission",
                [](Game& g) {
                    g.command(Command::Missions);
                    g.settle();
                },
                Ask::Status,
                {"黒の番です。 黒 2、白 3。 対戦者はロボ（白）です。 ＭＩＳＳＩＯＮ １ "
                 "ワタシヲタオセ。"}},
        // The counts as they show: a move's flips change them once its last piece has turned.
        AskCase{"StatusDuringAMove",
                [](Game& g) {
                    humans(g);
                    midMove(g, 'd', 3);
                },
                Ask::Status,
                {"黒の番です。 黒 2、白 2。 対戦者は人間です。"}},
        AskCase{"StatusAfterAPass",
                [](Game& g) {
                    g.set(blackStuck);
                    humans(g);
                },
                Ask::Status,
                {"白の番です。 黒 1、白 1。 対戦者は人間です。 黒パス"}},
        AskCase{"StatusAfterTheResult",
                [](Game& g) {
                    g.set(blackFinishes);
                    humans(g);
                    g.play('h', 1);
                },
                Ask::Status,
                {"盤面の編集中です。 黒 64、白 0。 勝敗！ 黒の勝ち！ " + std::string(hint)}},
        AskCase{"LegalOutsideAMatch", [](Game&) {}, Ask::Legal, {std::string(noMatchSaid)}},
        AskCase{"LegalForBlack", humans, Ask::Legal, {"黒の置ける場所: c4, d3, e6, f5。"}},
        AskCase{"LegalForWhite",
                [](Game& g) {
                    humans(g);
                    g.play('d', 3);
                },
                Ask::Legal,
                {"白の置ける場所: c3, c5, e3。"}},
        // While a move is made, for the side it hands the turn to, on the board it leaves.
        AskCase{"LegalDuringAMove",
                [](Game& g) {
                    humans(g);
                    midMove(g, 'd', 3);
                },
                Ask::Legal,
                {"白の置ける場所: c3, c5, e3。"}},
        AskCase{"LegalDuringTheLastMove",
                [](Game& g) {
                    g.set(blackFinishes);
                    humans(g);
                    midMove(g, 'h', 1);
                },
                Ask::Legal,
                {std::string(whiteCannotPlay)}},
        // Before the controller has found the pass.
        AskCase{"LegalForASideThatMustPass",
                [](Game& g) {
                    g.set(blackStuck);
                    choose(g, Command::Humans);
                },
                Ask::Legal,
                {std::string(blackCannotPlay)}},
        AskCase{"BoardAtStartUp",
                [](Game&) {},
                Ask::Board,
                {"a1 から h3 空き。 a4 から c4 空き, d4 白, e4 黒, f4 から h4 空き。 a5 から c5 "
                 "空き, d5 黒, e5 白, f5 から h5 空き。 a6 から h8 空き。"}},
        // Whole rows go together only with rows holding the same.
        AskCase{"BoardOfWholeRows",
                [](Game& g) {
                    g.set({"11111111", "22222222", "11111111", "11111111", "11111111", "11111111",
                           "11111111", "11111111"});
                },
                Ask::Board,
                {"a1 から h1 黒。 a2 から h2 白。 a3 から h8 黒。"}},
        AskCase{"BoardWithRunsToTheEdges",
                [](Game& g) {
                    g.set({"11100222", "01000002", "22222220", "00000000", "00000000", "00000000",
                           "00000000", "20000001"});
                },
                Ask::Board,
                {"a1 から c1 黒, d1 から e1 空き, f1 から h1 白。 a2 空き, b2 黒, c2 から g2 空き, "
                 "h2 白。 a3 から g3 白, h3 空き。 a4 から h7 空き。 a8 白, b8 から g8 空き, h8 "
                 "黒。"}},
        // A row that differs from the empty rows round it at one edge square only, b or a,
        // is a row of runs, and parts the empty rows above it from those below.
        AskCase{"BoardWithRowsOddOnlyAtBOrA",
                [](Game& g) {
                    g.set({"00000000", "01000000", "00000000", "20000000", "00000000", "00000000",
                           "00000000", "00000000"});
                },
                Ask::Board,
                {"a1 から h1 空き。 a2 空き, b2 黒, c2 から h2 空き。 a3 から h3 空き。 a4 白, b4 "
                 "から h4 空き。 a5 から h8 空き。"}},
        // The other digits a board file may hold: pieces of no side, by their digit.
        AskCase{
            "BoardWithDigitsOfNoSide",
            [](Game& g) {
                g.set({"3456789", "99999999", "99999999", "00000000", "00000000", "00000000",
                       "00000000", "00099000"});
            },
            Ask::Board,
            {"a1 不明なコマ 3, b1 不明なコマ 4, c1 不明なコマ 5, d1 不明なコマ 6, e1 不明なコマ "
             "7, f1 不明なコマ 8, g1 不明なコマ 9, h1 空き。 a2 から h3 不明なコマ 9。 a4 から "
             "h7 空き。 a8 から c8 空き, d8 から e8 不明なコマ 9, f8 から h8 空き。"}},
        AskCase{"RowOfTheStart",
                [](Game&) {},
                Ask::Row4,
                {"a4 から c4 空き, d4 白, e4 黒, f4 から h4 空き。"}},
        // One row, and not the rows alike below it.
        AskCase{"EmptyRow", [](Game&) {}, Ask::Row1, {"a1 から h1 空き。"}},
        AskCase{"RowBelowTheBoard", [](Game&) {}, Ask::Row0, {}},
        AskCase{"RowPastTheBoard", [](Game&) {}, Ask::Row9, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The longest board to hear: no two squares side by side alike, every square a run of its own,
// with the longest words there are. It is heard whole, to its last square.
TEST(Keys, TheLongestBoardIsHeardWhole) {
    Game game;
    game.set({"98989898", "89898989", "98989898", "89898989", "98989898", "89898989", "98989898",
              "89898989"});
    game.stage.askBoard();
    std::string expected;
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            expected += column == 1 ? (row == 1 ? "" : " ") : ", ";
            expected += squareName({column, row}).text();
            expected += (row + column) % 2 == 0 ? " 不明なコマ 9" : " 不明なコマ 8";
        }
        expected += "。";
    }
    EXPECT_EQ(game.view.lastAnnouncement(), expected);
    EXPECT_EQ(game.view.announcements, 1);
}

// A hand-edited board file, loaded from its slot as the menu loads it, in a folder of its own:
// what the window shows as faces, edge-on pieces or nothing at all is heard as pieces of no
// side, each with its digit.
TEST(Keys, AHandEditedBoardFileIsHeardWithItsDigits) {
    const ScratchFolder folder("rumona-keys");
    ASSERT_TRUE(folder.entered());
    std::ofstream(folder.path() / slotName(2).path)
        << "00000000\r\n00000000\r\n00000000\r\n00021000\r\n"
           "00012000\r\n00000000\r\n00000000\r\n34567890\r\n";
    Game game;
    game.command(Command::Load, 2);
    const std::int64_t before = game.view.announcements;
    game.stage.askRow(8);
    game.stage.askRow(7);
    EXPECT_EQ(game.message(), "データ 2 を読み込みました。");
    EXPECT_EQ(game.view.announcedSince(before),
              (std::vector<std::string>{"a8 不明なコマ 3, b8 不明なコマ 4, c8 不明なコマ 5, d8 "
                                        "不明なコマ 6, e8 不明なコマ 7, f8 不明なコマ 8, g8 不明な"
                                        "コマ 9, h8 空き。",
                                        "a7 から h7 空き。"}));
}

// A question changes nothing a sighted player sees, and leaves alone what play has gathered to
// say: here the move, whose turn comes with the controller's next tick.
TEST(Keys, AskingChangesNothingAndCutsNothingShort) {
    Game game;
    humans(game);
    game.click('d', 3);
    while (game.view.flipDue())
        ASSERT_TRUE(game.view.step());
    ASSERT_TRUE(game.view.controllerDue()) << "the move made, its turn not yet told";
    const std::int64_t before = game.view.announcements;
    const Seen seen = Seen::of(game);
    for (const Ask question : {Ask::Status, Ask::Legal, Ask::Board, Ask::Row4}) {
        ask(game, question);
        EXPECT_EQ(Seen::of(game), seen)
            << static_cast<int>(question) << ":" << differences(Seen::of(game), seen);
    }
    game.settle();
    const std::vector<std::string> heard = game.view.announcedSince(before);
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard[0], "白の番です。 黒 4、白 1。 対戦者は人間です。")
        << "the turn has passed, the counts have changed";
    EXPECT_EQ(heard[4], "黒 d3、1 個返りました。 黒 4、白 1。 白の番です。");
}

// Through whole matches between the computers, at every tick: the status says the counts and
// the message lines exactly as the window shows them. Whose turn it is comes from the game, as
// the label shows it from the controller's next tick on.
TEST(Keys, TheStatusSaysWhatTheWindowShowsAtEveryStep) {
    for (const Command item : {Command::DogVsOwner, Command::OwnerVsDog}) {
        SCOPED_TRACE(name(item));
        Game game;
        game.clock.digit = 4;
        int asked = 0;
        game.view.afterTick = [&] {
            game.checkInvariants();
            game.stage.askStatus();
            ++asked;
            std::string expected;
            const bool editing = game.state().phase == Phase::Editing;
            const int side = game.turnSide();
            expected = editing ? editingSaid : side == black ? blackToMove : whiteToMove;
            expected += " 黒 " + std::string(game.view.text(Text::BlackCount)) + "、白 " +
                        std::string(game.view.text(Text::WhiteCount)) + "。";
            if (!editing) {
                expected += item == Command::DogVsOwner ? " 観戦中: 黒 ムクル、白 ムクルの飼い主。"
                                                        : " 観戦中: 黒 ムクルの飼い主、白 ムクル。";
            }
            for (const Text line : {Text::Message, Text::Message2}) {
                if (!game.view.text(line).empty())
                    expected += " " + std::string(game.view.text(line));
            }
            // Heard with each run of spaces as one.
            expected.erase(std::unique(expected.begin(), expected.end(),
                                       [](char a, char b) { return a == ' ' && b == ' '; }),
                           expected.end());
            if (expected.ends_with(' ')) expected.pop_back();
            EXPECT_EQ(game.view.lastAnnouncement(), expected) << "at " << game.view.now;
        };
        choose(game, item);
        game.settle();
        EXPECT_EQ(game.state().phase, Phase::Editing);
        EXPECT_GT(asked, 60);
    }
}

}  // namespace
}  // namespace rumona::test
