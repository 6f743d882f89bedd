// The computer's move: which square each strategy picks, how many corners it gives away, how
// often it asks the clock, and what the computer's tick hands to the flip steps.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "ai/analysis.h"
#include "ai/literal.h"
#include "ai/squares.h"
#include "support/game.h"

namespace rumona::test {
namespace {

// The ratings of every legal move of black: {square, corners given, replies}.
struct Rated {
    int square, cornersgiven, replies;
};

struct Position {
    Rows rows;
    std::vector<Rated> moves;
};

const Position start{{"00000000", "00000000", "00000000", "00021000", "00012000", "00000000",
                      "00000000", "00000000"},
                     {{19, 0, 3}, {26, 0, 3}, {37, 0, 3}, {44, 0, 3}}};
// h1 (7) over g1 and a8 (56) over b8, besides the four opening moves.
const Position corners7and56{
    {"00000120", "00000000", "00000000", "00021000", "00012000", "00000000", "00000000",
     "02100000"},
    {{7, 0, 5}, {19, 0, 5}, {26, 0, 5}, {37, 0, 5}, {44, 0, 5}, {56, 0, 5}}};
const Position allcorners{
    {"02100120", "00000000", "00000000", "00021000", "00012000", "00000000", "00000000",
     "02100120"},
    {{0, 0, 7}, {7, 0, 7}, {19, 0, 7}, {26, 0, 7}, {37, 0, 7}, {44, 0, 7}, {56, 0, 7}, {63, 0, 7}}};
const Position corners56and63{
    {"00000000", "00000000", "00000000", "00021000", "00012000", "00000000", "00000000",
     "02100120"},
    {{19, 0, 5}, {26, 0, 5}, {37, 0, 5}, {44, 0, 5}, {56, 0, 5}, {63, 0, 5}}};
// Black e3 leaves h8 open along the long diagonal; black b2 turns that whole diagonal.
const Position xsquareand20{{"00000000", "00000000", "01220000", "00020000", "00002000", "00000200",
                             "00000010", "00000000"},
                            {{9, 0, 2}, {20, 1, 3}}};
const Position squares1and9{{"00210000", "00000000", "02000000", "01000000", "00000000", "00000000",
                             "00000000", "00000000"},
                            {{1, 0, 1}, {9, 0, 2}}};
const Position squares1and8{{"00210000", "00000000", "20000000", "10000000", "00000000", "00000000",
                             "00000000", "00000000"},
                            {{1, 0, 1}, {8, 0, 1}}};
// White can take a1 and h1 down the edge columns, whatever black plays.
const Position twocornersopen{{"00000000", "10000001", "20000002", "20021002", "20012002",
                               "20000002", "20000002", "20000002"},
                              {{19, 2, 5}, {26, 2, 5}, {37, 2, 5}, {44, 2, 5}}};
// a1 is white: b1 (1) is still a zone square, c2 (10) is not.
const Position zoneoffilledcorner{{"20000000", "12000000", "01000000", "00000000", "00000000",
                                   "00001000", "00000000", "00000100"},
                                  {{1, 0, 3}, {10, 0, 2}}};
const Position xsquarewithoutreplies{{"00000000", "00000021", "02000000", "01000000", "00000000",
                                      "00000000", "00000000", "00000000"},
                                     {{9, 0, 0}, {13, 0, 1}}};
// g1 (6) is in the zone of the empty h1; c5 (34) and c8 (58) tie at two replies.
const Position zoneandtwoties{{"00000000", "00010200", "00001000", "00020000", "10000002",
                               "00100000", "00200000", "00020000"},
                              {{6, 0, 1}, {34, 0, 2}, {58, 0, 2}}};
// a2 (8) is in the zone of the empty a1; b7 (49) is the X-square of a8, which is white.
const Position xsquareoffilledcorner{{"00000020", "02100020", "00000000", "00000002", "00000020",
                                      "00000000", "20210000", "20000200"},
                                     {{8, 0, 1}, {49, 0, 3}}};
// g2 (14) is the X-square of the empty h1, h7 (55) a plain zone square of the empty h8.
const Position xsquareandzone{{"00000000", "00000000", "00000200", "00001000", "00000220",
                               "00000020", "00000000", "00000000"},
                              {{14, 0, 1}, {55, 0, 2}}};
const Position onlyxsquarestie{{"00000000", "01000000", "00000000", "00000002", "00100000",
                                "00000000", "00221200", "00000000"},
                               {{49, 0, 1}, {54, 0, 1}}};
const Position onlyxsquares{{"02000020", "02001200", "02000000", "00000002", "00002000", "00000200",
                             "00210000", "00000000"},
                            {{14, 0, 3}, {49, 0, 1}}};
const Position everymoverisky{{"00212210", "00100000", "02000002", "01002000", "02000000",
                               "00000000", "00000000", "00000000"},
                              {{1, 2, 2}, {9, 1, 4}, {24, 1, 2}, {41, 1, 2}}};
const Position nomove{{"00000000", "00000000", "00000000", "00011000", "00011000", "00000000",
                       "00000000", "00000000"},
                      {}};

struct ChoiceCase {
    const char* name;
    const Position* position;
    Player player;
    std::vector<int> clock;  // the seconds digit of each reading; the last one repeats
    int square;
    int cornersgiven;
    int reads;
    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class Strategy : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(Strategy, ChoiceRiskAndClock) {
    const ChoiceCase& c = GetParam();
    const Cells board = positionof(c.position->rows);
    const Squares legal = legalmoves(board, black);
    std::vector<int> legalsquares;
    for (int i = 0; i < 64; ++i) {
        if (contains(legal, i)) legalsquares.push_back(i);
    }
    std::vector<int> listed;
    for (const Rated& r : c.position->moves)
        listed.push_back(r.square);
    ASSERT_EQ(legalsquares, listed) << "the fixture lists every legal move";

    // The ratings the choice rests on.
    const Ratings ratings = rate(board, black, legal);
    for (const Rated& r : c.position->moves) {
        EXPECT_EQ(ratings.cornersgiven[r.square], r.cornersgiven)
            << "corners given by " << r.square;
        EXPECT_EQ(ratings.replies[r.square], r.replies) << "replies to " << r.square;
    }

    FakeClock clock;
    clock.script = c.clock;
    const Choice choice =
        c.player == owner ? ownerchoice(board, black, clock) : dogchoice(board, black, clock);
    EXPECT_EQ(choice.square, c.square);
    EXPECT_EQ(choice.cornersgiven, c.cornersgiven);
    EXPECT_EQ(clock.digitreads, c.reads);
}

INSTANTIATE_TEST_SUITE_P(
    Choice, Strategy,
    ::testing::Values(
        ChoiceCase{"OwnerCorner7Before56", &corners7and56, owner, {0}, 7, 0, 0},
        ChoiceCase{"DogCorner7Before56", &corners7and56, dog, {0}, 7, 0, 0},
        ChoiceCase{"OwnerCorner0First", &allcorners, owner, {9}, 0, 0, 0},
        ChoiceCase{"DogCorner56Before63", &corners56and63, dog, {9}, 56, 0, 0},
        // Clock 4 scans down from 63, clock 5 up from 0, one reading each.
        ChoiceCase{"OwnerClock4", &start, owner, {4}, 44, 0, 1},
        ChoiceCase{"OwnerClock5", &start, owner, {5}, 19, 0, 1},
        // Scans 1 and 2 of level 0 leave out the X-square, scan 3 takes it at level 0
        // before anything of level 1.
        ChoiceCase{"OwnerXSquareBeforeLevel1", &xsquareand20, owner, {9}, 9, 0, 2},
        // Scan 1 leaves out both zone squares, scan 2 only the X-square.
        ChoiceCase{"OwnerZoneSquareBeforeXSquare", &squares1and9, owner, {0}, 1, 0, 2},
        // Scan 2 reads the clock afresh: its own reading decides.
        ChoiceCase{"OwnerSecondScanDown", &squares1and8, owner, {9, 0}, 8, 0, 2},
        ChoiceCase{"OwnerSecondScanUp", &squares1and8, owner, {0, 9}, 1, 0, 2},
        // The zone is left out although its corner is taken.
        ChoiceCase{"OwnerZoneOfFilledCorner", &zoneoffilledcorner, owner, {9}, 10, 0, 1},
        // Levels 0 and 1 read twice each and find nothing.
        ChoiceCase{"OwnerLevel2Down", &twocornersopen, owner, {9, 9, 9, 9, 0}, 44, 2, 5},
        ChoiceCase{"OwnerLevel2Up", &twocornersopen, owner, {0, 0, 0, 0, 9}, 19, 2, 5},
        ChoiceCase{"OwnerLevel1Clock4", &everymoverisky, owner, {4}, 41, 1, 3},
        ChoiceCase{"OwnerLevel1Clock5", &everymoverisky, owner, {5}, 24, 1, 3},
        ChoiceCase{"OwnerXSquareWithoutReplies", &xsquarewithoutreplies, owner, {9}, 13, 0, 1},
        ChoiceCase{"OwnerNoMove", &nomove, owner, {0}, nosquare, 5, 10},
        // A safe move without replies is taken first, even the X-square of an empty corner; no
        // clock.
        ChoiceCase{"DogXSquareWithoutReplies", &xsquarewithoutreplies, dog, {0}, 9, 0, 0},
        // The fewest replies away from the zones, over m = 0..3: four readings, the fourth decides.
        ChoiceCase{"DogClock4", &start, dog, {4}, 44, 0, 4},
        ChoiceCase{"DogClock5", &start, dog, {5}, 19, 0, 4},
        ChoiceCase{"DogFourthReadingUp", &start, dog, {0, 0, 0, 9, 0}, 19, 0, 4},
        ChoiceCase{"DogFourthReadingDown", &start, dog, {9, 9, 9, 0, 9}, 44, 0, 4},
        // Passes over g1 at m = 1 (zone of the empty h1) and finds the tie at m = 2.
        ChoiceCase{"DogSkipsZoneClock4", &zoneandtwoties, dog, {4}, 58, 0, 3},
        ChoiceCase{"DogSkipsZoneClock5", &zoneandtwoties, dog, {5}, 34, 0, 3},
        ChoiceCase{"DogThirdReadingUp", &zoneandtwoties, dog, {0, 0, 9, 0}, 34, 0, 3},
        ChoiceCase{"DogThirdReadingDown", &zoneandtwoties, dog, {9, 9, 0, 9}, 58, 0, 3},
        // The zone of a taken corner is no bar: b7 at m = 3.
        ChoiceCase{"DogXSquareOfFilledCorner", &xsquareoffilledcorner, dog, {0}, 49, 0, 4},
        // Nothing away from the zones in 64 readings; then only the X-square is left out, not the
        // zone.
        ChoiceCase{"DogZoneAfterXSquare", &xsquareandzone, dog, {0}, 55, 0, 64},
        ChoiceCase{"DogOnlyXSquaresLowestIndex", &onlyxsquarestie, dog, {9}, 49, 0, 64},
        ChoiceCase{"DogOnlyXSquaresFewestReplies", &onlyxsquares, dog, {0}, 49, 0, 64},
        ChoiceCase{"DogXSquareBeforeLevel1", &xsquareand20, dog, {9}, 9, 0, 64},
        // No safe move: one corner given before two, fewest replies, then the lowest index.
        ChoiceCase{"DogLowestRisk", &everymoverisky, dog, {4}, 24, 1, 64},
        ChoiceCase{"DogLevel2LowestIndex", &twocornersopen, dog, {0}, 19, 2, 64},
        ChoiceCase{"DogNoMove", &nomove, dog, {0}, nosquare, 5, 64}),
    [](const auto& info) { return std::string(info.param.name); });

// Positions of random games, and scatterings that reach the rare rules, with a clock whose
// readings vary at random: the game chooses the square, the level and the number
// of clock readings that the rules written out scan by scan give.
TEST(Choice, AgreesWithTheRulesScanByScan) {
    std::mt19937 rng(7);
    std::map<int, int> ownerrules;
    std::map<int, int> dogrules;
    int positions = 0;
    literal::samples(99, 80, 3000, [&](const literal::Sample& sample) {
        const literal::Tables t = literal::rate(sample.board, sample.side);
        std::vector<int> script(1 + rng() % 70);
        for (int& digit : script)
            digit = static_cast<int>(rng() % 10);

        for (const Player player : {owner, dog}) {
            FakeClock clock;
            clock.script = script;
            const Choice got = player == owner ? ownerchoice(sample.board, sample.side, clock)
                                               : dogchoice(sample.board, sample.side, clock);

            FakeClock yardstick;
            yardstick.script = script;
            int rule = 0;
            const Choice want = player == owner
                                    ? literal::ownermove(t, yardstick, &rule)
                                    : literal::dogmove(sample.board, t, yardstick, &rule);
            ASSERT_EQ(got.square, want.square)
                << (player == owner ? "owner" : "dog") << " on\n"
                << ::testing::PrintToString(rowsof(sample.board)) << " side " << sample.side;
            ASSERT_EQ(got.cornersgiven, want.cornersgiven);
            ASSERT_EQ(clock.digitreads, yardstick.digitreads)
                << (player == owner ? "owner" : "dog") << " on\n"
                << ::testing::PrintToString(rowsof(sample.board)) << " side " << sample.side;
            ++(player == owner ? ownerrules : dogrules)[rule];
        }
        ++positions;
    });

    // The sample must reach every rule, or the agreement above proves little.
    for (const int rule : {0, 1, 11, 12, 13, 21, 31}) {
        EXPECT_GT(ownerrules[rule], 0) << "owner rule " << rule;
    }
    for (const int rule : {0, 1, 3, 4, 5, 60, 61, 62}) {
        EXPECT_GT(dogrules[rule], 0) << "dog rule " << rule;
    }
    EXPECT_GT(positions, 3000);
}

// Runs steps until the computer's next move has been made.
void throughcomputertick(Game& game) {
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(game.view.scheduled) << "no computer tick came";
        const bool computer = game.view.computerdue();
        game.view.step();
        if (computer) return;
    }
    FAIL() << "no computer tick came";
}

// The legality scan must leave nothing behind for the animation: only the chosen move's
// captures are turned. d4 captures e4 only; c4 and d3 are white too, next to it.
TEST(Choice, AnimationTurnsTheChosenMovesCapturesOnly) {
    Game game;
    game.set({"00000000", "00000000", "00020000", "00202100", "00000000", "00000000", "00000000",
              "00000000"});
    game.command(Command::dogsecondwhite);  // the dog plays black and moves first
    throughcomputertick(game);
    ASSERT_TRUE(game.view.flipdue());
    EXPECT_EQ(game.state().move.column, 4);
    EXPECT_EQ(game.state().move.row, 4);
    FlipCount expected;
    expected(0, 1) = 1;
    EXPECT_EQ(game.state().move.flips.count, expected.count);

    while (game.turnside() == black)
        ASSERT_TRUE(game.view.step());
    EXPECT_EQ(rowsof(game.board()), rowsof(Rows{"00000000", "00000000", "00020000", "00211100",
                                                "00000000", "00000000", "00000000", "00000000"}));
}

// The human has just passed and the computer cannot move either: no animation, the comment of
// a lost cause, and the result on the controller's next tick.
TEST(Choice, TickWithoutAMove) {
    struct Case {
        Command command;
        int portrait;
        std::string_view message, message2;
    };
    for (const Case c : {Case{Command::ownerfirstblack, ownerportrait, "「く、くやしい。",
                              "  お願い、あの場所に置かないで。」」"},
                         Case{Command::dogfirstblack, dogportrait, "「クーン。」", ""}}) {
        SCOPED_TRACE(c.message);
        Game game;
        game.set({"00000000", "00000000", "00000000", "00010000", "00000000", "00000000",
                  "00000000", "00000000"});
        game.command(c.command);
        game.view.step();
        ASSERT_EQ(game.message(), "黒パス");
        ASSERT_TRUE(game.view.computerdue());
        game.view.portrait = 0;

        game.view.step();
        EXPECT_FALSE(game.view.flipdue());
        EXPECT_FALSE(game.view.computerdue());
        EXPECT_TRUE(game.view.controllerdue());
        EXPECT_EQ(game.view.portrait, c.portrait);
        EXPECT_EQ(game.message(), c.message);
        EXPECT_EQ(game.message2(), c.message2);
        EXPECT_EQ(game.turnside(), white);

        game.view.step();
        EXPECT_EQ(game.message(), "勝敗！  黒の勝ち！");
        EXPECT_EQ(game.state().phase, Phase::editing);
        EXPECT_EQ(game.view.stepsdue(), 0);
    }
}

// A step that comes while a human is to move, which the game never schedules, chooses nothing
// and says nothing.
TEST(Choice, TickForAHumanSide) {
    Game game;
    game.command(Command::dogfirstblack);  // the human plays black and moves first
    game.settle();
    ASSERT_EQ(game.turnside(), black);
    game.clock.digitreads = 0;
    game.view.settext(Text::message, "x");
    game.view.showportrait(smileportrait);
    ASSERT_EQ(game.state().phase, Phase::humantomove);
    game.stage.proceed();
    EXPECT_EQ(game.state().phase, Phase::humantomove);
    EXPECT_FALSE(game.view.scheduled);
    EXPECT_EQ(game.message(), "x");
    EXPECT_EQ(game.view.portrait, smileportrait);
    EXPECT_EQ(game.clock.digitreads, 0);
    EXPECT_EQ(game.clock.seedreads, 0);
}

}  // namespace
}  // namespace rumona::test
