// The dog against its owner, watched: every move by the player whose side is to move, each
// 300 ms after its hand-off, to a result, the same way every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ai/texts.h"
#include "game/texts.h"
#include "support/startedgame.h"

namespace rumona::test {
namespace {

const std::set<std::string_view> ownerLines{
    ownerCorner.message,           ownerRisk.message,
    ownerChatter[0].lines.message, ownerChatter[1].lines.message,
    ownerChatter[2].lines.message, ownerChatter[3].lines.message,
    ownerChatter[4].lines.message, ownerChatter[5].lines.message,
    ownerChatter[6].lines.message, ownerChatter[7].lines.message,
    ownerChatter[8].lines.message, ownerLastChat.message,
};
const std::set<std::string_view> barks{dogCorner, dogRisk, dogBarkHigh, dogBarkMiddle, dogBarkLow};

struct Move {
    Player player;
    int square;
    friend bool operator==(const Move&, const Move&) = default;
};

std::ostream& operator<<(std::ostream& out, const Move& m) {
    return out << (m.player == Owner ? "owner " : "dog ") << m.square;
}

struct Played {
    std::vector<Move> moves;
    std::array<std::string, 8> final;
    std::string result;
};

// Plays a spectator match from the start position to its end, checking each computer tick on
// the way.
Played watch(Command command, int digit, std::uint32_t seed) {
    Game game;
    game.clock.digit = digit;
    game.clock.seedValue = seed;
    game.command(command);
    EXPECT_FALSE(game.view.menu(Menu::StopMatch));

    Played played;
    std::int64_t handOff = -1;
    for (int ticks = 0; ticks < 10'000; ++ticks) {
        if (!game.view.scheduled) break;
        if (game.view.computerDue()) {
            // The figure itself, as an outside yardstick of the game's own delay.
            EXPECT_EQ(game.view.due, handOff + 300);
            const Player player = game.state().match.playerOf(game.turnSide());
            game.view.step();
            EXPECT_EQ(game.view.now, handOff + delay::spectatorMove);
            EXPECT_EQ(game.view.portrait, player == Owner ? OwnerPortrait : DogPortrait);
            const auto& lines = player == Owner ? ownerLines : barks;
            EXPECT_TRUE(lines.contains(game.message()))
                << game.message() << " after a move of player " << player;
            if (game.view.flipDue()) {
                played.moves.push_back(
                    {player, squareIndex(game.state().move.column, game.state().move.row)});
            }
            continue;
        }
        const bool controller = game.view.controllerDue();
        game.view.step();
        EXPECT_FALSE(game.view.menu(Menu::StopMatch));
        if (controller && game.view.computerDue()) {
            handOff = game.view.now;
        }
    }
    EXPECT_EQ(game.view.stepsDue(), 0);
    EXPECT_EQ(game.state().phase, Phase::Editing);

    const Counts counts = countPieces(game.board());
    const std::string_view result = counts.black == counts.white  ? resultDraw
                                    : counts.black > counts.white ? resultBlackWins
                                                                  : resultWhiteWins;
    EXPECT_EQ(game.message(), result);
    for (const int side : {black, white}) {
        for (int i = 0; i < 64; ++i) {
            const Square s = squarePos(i);
            EXPECT_FALSE(isLegal(game.board(), s.column, s.row, side)) << "a move left at " << i;
        }
    }
    played.final = rowsOf(game.board());
    played.result = std::string(game.message());
    return played;
}

struct MatchCase {
    Command command;
    Player blackPlayer;
};

TEST(Spectator, PlaysToTheResultTheSameWayEveryTime) {
    for (const MatchCase c :
         {MatchCase{Command::DogVsOwner, Dog}, MatchCase{Command::OwnerVsDog, Owner}}) {
        for (const int digit : {int{3}, int{7}}) {
            SCOPED_TRACE(::testing::Message()
                         << (c.command == Command::DogVsOwner ? "dogvsowner" : "ownervsdog")
                         << " clock " << digit);
            const Played first = watch(c.command, digit, 12345);
            const Played again = watch(c.command, digit, 12345);
            ASSERT_GE(first.moves.size(), 4u);
            EXPECT_EQ(first.moves.front().player, c.blackPlayer);
            // Black's player moves first, and both players get their turns.
            EXPECT_TRUE(std::any_of(first.moves.begin(), first.moves.end(),
                                    [](const Move& m) { return m.player == Owner; }));
            EXPECT_TRUE(std::any_of(first.moves.begin(), first.moves.end(),
                                    [](const Move& m) { return m.player == Dog; }));
            EXPECT_EQ(first.moves, again.moves);
            EXPECT_EQ(first.final, again.final);
            EXPECT_EQ(first.result, again.result);
        }
    }
}

// Whole spectator matches pinned to their finals. These numbers were worked out from the rules
// of play and of both computers alone, by a model written apart from this code, with every
// reading of the clock's seconds digit giving the same digit; they are not taken from a run of
// this program. Digits 0 to 4 make every clock-led scan run downwards, 5 to 9 upwards, so one
// final stands for each half; the final boards were worked out for the digit 7.
struct Final {
    const char* name;
    Command command;
    int black;
    int white;
    std::array<std::string, 8> board;  // the final board with the digit 7, worked out for 5 to 9
};

void PrintTo(const Final& f, std::ostream* os) {
    *os << f.name;
}

const std::array<Final, 4> finals{{
    {"DogBlack_Digits0to4", Command::DogVsOwner, 46, 18, {}},
    {"DogBlack_Digits5to9",
     Command::DogVsOwner,
     43,
     21,
     {"11111111", "12222211", "12221111", "12221111", "12111211", "12111211", "12111111",
      "12222211"}},
    {"OwnerBlack_Digits0to4", Command::OwnerVsDog, 47, 17, {}},
    {"OwnerBlack_Digits5to9",
     Command::OwnerVsDog,
     26,
     38,
     {"22222222", "22122122", "21221212", "21222112", "21122212", "21212212", "21111112",
      "21111112"}},
}};

class SpectatorFinal : public ::testing::TestWithParam<std::tuple<Final, int>> {};

TEST_P(SpectatorFinal, EndsOnTheKnownCounts) {
    const auto& [f, digit] = GetParam();
    const Played played = watch(f.command, digit, 12345);
    int black = 0;
    int white = 0;
    for (const std::string& row : played.final) {
        black = static_cast<int>(black + std::count(row.begin(), row.end(), '1'));
        white = static_cast<int>(white + std::count(row.begin(), row.end(), '2'));
    }
    EXPECT_EQ(black, f.black);
    EXPECT_EQ(white, f.white);
    if (digit == 7) {
        EXPECT_EQ(played.final, f.board);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Finals, SpectatorFinal,
    ::testing::Values(std::tuple{finals[0], int{0}}, std::tuple{finals[0], int{4}},
                      std::tuple{finals[1], int{5}}, std::tuple{finals[1], int{7}},
                      std::tuple{finals[1], int{9}}, std::tuple{finals[2], int{0}},
                      std::tuple{finals[2], int{4}}, std::tuple{finals[3], int{5}},
                      std::tuple{finals[3], int{7}}, std::tuple{finals[3], int{9}}),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_Clock" +
               std::to_string(std::get<1>(info.param));
    });

// After a spectator match the computer answers at once again.
TEST(Spectator, NextMatchWithoutTheWait) {
    Game game;
    game.command(Command::DogVsOwner);
    game.settle();
    ASSERT_EQ(game.state().phase, Phase::Editing);
    game.command(Command::ResetBoard);
    game.command(Command::DogSecondWhite);  // the dog plays black and moves first
    game.view.step();
    ASSERT_TRUE(game.view.computerDue());
    const std::int64_t handOff = game.view.now;
    EXPECT_EQ(game.view.due, handOff + delay::handOff);
    game.view.step();
    EXPECT_EQ(game.view.now, handOff + delay::handOff);
    EXPECT_TRUE(game.view.flipDue());
}

}  // namespace
}  // namespace rumona::test
