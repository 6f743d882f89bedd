// What the owner says and the dog barks with each move. The generator is scripted through the
// clock's seed: a seed is searched whose draws follow the wanted pattern, so the comments are
// drawn through the game's own re-seeding.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ai/comment.h"
#include "ai/texts.h"
#include "game/texts.h"
#include "mission/missions.h"
#include "support/startedgame.h"

namespace rumona::test {
namespace {

using Draw = std::function<bool(int)>;

Draw is(int v) {
    return [v](int d) { return d == v; };
}
Draw isNot(int v) {
    return [v](int d) { return d != v; };
}
Draw below(int v) {
    return [v](int d) { return d < v; };
}

// The first seed whose first draws pass the tests in order.
std::uint32_t seedFor(const std::vector<Draw>& draws) {
    for (std::uint32_t seed = 0; seed < 10'000'000; ++seed) {
        Dice dice;
        dice.reseed(seed);
        bool fits = true;
        for (const Draw& d : draws) {
            if (!d(dice.draw())) {
                fits = false;
                break;
            }
        }
        if (fits) return seed;
    }
    ADD_FAILURE() << "no seed gives these draws";
    return 0;
}

// Draws that miss rows from..to of the owner's chain (row k holds on 10 - k).
std::vector<Draw> missing(int from, int to) {
    std::vector<Draw> draws;
    for (int k = from; k <= to; ++k)
        draws.push_back(isNot(10 - k));
    return draws;
}

std::vector<Draw> operator+(std::vector<Draw> a, const std::vector<Draw>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The comment of `player` on `choice`, as the computer's tick makes it.
Lines commentOn(Player player, Choice choice, FakeClock& clock) {
    static Dice dice;  // the game's dice live as long as the game; a comment reseeds them
    return player == Owner ? ownerComment(choice, dice, clock) : dogComment(choice, dice, clock);
}

struct ChatCase {
    const char* name;
    std::vector<Draw> draws;
    Lines lines;
};

std::ostream& operator<<(std::ostream& out, const ChatCase& c) {
    return out << c.name;
}

class OwnerChat : public ::testing::TestWithParam<ChatCase> {};

TEST_P(OwnerChat, EachRowMakesItsOwnDraw) {
    const ChatCase& c = GetParam();
    FakeClock clock;
    clock.seedValue = seedFor(c.draws);
    const Lines lines = commentOn(Owner, Choice{19, 0}, clock);
    EXPECT_EQ(lines.message, c.lines.message);
    EXPECT_EQ(lines.message2, c.lines.message2);
    EXPECT_EQ(clock.seedReads, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Comment, OwnerChat,
    ::testing::Values(
        ChatCase{"Row1", {is(9)}, {ownerChatter[0].lines.message, ownerChatter[0].lines.message2}},
        ChatCase{"Row2",
                 {is(8), is(8)},
                 {ownerChatter[1].lines.message, ownerChatter[1].lines.message2}},
        // A first draw of 8 is row 1's draw; row 2 draws again.
        ChatCase{"Row3AfterAFirstDrawOf8",
                 {is(8), isNot(8), is(7)},
                 {ownerChatter[2].lines.message, ownerChatter[2].lines.message2}},
        ChatCase{"Row4",
                 missing(1, 3) + std::vector<Draw>{is(6)},
                 {ownerChatter[3].lines.message, ownerChatter[3].lines.message2}},
        ChatCase{"Row5",
                 missing(1, 4) + std::vector<Draw>{is(5)},
                 {ownerChatter[4].lines.message, ownerChatter[4].lines.message2}},
        ChatCase{
            "Row6", missing(1, 5) + std::vector<Draw>{is(4)}, {ownerChatter[5].lines.message, ""}},
        ChatCase{"Row7",
                 missing(1, 6) + std::vector<Draw>{is(3)},
                 {ownerChatter[6].lines.message, ownerChatter[6].lines.message2}},
        ChatCase{"Row8",
                 missing(1, 7) + std::vector<Draw>{is(2)},
                 {ownerChatter[7].lines.message, ownerChatter[7].lines.message2}},
        ChatCase{
            "Row9", missing(1, 8) + std::vector<Draw>{is(1)}, {ownerChatter[8].lines.message, ""}},
        ChatCase{"Row10AfterAFirstDrawOf8",
                 std::vector<Draw>{is(8)} + missing(2, 9),
                 {ownerLastChat.message, ownerLastChat.message2}}),
    [](const auto& info) { return std::string(info.param.name); });

class DogBark : public ::testing::TestWithParam<ChatCase> {};

TEST_P(DogBark, TwoDrawsAtMost) {
    const ChatCase& c = GetParam();
    FakeClock clock;
    clock.seedValue = seedFor(c.draws);
    const Lines lines = commentOn(Dog, Choice{19, 0}, clock);
    EXPECT_EQ(lines.message, c.lines.message);
    EXPECT_EQ(lines.message2, "");
    EXPECT_EQ(clock.seedReads, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Comment, DogBark,
    ::testing::Values(ChatCase{"Draw6", {is(6)}, {dogBarkHigh, ""}},
                      ChatCase{"Draw9", {is(9)}, {dogBarkHigh, ""}},
                      ChatCase{"Draw5Then3", {is(5), is(3)}, {dogBarkMiddle, ""}},
                      ChatCase{"Draw0Then9", {is(0), is(9)}, {dogBarkMiddle, ""}},
                      ChatCase{"Draw5Then2", {is(5), is(2)}, {dogBarkLow, ""}},
                      ChatCase{"Draw0Then0", {is(0), is(0)}, {dogBarkLow, ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// Corners and lost corners have fixed lines that win over the chatter, and draw nothing.
TEST(Comment, FixedLinesWinAndDrawNothing) {
    struct Case {
        Player player;
        Choice choice;
        Lines lines;
    };
    constexpr Lines delight{ownerCorner.message, ownerCorner.message2};
    constexpr Lines dismay{ownerRisk.message, ownerRisk.message2};
    constexpr Lines wafu{dogCorner, ""};
    constexpr Lines whine{dogRisk, ""};
    const Case cases[] = {
        {Owner, {0, 0}, delight},  {Owner, {7, 0}, delight},       {Owner, {56, 0}, delight},
        {Owner, {63, 0}, delight}, {Owner, {19, 1}, dismay},       {Owner, {9, 2}, dismay},
        {Owner, {44, 4}, dismay},  {Owner, {noSquare, 5}, dismay}, {Dog, {0, 0}, wafu},
        {Dog, {7, 0}, wafu},       {Dog, {56, 0}, wafu},           {Dog, {63, 0}, wafu},
        {Dog, {19, 1}, whine},     {Dog, {44, 4}, whine},          {Dog, {noSquare, 5}, whine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "player " << c.player << " square " << c.choice.square
                                          << " corners given " << c.choice.cornersGiven);
        FakeClock clock;
        const Lines lines = commentOn(c.player, c.choice, clock);
        EXPECT_EQ(lines.message, c.lines.message);
        EXPECT_EQ(lines.message2, c.lines.message2);
        EXPECT_EQ(clock.seedReads, 0);
    }
}

// Every random comment starts the generator afresh from the clock: the same seed gives the
// same comment again, where going on drawing would not.
TEST(Comment, ReseededForEveryRandomComment) {
    {
        FakeClock clock;
        clock.seedValue = seedFor({is(9), isNot(9)});
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(commentOn(Owner, Choice{19, 0}, clock).message, ownerChatter[0].lines.message)
                << i;
        }
        EXPECT_EQ(clock.seedReads, 3);
    }
    {
        FakeClock clock;
        clock.seedValue = seedFor({is(6), below(6)});
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(commentOn(Dog, Choice{19, 0}, clock).message, dogBarkHigh) << i;
        EXPECT_EQ(clock.seedReads, 3);
    }
}

// In mission mode the robot says nothing of its own: its move, a corner or no move at all
// leaves the mission's banner on both lines and the robot's portrait in place. On each board
// black cannot move, so the robot's tick follows black's pass at once.
TEST(Comment, MissionBannerInPlaceOfTheDog) {
    struct Case {
        const char* name;
        Rows rows;
    };
    const Case cases[] = {
        // White takes a1 over b1; black's b1 has no white piece it could close.
        {"corner", {"01222222", "", "", "", "", "", "", ""}},
        // White's only move is b1, over c1.
        {"othermove", {"00122222", "", "", "", "", "", "", ""}},
        {"nomove",
         {"00000000", "00000000", "00000000", "00022000", "00022000", "00000000", "00000000",
          "00000000"}},
    };
    for (int mission = 1; mission <= missionCount; mission += 3) {
        Game bannerGame;
        bannerGame.reachMission(mission);
        const std::string title(bannerGame.message());
        const std::string objective(bannerGame.message2());
        ASSERT_FALSE(title.empty());

        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.name << " in mission " << mission);
            Game game;
            game.reachMission(mission);
            game.playExchange();
            game.set(c.rows);
            game.view.step();  // black passes
            ASSERT_EQ(game.message(), blackPasses);
            ASSERT_TRUE(game.view.computerDue());
            game.view.step();
            EXPECT_EQ(game.message(), title);
            EXPECT_EQ(game.message2(), objective);
            EXPECT_EQ(game.view.portrait, RobotPortrait);
            EXPECT_EQ(game.clock.seedReads, 0);
        }
    }
}

// Against a computer, its comment is on the message lines when the human's turn comes back,
// and the portrait is the computer's.
TEST(Comment, ShownInAMatch) {
    struct Case {
        const char* name;
        Command command;
        Rows rows;
        int humanMove;  // or noSquare when the computer moves first
        std::vector<Draw> draws;
        Lines lines;
        int portrait;
    };
    const Rows start{"00000000", "00000000", "00000000", "00021000",
                     "00012000", "00000000", "00000000", "00000000"};
    // White can take h1 over g1 and a8 over b8.
    const Rows whiteCorners{"00000210", "00000000", "00000000", "00012000",
                            "00021000", "00000000", "00000000", "01200000"};
    const Case cases[] = {
        {"OwnerChat",
         Command::OwnerFirstBlack,
         start,
         19,
         {isNot(9), isNot(8), is(7)},
         {ownerChatter[2].lines.message, ownerChatter[2].lines.message2},
         OwnerPortrait},
        {"DogBark",
         Command::DogFirstBlack,
         start,
         19,
         {is(2), is(4)},
         {dogBarkMiddle, ""},
         DogPortrait},
        {"OwnerCorner",
         Command::OwnerSecondBlack,
         whiteCorners,
         noSquare,
         {},
         {ownerCorner.message, ownerCorner.message2},
         OwnerPortrait},
        {"DogCorner",
         Command::DogSecondBlack,
         whiteCorners,
         noSquare,
         {},
         {dogCorner, ""},
         DogPortrait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        game.set(c.rows);
        game.clock.seedValue = seedFor(c.draws);
        game.command(c.command);
        game.settle();
        if (c.humanMove != noSquare) {
            game.click(c.humanMove);
            game.settle();
        }
        EXPECT_EQ(game.turnSide(), black) << "the human's turn again";
        EXPECT_EQ(game.message(), c.lines.message);
        EXPECT_EQ(game.message2(), c.lines.message2);
        EXPECT_EQ(game.view.portrait, c.portrait);
        EXPECT_EQ(game.clock.seedReads, c.draws.empty() ? 0 : 1);
    }
}

}  // namespace
}  // namespace rumona::test
