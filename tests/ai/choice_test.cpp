// The computer's move: which square each strategy picks, how many corners it gives away, how
// often it asks the clock, and what the computer's tick hands to the flip steps.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "ai/analysis.h"
#include "ai/squares.h"
#include "ai/texts.h"
#include "game/texts.h"
#include "support/literalplayers.h"
#include "support/startedgame.h"

namespace rumona::test {
namespace {

// The ratings of every legal move of black: {square, corners given, replies}.
struct Rated {
    int square, cornersGiven, replies;
};

struct Position {
    Rows rows;
    std::vector<Rated> moves;
};

const Position start{{"00000000", "00000000", "00000000", "00021000", "00012000", "00000000",
                      "00000000", "00000000"},
                     {{19, 0, 3}, {26, 0, 3}, {37, 0, 3}, {44, 0, 3}}};
// h1 (7) over g1 and a8 (56) over b8, besides the four opening moves.
const Position corners7And56{
    {"00000120", "00000000", "00000000", "00021000", "00012000", "00000000", "00000000",
     "02100000"},
    {{7, 0, 5}, {19, 0, 5}, {26, 0, 5}, {37, 0, 5}, {44, 0, 5}, {56, 0, 5}}};
const Position allCorners{
    {"02100120", "00000000", "00000000", "00021000", "00012000", "00000000", "00000000",
     "02100120"},
    {{0, 0, 7}, {7, 0, 7}, {19, 0, 7}, {26, 0, 7}, {37, 0, 7}, {44, 0, 7}, {56, 0, 7}, {63, 0, 7}}};
const Position corners56And63{
    {"00000000", "00000000", "00000000", "00021000", "00012000", "00000000", "00000000",
     "02100120"},
    {{19, 0, 5}, {26, 0, 5}, {37, 0, 5}, {44, 0, 5}, {56, 0, 5}, {63, 0, 5}}};
// Black e3 leaves h8 open along the long diagonal; black b2 turns that whole diagonal.
const Position xSquareAnd20{{"00000000", "00000000", "01220000", "00020000", "00002000", "00000200",
                             "00000010", "00000000"},
                            {{9, 0, 2}, {20, 1, 3}}};
const Position squares1And9{{"00210000", "00000000", "02000000", "01000000", "00000000", "00000000",
                             "00000000", "00000000"},
                            {{1, 0, 1}, {9, 0, 2}}};
const Position squares1And8{{"00210000", "00000000", "20000000", "10000000", "00000000", "00000000",
                             "00000000", "00000000"},
                            {{1, 0, 1}, {8, 0, 1}}};
// White can take a1 and h1 down the edge columns, whatever black plays.
const Position twoCornersOpen{{"00000000", "10000001", "20000002", "20021002", "20012002",
                               "20000002", "20000002", "20000002"},
                              {{19, 2, 5}, {26, 2, 5}, {37, 2, 5}, {44, 2, 5}}};
// a1 is white: b1 (1) is still a zone square, c2 (10) is not.
const Position zoneOfFilledCorner{{"20000000", "12000000", "01000000", "00000000", "00000000",
                                   "00001000", "00000000", "00000100"},
                                  {{1, 0, 3}, {10, 0, 2}}};
const Position xSquareWithoutReplies{{"00000000", "00000021", "02000000", "01000000", "00000000",
                                      "00000000", "00000000", "00000000"},
                                     {{9, 0, 0}, {13, 0, 1}}};
// g1 (6) is in the zone of the empty h1; c5 (34) and c8 (58) tie at two replies.
const Position zoneAndTwoTies{{"00000000", "00010200", "00001000", "00020000", "10000002",
                               "00100000", "00200000", "00020000"},
                              {{6, 0, 1}, {34, 0, 2}, {58, 0, 2}}};
// a2 (8) is in the zone of the empty a1; b7 (49) is the X-square of a8, which is white.
const Position xSquareOfFilledCorner{{"00000020", "02100020", "00000000", "00000002", "00000020",
                                      "00000000", "20210000", "20000200"},
                                     {{8, 0, 1}, {49, 0, 3}}};
// g2 (14) is the X-square of the empty h1, h7 (55) a plain zone square of the empty h8.
const Position xSquareAndZone{{"00000000", "00000000", "00000200", "00001000", "00000220",
                               "00000020", "00000000", "00000000"},
                              {{14, 0, 1}, {55, 0, 2}}};
const Position onlyXSquaresTie{{"00000000", "01000000", "00000000", "00000002", "00100000",
                                "00000000", "00221200", "00000000"},
                               {{49, 0, 1}, {54, 0, 1}}};
const Position onlyXSquares{{"02000020", "02001200", "02000000", "00000002", "00002000", "00000200",
                             "00210000", "00000000"},
                            {{14, 0, 3}, {49, 0, 1}}};
const Position everyMoveRisky{{"00212210", "00100000", "02000002", "01002000", "02000000",
                               "00000000", "00000000", "00000000"},
                              {{1, 2, 2}, {9, 1, 4}, {24, 1, 2}, {41, 1, 2}}};
const Position noMove{{"00000000", "00000000", "00000000", "00011000", "00011000", "00000000",
                       "00000000", "00000000"},
                      {}};

struct ChoiceCase {
    const char* name;
    const Position* position;
    Player player;
    std::vector<int> clock;  // the seconds digit of each reading; the last one repeats
    int square;
    int cornersGiven;
    int reads;
    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class Strategy : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(Strategy, ChoiceRiskAndClock) {
    const ChoiceCase& c = GetParam();
    const Cells board = positionOf(c.position->rows);
    const Squares legal = legalMoves(board, black);
    std::vector<int> legalSquares;
    for (int i = 0; i < 64; ++i) {
        if (contains(legal, i)) legalSquares.push_back(i);
    }
    std::vector<int> listed;
    for (const Rated& r : c.position->moves)
        listed.push_back(r.square);
    ASSERT_EQ(legalSquares, listed) << "the fixture lists every legal move";

    // The ratings the choice rests on.
    const Ratings ratings = rate(board, black, legal);
    for (const Rated& r : c.position->moves) {
        EXPECT_EQ(ratings.cornersGiven[r.square], r.cornersGiven)
            << "corners given by " << r.square;
        EXPECT_EQ(ratings.replies[r.square], r.replies) << "replies to " << r.square;
    }

    FakeClock clock;
    clock.script = c.clock;
    const Choice choice =
        c.player == Owner ? ownerChoice(board, black, clock) : dogChoice(board, black, clock);
    EXPECT_EQ(choice.square, c.square);
    EXPECT_EQ(choice.cornersGiven, c.cornersGiven);
    EXPECT_EQ(clock.digitReads, c.reads);
}

INSTANTIATE_TEST_SUITE_P(
    Choice, Strategy,
    ::testing::Values(
        ChoiceCase{"OwnerCorner7Before56", &corners7And56, Owner, {0}, 7, 0, 0},
        ChoiceCase{"DogCorner7Before56", &corners7And56, Dog, {0}, 7, 0, 0},
        ChoiceCase{"OwnerCorner0First", &allCorners, Owner, {9}, 0, 0, 0},
        ChoiceCase{"DogCorner56Before63", &corners56And63, Dog, {9}, 56, 0, 0},
        // Clock 4 scans down from 63, clock 5 up from 0, one reading each.
        ChoiceCase{"OwnerClock4", &start, Owner, {4}, 44, 0, 1},
        ChoiceCase{"OwnerClock5", &start, Owner, {5}, 19, 0, 1},
        // Scans 1 and 2 of level 0 leave out the X-square, scan 3 takes it at level 0
        // before anything of level 1.
        ChoiceCase{"OwnerXSquareBeforeLevel1", &xSquareAnd20, Owner, {9}, 9, 0, 2},
        // Scan 1 leaves out both zone squares, scan 2 only the X-square.
        ChoiceCase{"OwnerZoneSquareBeforeXSquare", &squares1And9, Owner, {0}, 1, 0, 2},
        // Scan 2 reads the clock afresh: its own reading decides.
        ChoiceCase{"OwnerSecondScanDown", &squares1And8, Owner, {9, 0}, 8, 0, 2},
        ChoiceCase{"OwnerSecondScanUp", &squares1And8, Owner, {0, 9}, 1, 0, 2},
        // The zone is left out although its corner is taken.
        ChoiceCase{"OwnerZoneOfFilledCorner", &zoneOfFilledCorner, Owner, {9}, 10, 0, 1},
        // Levels 0 and 1 read twice each and find nothing.
        ChoiceCase{"OwnerLevel2Down", &twoCornersOpen, Owner, {9, 9, 9, 9, 0}, 44, 2, 5},
        ChoiceCase{"OwnerLevel2Up", &twoCornersOpen, Owner, {0, 0, 0, 0, 9}, 19, 2, 5},
        ChoiceCase{"OwnerLevel1Clock4", &everyMoveRisky, Owner, {4}, 41, 1, 3},
        ChoiceCase{"OwnerLevel1Clock5", &everyMoveRisky, Owner, {5}, 24, 1, 3},
        ChoiceCase{"OwnerXSquareWithoutReplies", &xSquareWithoutReplies, Owner, {9}, 13, 0, 1},
        ChoiceCase{"OwnerNoMove", &noMove, Owner, {0}, noSquare, 5, 10},
        // A safe move without replies is taken first, even the X-square of an empty corner; no
        // clock.
        ChoiceCase{"DogXSquareWithoutReplies", &xSquareWithoutReplies, Dog, {0}, 9, 0, 0},
        // The fewest replies away from the zones, over m = 0..3: four readings, the fourth decides.
        ChoiceCase{"DogClock4", &start, Dog, {4}, 44, 0, 4},
        ChoiceCase{"DogClock5", &start, Dog, {5}, 19, 0, 4},
        ChoiceCase{"DogFourthReadingUp", &start, Dog, {0, 0, 0, 9, 0}, 19, 0, 4},
        ChoiceCase{"DogFourthReadingDown", &start, Dog, {9, 9, 9, 0, 9}, 44, 0, 4},
        // Passes over g1 at m = 1 (zone of the empty h1) and finds the tie at m = 2.
        ChoiceCase{"DogSkipsZoneClock4", &zoneAndTwoTies, Dog, {4}, 58, 0, 3},
        ChoiceCase{"DogSkipsZoneClock5", &zoneAndTwoTies, Dog, {5}, 34, 0, 3},
        ChoiceCase{"DogThirdReadingUp", &zoneAndTwoTies, Dog, {0, 0, 9, 0}, 34, 0, 3},
        ChoiceCase{"DogThirdReadingDown", &zoneAndTwoTies, Dog, {9, 9, 0, 9}, 58, 0, 3},
        // The zone of a taken corner is no bar: b7 at m = 3.
        ChoiceCase{"DogXSquareOfFilledCorner", &xSquareOfFilledCorner, Dog, {0}, 49, 0, 4},
        // Nothing away from the zones in 64 readings; then only the X-square is left out, not the
        // zone.
        ChoiceCase{"DogZoneAfterXSquare", &xSquareAndZone, Dog, {0}, 55, 0, 64},
        ChoiceCase{"DogOnlyXSquaresLowestIndex", &onlyXSquaresTie, Dog, {9}, 49, 0, 64},
        ChoiceCase{"DogOnlyXSquaresFewestReplies", &onlyXSquares, Dog, {0}, 49, 0, 64},
        ChoiceCase{"DogXSquareBeforeLevel1", &xSquareAnd20, Dog, {9}, 9, 0, 64},
        // No safe move: one corner given before two, fewest replies, then the lowest index.
        ChoiceCase{"DogLowestRisk", &everyMoveRisky, Dog, {4}, 24, 1, 64},
        ChoiceCase{"DogLevel2LowestIndex", &twoCornersOpen, Dog, {0}, 19, 2, 64},
        ChoiceCase{"DogNoMove", &noMove, Dog, {0}, noSquare, 5, 64}),
    [](const auto& info) { return std::string(info.param.name); });

// Positions of random games, and scatterings that reach the rare rules, with a clock whose
// readings vary at random: the game chooses the square, the level and the number
// of clock readings that the rules written out scan by scan give.
TEST(Choice, AgreesWithTheRulesScanByScan) {
    std::mt19937 rng(7);
    std::map<int, int> ownerRules;
    std::map<int, int> dogRules;
    int positions = 0;
    literal::samples(99, 80, 3000, [&](const literal::Sample& sample) {
        const literal::Tables t = literal::rate(sample.board, sample.side);
        std::vector<int> script(1 + rng() % 70);
        for (int& digit : script)
            digit = static_cast<int>(rng() % 10);

        for (const Player player : {Owner, Dog}) {
            FakeClock clock;
            clock.script = script;
            const Choice got = player == Owner ? ownerChoice(sample.board, sample.side, clock)
                                               : dogChoice(sample.board, sample.side, clock);

            FakeClock yardstick;
            yardstick.script = script;
            int rule = 0;
            const Choice want = player == Owner
                                    ? literal::ownerMove(t, yardstick, &rule)
                                    : literal::dogMove(sample.board, t, yardstick, &rule);
            ASSERT_EQ(got.square, want.square)
                << (player == Owner ? "owner" : "dog") << " on\n"
                << ::testing::PrintToString(rowsOf(sample.board)) << " side " << sample.side;
            ASSERT_EQ(got.cornersGiven, want.cornersGiven);
            ASSERT_EQ(clock.digitReads, yardstick.digitReads)
                << (player == Owner ? "owner" : "dog") << " on\n"
                << ::testing::PrintToString(rowsOf(sample.board)) << " side " << sample.side;
            ++(player == Owner ? ownerRules : dogRules)[rule];
        }
        ++positions;
    });

    // The sample must reach every rule, or the agreement above proves little.
    for (const int rule : {0, 1, 11, 12, 13, 21, 31}) {
        EXPECT_GT(ownerRules[rule], 0) << "owner rule " << rule;
    }
    for (const int rule : {0, 1, 3, 4, 5, 60, 61, 62}) {
        EXPECT_GT(dogRules[rule], 0) << "dog rule " << rule;
    }
    EXPECT_GT(positions, 3000);
}

// Runs steps until the computer's next move has been made.
void throughComputerTick(Game& game) {
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(game.view.scheduled) << "no computer tick came";
        const bool computer = game.view.computerDue();
        game.view.step();
        if (computer) return;
    }
    FAIL() << "no computer tick came";
}

// The legality scan must leave nothing behind for the animation: only the chosen move's
// captures are turned. d4 captures e4 only; c4 and d3 are white too, next to it.
// The one table of corners that both strategies and the ratings read, square by square against
// the rules' own lists.
TEST(Choice, CornerTableHoldsEachCornersNeighbours) {
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(isCorner(i), i == 0 || i == 7 || i == 56 || i == 63) << i;
        EXPECT_EQ(xCorner(i), literal::xCornerOf(i)) << i;
        EXPECT_EQ(zoneCorner(i), literal::zoneCornerOf(i)) << i;
    }
    std::vector<int> order;
    for (const CornerZone& zone : cornerZones)
        order.push_back(zone.corner);
    EXPECT_EQ(order, (std::vector<int>{0, 7, 56, 63})) << "the order the strategies try them in";
}

TEST(Choice, AnimationTurnsTheChosenMovesCapturesOnly) {
    Game game;
    game.set({"00000000", "00000000", "00020000", "00202100", "00000000", "00000000", "00000000",
              "00000000"});
    game.command(Command::DogSecondWhite);  // the dog plays black and moves first
    throughComputerTick(game);
    ASSERT_TRUE(game.view.flipDue());
    EXPECT_EQ(game.state().move.column, 4);
    EXPECT_EQ(game.state().move.row, 4);
    FlipCount expected;
    expected(0, 1) = 1;
    EXPECT_EQ(game.state().move.flips.count, expected.count);

    while (game.turnSide() == black)
        ASSERT_TRUE(game.view.step());
    EXPECT_EQ(rowsOf(game.board()), rowsOf(Rows{"00000000", "00000000", "00020000", "00211100",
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
    for (const Case c :
         {Case{Command::OwnerFirstBlack, OwnerPortrait, ownerRisk.message, ownerRisk.message2},
          Case{Command::DogFirstBlack, DogPortrait, dogRisk, ""}}) {
        SCOPED_TRACE(c.message);
        Game game;
        game.set({"00000000", "00000000", "00000000", "00010000", "00000000", "00000000",
                  "00000000", "00000000"});
        game.command(c.command);
        game.view.step();
        ASSERT_EQ(game.message(), blackPasses);
        ASSERT_TRUE(game.view.computerDue());
        game.view.portrait = 0;

        game.view.step();
        EXPECT_FALSE(game.view.flipDue());
        EXPECT_FALSE(game.view.computerDue());
        EXPECT_TRUE(game.view.controllerDue());
        EXPECT_EQ(game.view.portrait, c.portrait);
        EXPECT_EQ(game.message(), c.message);
        EXPECT_EQ(game.message2(), c.message2);
        EXPECT_EQ(game.turnSide(), white);

        game.view.step();
        EXPECT_EQ(game.message(), resultBlackWins);
        EXPECT_EQ(game.state().phase, Phase::Editing);
        EXPECT_EQ(game.view.stepsDue(), 0);
    }
}

// A step that comes while a human is to move, which the game never schedules, chooses nothing
// and says nothing.
TEST(Choice, TickForAHumanSide) {
    Game game;
    game.command(Command::DogFirstBlack);  // the human plays black and moves first
    game.settle();
    ASSERT_EQ(game.turnSide(), black);
    game.clock.digitReads = 0;
    game.view.setText(Text::Message, "x");
    game.view.showPortrait(SmilePortrait);
    ASSERT_EQ(game.state().phase, Phase::HumanToMove);
    game.stage.proceed();
    EXPECT_EQ(game.state().phase, Phase::HumanToMove);
    EXPECT_FALSE(game.view.scheduled);
    EXPECT_EQ(game.message(), "x");
    EXPECT_EQ(game.view.portrait, SmilePortrait);
    EXPECT_EQ(game.clock.digitReads, 0);
    EXPECT_EQ(game.clock.seedReads, 0);
}

}  // namespace
}  // namespace rumona::test
