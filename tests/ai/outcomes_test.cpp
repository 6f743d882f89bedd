// The matches between the two computers, pinned by their outcomes: both sides' moves in order,
// each remark a computer makes with its move, the final board and the result. The computers
// read the seconds digit of the clock (0 to 4 and 5 to 9 scan the board in opposite
// directions), so these four games are every game the two can play from the start position.
// What leads to them (the order of the steps, their timing, what is drawn on the way) is held
// by the other tests; here only what the match comes to. The mission run is pinned the same way
// by the missions' own tests (mission/missionplay_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ai/texts.h"
#include "board/squarename.h"
#include "game/texts.h"
#include "support/startedgame.h"

namespace rumona::test {
namespace {

// A remark by the name the computer players' tables give it.
std::string remarkName(std::string_view line) {
    for (const ChatRow& row : ownerChatter) {
        if (line == row.lines.message) return "chatter" + std::to_string(row.value);
    }
    const struct {
        std::string_view line;
        const char* name;
    } named[] = {{ownerLastChat.message, "lastchat"},
                 {ownerCorner.message, "ownercorner"},
                 {ownerRisk.message, "ownerrisk"},
                 {dogCorner, "dogcorner"},
                 {dogRisk, "dogrisk"},
                 {dogBarkHigh, "barkhigh"},
                 {dogBarkMiddle, "barkmiddle"},
                 {dogBarkLow, "barklow"}};
    for (const auto& n : named) {
        if (line == n.line) return n.name;
    }
    return "unknown(" + std::string(line) + ")";
}

struct Outcome {
    std::string moves;    // every move of both sides, black's first: "f5 d6 ..."
    std::string remarks;  // the remark each computer move came with, by name
    std::array<std::string, 8> board;
    std::string result;  // a copy: the game that showed it is gone once it is read
};

Outcome watch(Command item, int digit) {
    Game game;
    game.clock.digit = digit;
    // Seeds that differ from one remark to the next, as the time of day does, but follow
    // nothing else: a change of timing changes no remark.
    game.clock.seedStep = 2654435761U;
    Outcome seen;
    game.view.beforeTick = [&] {
        if (game.state().phase != Phase::Placing) return;
        const Move& move = game.state().move;
        seen.moves += (seen.moves.empty() ? "" : " ") +
                      std::string(squareName({move.column, move.row}).text());
    };
    game.view.afterTick = [&] {
        game.checkInvariants();
        if (game.state().phase != Phase::Placing) return;  // a computer has just chosen
        seen.remarks += (seen.remarks.empty() ? "" : " ") + remarkName(game.message());
    };
    game.command(item);
    game.settle();
    seen.board = rowsOf(game.board());
    seen.result = game.message();
    return seen;
}

struct Pinned {
    Command item;
    std::vector<int> digits;
    Outcome outcome;
};

class Outcomes : public ::testing::TestWithParam<Pinned> {};

TEST_P(Outcomes, AreThoseOfThePinnedGames) {
    const Pinned& pinned = GetParam();
    for (const int digit : pinned.digits) {
        SCOPED_TRACE(::testing::Message() << "seconds digit " << digit);
        const Outcome seen = watch(pinned.item, digit);
        EXPECT_EQ(seen.moves, pinned.outcome.moves);
        EXPECT_EQ(seen.remarks, pinned.outcome.remarks);
        EXPECT_EQ(seen.board, pinned.outcome.board);
        EXPECT_EQ(seen.result, pinned.outcome.result);
    }
}

const Pinned pinned[] = {
    {Command::DogVsOwner,
     {0, 1, 2, 3, 4},
     {"e6 f6 f5 d6 d7 d8 c6 b6 c8 e8 f8 g4 h3 f4 a6 e7 f7 c7 g6 h6 h5 c5 g5 a5 a4 h4 b5 c4 b4 b3 "
      "a3 h2 c2 h7 g3 f3 d3 e3 c3 c1 d2 f2 e2 f1 e1 d1 a7 g8 h8 a2 a1 b7 h1 a8 b8 g7 g2 g1 b2 b1",
      "barkhigh chatter7 barkmiddle lastchat barkmiddle chatter8 barkmiddle chatter6 barkmiddle "
      "lastchat barkmiddle lastchat barkhigh chatter6 barkmiddle chatter5 barkmiddle lastchat "
      "barkhigh chatter9 barkmiddle chatter2 barkhigh chatter4 barkhigh chatter6 barkmiddle "
      "chatter9 barkmiddle chatter2 barkmiddle chatter8 barklow chatter2 barkhigh chatter4 "
      "barkmiddle chatter8 barkmiddle lastchat barkmiddle chatter6 barkmiddle lastchat barkmiddle "
      "lastchat barklow ownerrisk dogcorner ownerrisk dogcorner ownerrisk dogcorner dogcorner "
      "chatter5 barkhigh barkmiddle barkmiddle barklow chatter8",
      {"12222211", "12211111", "12121111", "12211111", "12111211", "12112111", "12211111",
       "12111111"},
      std::string(resultBlackWins)}},
    {Command::DogVsOwner,
     {5, 6, 7, 8, 9},
     {"d3 c3 c4 e3 e2 e1 f3 g3 f1 d1 c1 b5 a6 c5 h3 d2 c2 f2 b3 a3 a4 f4 b4 h4 h5 a5 g4 f5 g5 g6 "
      "h6 a7 f7 a2 b6 c6 e6 d6 f6 f8 e7 c7 d7 c8 d8 e8 g1 b1 a1 b2 a8 h7 h8 g7 h2 g2 h1 g8 b7 b8",
      "barkhigh chatter7 barkmiddle lastchat barkmiddle chatter8 barkmiddle chatter6 barkmiddle "
      "lastchat barkmiddle lastchat barkhigh chatter6 barkmiddle chatter5 barkmiddle lastchat "
      "barkhigh chatter9 barkmiddle chatter2 barkhigh chatter4 barkhigh chatter6 barkmiddle "
      "chatter9 barkmiddle chatter2 barkmiddle chatter8 barklow chatter2 barkhigh chatter4 "
      "barkmiddle chatter8 barkmiddle lastchat barkmiddle chatter6 barkmiddle lastchat barkmiddle "
      "lastchat barklow ownerrisk dogcorner ownerrisk dogcorner ownerrisk dogcorner chatter5 "
      "barkhigh ownerrisk dogcorner barkmiddle barkmiddle lastchat",
      {"11111111", "12222211", "12221111", "12221111", "12111211", "12111211", "12111111",
       "12222211"},
      std::string(resultBlackWins)}},
    {Command::OwnerVsDog,
     {0, 1, 2, 3, 4},
     {"e6 f6 g6 d6 c6 d7 e8 d8 c8 h6 e7 f5 g5 f7 h5 h4 c5 f3 g4 c7 b6 f8 f4 e3 c4 g3 h3 c3 d3 b4 "
      "b5 b3 a3 a4 a5 a6 g8 f2 e2 e1 f1 d1 d2 c2 c1 h2 a7 h7 g2 b1 a1 b2 a2 g1 h1 g7 h8 b8 a8 b7",
      "chatter4 barkmiddle lastchat barkmiddle chatter6 barkmiddle chatter8 barkmiddle lastchat "
      "barkmiddle lastchat barkhigh chatter9 barkhigh lastchat barkhigh lastchat barkhigh chatter7 "
      "barkhigh lastchat barklow chatter8 barkmiddle lastchat barkmiddle lastchat barkhigh "
      "chatter5 barkhigh chatter6 barkmiddle lastchat barklow lastchat barkhigh chatter3 barkhigh "
      "lastchat barkmiddle chatter1 barklow chatter7 barklow lastchat barkmiddle lastchat barklow "
      "lastchat dogrisk ownercorner barkmiddle chatter5 dogrisk ownercorner dogrisk ownercorner "
      "dogrisk ownercorner barklow",
      {"11111111", "11111211", "11122121", "12111121", "12111221", "12122121", "12212211",
       "11111111"},
      std::string(resultBlackWins)}},
    {Command::OwnerVsDog,
     {5, 6, 7, 8, 9},
     {"d3 c3 b3 e3 f3 e2 d1 e1 f1 a3 d2 c4 b4 c2 a4 a5 f4 c6 b5 f2 g3 c1 c5 d6 f5 b6 a6 f6 e6 g5 "
      "g4 g6 h6 h5 h4 h3 b1 c7 d7 d8 c8 e8 e7 f7 f8 a7 h2 a2 b2 g2 g1 h1 b7 a1 a8 b8 h7 g7 h8 g8",
      "chatter4 barkmiddle lastchat barkmiddle chatter6 barkmiddle chatter8 barkmiddle lastchat "
      "barkmiddle lastchat barkhigh chatter9 barkhigh lastchat barkhigh lastchat barkhigh chatter7 "
      "barkhigh lastchat barklow chatter8 barkmiddle lastchat barkmiddle lastchat barkhigh "
      "chatter5 barkhigh chatter6 barkmiddle lastchat barklow lastchat barkhigh chatter3 barkhigh "
      "lastchat barkmiddle chatter1 barklow chatter7 barklow lastchat barkmiddle lastchat barklow "
      "lastchat barkmiddle ownerrisk dogcorner ownerrisk dogcorner dogcorner chatter5 barklow "
      "ownerrisk dogcorner chatter8",
      {"22222222", "22122122", "21221212", "21222112", "21122212", "21212212", "21111112",
       "21111112"},
      std::string(resultWhiteWins)}},
};

INSTANTIATE_TEST_SUITE_P(Spectator, Outcomes, ::testing::ValuesIn(pinned),
                         [](const ::testing::TestParamInfo<Pinned>& info) {
                             return std::string(info.param.item == Command::DogVsOwner
                                                    ? "DogBlack"
                                                    : "OwnerBlack") +
                                    (info.param.digits.front() < 5 ? "Digits0to4" : "Digits5to9");
                         });

}  // namespace
}  // namespace rumona::test
