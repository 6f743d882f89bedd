// The keys that say play again and read the board's columns, the names of the squares a human
// may play, the pace of a match between the computers, and the status that no longer says what
// the board stopped showing.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "board/squarename.h"
#include "files/boardfile.h"
#include "game/playtest.h"
#include "game/texts.h"
#include "support/pace.h"
#include "support/scratchfolder.h"

namespace rumona::test {
namespace {

constexpr std::string_view hint = editHint;

void humans(Game& g) {
    choose(g, Command::Humans);
    g.settle();
}

// The side to move plays its first legal square, column by column; the moves made, as the
// history key names them.
std::vector<std::string> playFirstMoves(Game& g, int count) {
    std::vector<std::string> made;
    for (int n = 0; n < count; ++n) {
        const Squares legal = legalMoves(g.board(), g.turnSide());
        int move = -1;
        for (int column = 1; column <= 8 && move < 0; ++column) {
            for (int row = 1; row <= 8 && move < 0; ++row) {
                if (contains(legal, squareIndex(column, row))) move = squareIndex(column, row);
            }
        }
        if (move < 0) break;
        made.push_back(std::string(g.turnSide() == black ? "黒 " : "白 ") +
                       std::string(squareName(squarePos(move)).text()));
        g.click(move);
        g.settle();
    }
    return made;
}

std::string joined(const std::vector<std::string>& moves, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i)
        text += (i > from ? "、" : "") + moves[i];
    return text + "。";
}

std::string asked(Game& g, void (Stage::*key)()) {
    const std::int64_t before = g.view.announcements;
    (g.stage.*key)();
    EXPECT_EQ(g.view.announcements, before + 1);
    return std::string(g.view.lastAnnouncement());
}

TEST(LastMoveKey, SaysTheMoveAsItWasAnnounced) {
    Game game;
    EXPECT_EQ(asked(game, &Stage::askLastMove), noMoveYet);
    humans(game);
    EXPECT_EQ(asked(game, &Stage::askLastMove), noMoveYet) << "a new match has no move yet";
    game.play('d', 3);
    EXPECT_EQ(asked(game, &Stage::askLastMove), "黒 d3、1 個返りました。 黒 4、白 1。");
    // While the next move turns its pieces, the last one made.
    game.click('c', 3);
    game.view.runFor(delay::handOff);
    ASSERT_EQ(game.state().phase, Phase::Turning);
    EXPECT_EQ(asked(game, &Stage::askLastMove), "黒 d3、1 個返りました。 黒 4、白 1。");
    game.settle();
    EXPECT_EQ(asked(game, &Stage::askLastMove), "白 c3、1 個返りました。 黒 3、白 3。");
}

// Against the owner: its reply, with the comment that came with it and without the turn.
TEST(LastMoveKey, SaysTheComputersReplyWithItsComment) {
    for (const int digit : {0, 3, 7}) {
        SCOPED_TRACE(digit);
        Game game;
        game.clock.digit = digit;
        choose(game, Command::OwnerFirstBlack);
        game.settle();
        game.play('d', 3);
        const std::string reply(game.view.lastAnnouncement());
        const std::size_t turn = reply.find(" 黒の番です。");
        ASSERT_NE(turn, std::string::npos) << reply;
        const std::string expected =
            reply.substr(0, turn) + reply.substr(turn + std::string(" 黒の番です。").size());
        EXPECT_EQ(asked(game, &Stage::askLastMove), expected);
        EXPECT_NE(expected.find("「"), std::string::npos) << "the owner's comment: " << expected;
    }
}

// Ten at a time, oldest first, going back with each press and round to the newest after the
// first; any other key or a move starts again from the newest.
TEST(HistoryKey, GoesBackTenMovesAtATime) {
    Game game;
    EXPECT_EQ(asked(game, &Stage::askHistory), noMoveYet);
    humans(game);
    const std::vector<std::string> moves = playFirstMoves(game, 23);
    ASSERT_EQ(moves.size(), 23u);
    EXPECT_EQ(moves[0], "黒 c4");
    EXPECT_EQ(asked(game, &Stage::askHistory), joined(moves, 13, 23));
    EXPECT_EQ(asked(game, &Stage::askHistory), joined(moves, 3, 13));
    EXPECT_EQ(asked(game, &Stage::askHistory), joined(moves, 0, 3));
    EXPECT_EQ(asked(game, &Stage::askHistory), joined(moves, 13, 23)) << "round to the newest";
    asked(game, &Stage::askHistory);
    game.stage.askStatus();
    EXPECT_EQ(asked(game, &Stage::askHistory), joined(moves, 13, 23)) << "after another key";
    asked(game, &Stage::askHistory);
    game.stage.otherKey();
    EXPECT_EQ(asked(game, &Stage::askHistory), joined(moves, 13, 23)) << "after an arrow";
    asked(game, &Stage::askHistory);
    const std::vector<std::string> next = playFirstMoves(game, 1);
    ASSERT_EQ(next.size(), 1u);
    std::vector<std::string> all = moves;
    all.push_back(next[0]);
    EXPECT_EQ(asked(game, &Stage::askHistory), joined(all, 14, 24)) << "after a move";
}

// The keys change nothing the window shows nor what play announces next.
TEST(HistoryKey, AndTheLastMoveKeyChangeNothing) {
    Game a;
    Game b;
    for (Game* g : {&a, &b}) {
        choose(*g, Command::OwnerFirstBlack);
        g->settle();
        g->click('d', 3);
        g->view.runFor(delay::handOff);
    }
    b.stage.askLastMove();
    b.stage.askHistory();
    b.stage.askColumn(4);
    a.settle();
    b.settle();
    EXPECT_EQ(a.view.pictures, b.view.pictures);
    EXPECT_EQ(a.message(), b.message());
    EXPECT_EQ(a.view.lastAnnouncement(), b.view.lastAnnouncement());
    EXPECT_EQ(a.view.announcements + 3, b.view.announcements);
}

TEST(ColumnKey, ReadsAColumnAsARowIsRead) {
    struct Case {
        int column;
        std::string heard;  // empty: nothing
    };
    const Case cases[] = {
        {4, "d1 から d3 空き, d4 白, d5 黒, d6 から d8 空き。"},
        {5, "e1 から e3 空き, e4 黒, e5 白, e6 から e8 空き。"},
        {1, "a1 から a8 空き。"},
        {0, ""},
        {9, ""},
    };
    for (const Case& c : cases) {
        Game game;
        const std::int64_t before = game.view.announcements;
        game.stage.askColumn(c.column);
        const std::vector<std::string> heard = game.view.announcedSince(before);
        EXPECT_EQ(heard,
                  c.heard.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.heard})
            << c.column;
    }
    Game game;
    game.set({"13000000", "1", "2", "2", "", "", "", "12"});
    game.stage.askColumn(1);
    EXPECT_EQ(game.view.lastAnnouncement(),
              "a1 から a2 黒, a3 から a4 白, a5 から a7 空き, a8 黒。");
    game.stage.askColumn(2);
    EXPECT_EQ(game.view.lastAnnouncement(), "b1 不明なコマ 3, b2 から b7 空き, b8 白。");
}

