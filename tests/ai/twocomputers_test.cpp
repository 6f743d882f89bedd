// The dog against its owner, watched: every move by the player whose side is to move, each
// 300 ms after its hand-off, to a result, the same way every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "support/game.h"

namespace rumona::test {
namespace {

const std::set<std::string_view> ownerlines{
    "「やった！",
    "「く、くやしい。",
    "「リバースってコマの取りすぎは",
    "「相手のコマを自分のコマに",
    "「リバースは逆転が起きやすいゲーム、",
    "「隅の周りにはあまりコマを",
    "「隅を取ると有利になるらしいよ。",
    "「色々研究するともっとうまくなるかもね！」",
    "「リバースって難しいゲームよね。",
    "「相手の置ける場所を減らすよう",
    "「ああ、隅を取りたいな！」",
    "「私の飼い犬のムクルの方が",
};
const std::set<std::string_view> barks{"「ワフ、ワフ！」", "「クーン。」", "「ワンワン！」",
                                       "「キャン、キャン！」", "「バフ、バフ。」"};

struct Move {
    int16_t player;
    int16_t square;
    friend bool operator==(const Move&, const Move&) = default;
};

std::ostream& operator<<(std::ostream& out, const Move& m) {
    return out << (m.player == owner ? "owner " : "dog ") << m.square;
}

struct Played {
    std::vector<Move> moves;
    std::array<std::string, 8> final;
    std::string result;
};

// Plays a spectator match from the start position to its end, checking each computer tick on
// the way.
Played watch(Command command, int16_t digit, std::uint32_t seed) {
    Game game;
    game.clock.digit = digit;
    game.clock.seedvalue = seed;
    game.command(command);
    EXPECT_FALSE(game.view.menu(Menu::gamestop));

    Played played;
    std::int64_t handoff = -1;
    for (int ticks = 0; ticks < 10'000; ++ticks) {
        Timer next{};
        if (!game.view.nexttimer(next)) break;
        if (next == Timer::cpucontrol) {
            EXPECT_EQ(game.view.timer(Timer::cpucontrol).due, handoff + 300);
            const int16_t player = game.stage.playerof(game.stage.turnside);
            game.view.step();
            EXPECT_EQ(game.view.now, handoff + 300);
            EXPECT_EQ(game.view.portrait, player == owner ? ownerslot : dogslot);
            const auto& lines = player == owner ? ownerlines : barks;
            EXPECT_TRUE(lines.contains(game.message()))
                << game.message() << " after a move of player " << player;
            if (game.view.timerenabled(Timer::animation)) {
                played.moves.push_back(
                    {player, squareindex(game.stage.movecol, game.stage.moverow)});
            }
            continue;
        }
        game.view.step();
        EXPECT_FALSE(game.view.menu(Menu::gamestop));
        if (next == Timer::softcontrol && game.view.timerenabled(Timer::cpucontrol)) {
            handoff = game.view.now;
        }
    }
    EXPECT_EQ(game.view.enabledtimers(), 0);
    EXPECT_EQ(game.stage.turnside, 0);
    EXPECT_EQ(game.view.timer(Timer::cpucontrol).interval, 1);

    const Counts counts = game.stage.countpieces();
    const std::string_view result = counts.black == counts.white  ? "勝敗！  同点！ "
                                    : counts.black > counts.white ? "勝敗！  黒の勝ち！"
                                                                  : "勝敗！  白の勝ち！";
    EXPECT_EQ(game.message(), result);
    for (const int16_t side : {black, white}) {
        for (int16_t i = 0; i < 64; ++i) {
            const Square s = squarepos(i);
            EXPECT_FALSE(game.stage.islegal(s.column, s.row, side)) << "a move left at " << i;
        }
    }
    played.final = rowsof(game.stage.board);
    played.result = std::string(game.message());
    return played;
}

struct MatchCase {
    Command command;
    int16_t blackplayer;
};

TEST(Spectator, PlaysToTheResultTheSameWayEveryTime) {
    for (const MatchCase c : {MatchCase{Command::sp, dog}, MatchCase{Command::sp2, owner}}) {
        for (const int16_t digit : {int16_t{3}, int16_t{7}}) {
            SCOPED_TRACE(::testing::Message()
                         << (c.command == Command::sp ? "sp" : "sp2") << " clock " << digit);
            const Played first = watch(c.command, digit, 12345);
            const Played again = watch(c.command, digit, 12345);
            ASSERT_GE(first.moves.size(), 4u);
            EXPECT_EQ(first.moves.front().player, c.blackplayer);
            // Black's player moves first, and both players get their turns.
            EXPECT_TRUE(std::any_of(first.moves.begin(), first.moves.end(),
                                    [](const Move& m) { return m.player == owner; }));
            EXPECT_TRUE(std::any_of(first.moves.begin(), first.moves.end(),
                                    [](const Move& m) { return m.player == dog; }));
            EXPECT_EQ(first.moves, again.moves);
            EXPECT_EQ(first.final, again.final);
            EXPECT_EQ(first.result, again.result);
        }
    }
}

// After a spectator match the computer answers at once again.
TEST(Spectator, NextMatchWithoutTheWait) {
    Game game;
    game.command(Command::sp);
    game.settle();
    ASSERT_EQ(game.stage.turnside, 0);
    game.command(Command::allclear);
    game.command(Command::c32);  // the dog plays black and moves first
    game.view.step();
    ASSERT_TRUE(game.view.timerenabled(Timer::cpucontrol));
    const std::int64_t handoff = game.view.now;
    EXPECT_EQ(game.view.timer(Timer::cpucontrol).due, handoff + 1);
    game.view.step();
    EXPECT_EQ(game.view.now, handoff + 1);
    EXPECT_TRUE(game.view.timerenabled(Timer::animation));
}

}  // namespace
}  // namespace rumona::test