TEST(EdgeKey, SaysTheEdge) {
    Game game;
    EXPECT_EQ(asked(game, &Stage::sayEdge), edgeSaid);
}

Squares playableShown(const Game& g) {
    Squares shown = 0;
    for (int i = 0; i < 64; ++i) {
        if (g.view.playable[static_cast<std::size_t>(i)]) shown |= Squares{1} << i;
    }
    return shown;
}

// During a human's turn the side to move's legal squares, at every other step none, and each
// square told only when that changes.
TEST(PlayableSquares, AreTheHumansLegalMovesAndToldOnlyWhenTheyChange) {
    for (const Command item : {Command::Humans, Command::OwnerFirstBlack, Command::DogFirstWhite}) {
        SCOPED_TRACE(name(item));
        Game game;
        EXPECT_EQ(playableShown(game), 0u) << "editing";
        game.view.afterTick = [&] {
            game.checkInvariants();
            const bool human = game.state().phase == Phase::HumanToMove;
            EXPECT_EQ(playableShown(game), human ? legalMoves(game.board(), game.turnSide()) : 0)
                << name(game.state().phase) << " at " << game.view.now;
        };
        choose(game, item);
        for (int moves = 0; moves < 80 && game.state().phase != Phase::Editing; ++moves) {
            game.settle();
            if (game.state().phase != Phase::HumanToMove) break;
            EXPECT_EQ(playableShown(game), legalMoves(game.board(), game.turnSide()));
            const std::int64_t told = game.view.playableTold;
            game.stage.askStatus();
            EXPECT_EQ(game.view.playableTold, told) << "a key changes nothing";
            playFirstMoves(game, 1);
        }
        EXPECT_EQ(game.state().phase, Phase::Editing);
        EXPECT_EQ(playableShown(game), 0u);
        EXPECT_EQ(game.view.playableRepeats, 0);
        EXPECT_GT(game.view.playableTold, 20);
    }
}

// By default some 7 characters a second at most, over any ten seconds of virtual time: every
// tenth move with the counts, and the result always. With every move asked for, far more.
TEST(SpectatorPace, StaysWithinSevenCharactersASecond) {
    for (const Command item : {Command::DogVsOwner, Command::OwnerVsDog}) {
        for (const int digit : {0, 5, 9}) {
            SCOPED_TRACE(std::string(name(item)) + " digit " + std::to_string(digit));
            const auto said = spectatorMatch(item, digit, false);
            ASSERT_GE(said.size(), 4u);
            EXPECT_LE(busiestTenSeconds(said), 70);
            EXPECT_EQ(said.front().second.rfind("観戦中: ", 0), 0u) << said.front().second;
            EXPECT_EQ(said[1].second.rfind("10 手目。 黒 ", 0), 0u) << said[1].second;
            const std::string& last = said.back().second;
            EXPECT_NE(last.find("勝敗！"), std::string::npos) << last;
            EXPECT_TRUE(last.ends_with(hint)) << last;
            for (const auto& [at, text] : said)
                EXPECT_EQ(text.find("パス"), std::string::npos) << text;
            const auto everyMove = spectatorMatch(item, digit, true);
            EXPECT_GT(busiestTenSeconds(everyMove), 200);
            EXPECT_GT(everyMove.size(), 3 * said.size());
        }
    }
}

TEST(SpectatorPace, TheKeySaysWhichPace) {
    Game game;
    EXPECT_EQ(asked(game, &Stage::toggleEveryMove), everyMoveSaid);
    EXPECT_EQ(asked(game, &Stage::toggleEveryMove), tenthMoveSaid);
    EXPECT_EQ(asked(game, &Stage::toggleEveryMove), everyMoveSaid);
}

// The status leaves out a result or a verdict once the board it judged is gone, while the
// message line still shows it; a reset says so once.
class TrueWords : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.entered()); }
    void endWithResult() {
        game.set({"11111120", "11111111", "11111111", "11111111", "11111111", "11111111",
                  "11111111", "11111111"});
        humans(game);
        game.play('h', 1);
        ASSERT_EQ(game.message(), resultBlackWins);
    }
    std::string status() { return asked(game, &Stage::askStatus); }
    const ScratchFolder folder{"rumona-truewords"};
    Game game;
};

TEST_F(TrueWords, AfterTheResult) {
    endWithResult();
    EXPECT_EQ(status(), "盤面の編集中です。 黒 64、白 0。 勝敗！ 黒の勝ち！ " + std::string(hint));
}

TEST_F(TrueWords, AfterAResetTheResultIsNotSaid) {
    endWithResult();
    const std::int64_t before = game.view.announcements;
    game.command(Command::ResetBoard);
    EXPECT_EQ(game.view.announcedSince(before), std::vector<std::string>{boardResetSaid.data()});
    EXPECT_EQ(game.message(), resultBlackWins) << "the line shows what it showed";
    EXPECT_EQ(status(), "盤面の編集中です。 黒 2、白 2。 " + std::string(hint));
}

TEST_F(TrueWords, AfterAnEditTheResultIsNotSaid) {
    endWithResult();
    game.click('a', 1);
    EXPECT_EQ(status(), "盤面の編集中です。 黒 63、白 1。 " + std::string(hint));
}

TEST_F(TrueWords, AfterALoadTheVerdictIsNotSaid) {
    ASSERT_TRUE(saveSlot(1, positionOf(standardStart)));
    game.reachMission(7);
    game.settle();
    game.set({"11111120", "11111111", "11111111", "11111111", "11111111", "11111111", "11111111",
              "11111111"});
    game.play('h', 1);
    ASSERT_EQ(game.mission(), 0);
    const std::string verdict(game.message2());
    EXPECT_NE(status().find(verdict), std::string::npos);
    game.command(Command::Load, 1);
    EXPECT_EQ(status(), "盤面の編集中です。 黒 2、白 2。 データ 1 を読み込みました。");
    EXPECT_EQ(game.message2(), verdict);
}

TEST_F(TrueWords, AMissionFailedIsNotSaidAfterAnEdit) {
    game.reachMission(1);
    game.settle();
    game.set({"22222021", "22222222", "22222222", "22222222", "22222222", "22222222", "22222222",
              "22222222"});
    game.play('f', 1);
    ASSERT_EQ(game.mission(), 0);
    EXPECT_NE(status().find("ミッション失敗"), std::string::npos);
    game.click('a', 1);
    EXPECT_EQ(status().find("ミッション失敗"), std::string::npos);
}

}  // namespace
}  // namespace rumona::test
