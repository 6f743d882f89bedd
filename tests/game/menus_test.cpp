// What the menus show in each situation of the game, as the window has always shown it, and the
// item that sends each command.
#include <gtest/gtest.h>

#include <string>

#include "game/menus.h"
#include "support/fakeview.h"

namespace rumona::test {
namespace {

// A situation by what decides the menus: the phase, the players, the side to move, the side the
// turn was last handed to (0 before the first hand-over) and the mission under way.
struct Situation {
    const char* name;
    Phase phase;
    Player blackPlayer;
    Player whitePlayer;
    int turnSide;
    int handed;
    int mission;
    MenuState shown;  // the items enabled
    friend void PrintTo(const Situation& s, std::ostream* os) { *os << s.name; }
};

State stateOf(const Situation& s) {
    State state;
    state.phase = s.phase;
    state.match.blackPlayer = s.blackPlayer;
    state.match.whitePlayer = s.whitePlayer;
    state.match.handed = s.handed;
    state.match.turnSide = s.turnSide;
    state.mission.number = s.mission;
    return state;
}

class Menus : public ::testing::TestWithParam<Situation> {};

TEST_P(Menus, ShowWhatTheSituationOffers) {
    const Situation& s = GetParam();
    EXPECT_EQ(menuState(stateOf(s)), s.shown);
}

// The items enabled: outside a match, whatever came before it; in a match, in a human's turn
// and in the computer's; in a mission run, in the human's turn and in the robot's.
const MenuState editMenus{Menu::Matches, Menu::ResetBoard, Menu::Save, Menu::Load, Menu::Designs};
const MenuState humansTurn{Menu::StopMatch, Menu::Designs};
const MenuState computersTurn{Menu::Designs};
const MenuState humansMissionTurn{Menu::StopMatch};
const MenuState robotsTurn{};

using enum Phase;

// Columns: phase, black, white, side to move, side last handed the turn, mission, menus.
INSTANTIATE_TEST_SUITE_P(
    Game, Menus,
    ::testing::Values(
        Situation{"StartUp", Editing, Human, Human, black, 0, 0, editMenus},
        Situation{"AfterTheEndOfAHumansMatch", Editing, Human, Human, black, white, 0, editMenus},
        Situation{"AfterAStopMidMove", Editing, Human, Dog, black, black, 0, editMenus},
        Situation{"AfterASpectatorMatch", Editing, Dog, Owner, white, white, 0, editMenus},
        Situation{"AfterAMissionRun", Editing, Human, Dog, black, white, 0, editMenus},
        // Two humans: the stop all through, the board's own commands and the matches not.
        Situation{"HumansBeforeTheFirstTurn", TurnPending, Human, Human, black, 0, 0, humansTurn},
        Situation{"HumansBlackToMove", HumanToMove, Human, Human, black, black, 0, humansTurn},
        Situation{"HumansPiecePlacing", Placing, Human, Human, white, white, 0, humansTurn},
        Situation{"HumansPieceTurning", Turning, Human, Human, white, white, 0, humansTurn},
        Situation{"HumansAfterAPass", TurnPending, Human, Human, white, white, 0, humansTurn},
        // Against a computer: the stop in the human's turn, and before the first turn.
        Situation{"ComputerFirstBeforeTheFirstTurn", TurnPending, Owner, Human, black, 0, 0,
                  humansTurn},
        Situation{"HumanToMoveAgainstTheDog", HumanToMove, Human, Dog, black, black, 0, humansTurn},
        Situation{"HumansPieceTurningAgainstTheDog", Turning, Human, Dog, black, black, 0,
                  humansTurn},
        Situation{"AfterTheHumansMove", TurnPending, Human, Dog, white, black, 0, humansTurn},
        Situation{"TheComputersTurn", ComputerToMove, Owner, Human, black, black, 0, computersTurn},
        Situation{"TheComputersPiecePlacing", Placing, Human, Owner, white, white, 0,
                  computersTurn},
        Situation{"TheComputersPieceTurning", Turning, Human, Dog, white, white, 0, computersTurn},
        Situation{"AfterTheComputersMove", TurnPending, Dog, Human, white, black, 0, computersTurn},
        // Two computers: no stop at any step.
        Situation{"SpectatorBeforeTheFirstTurn", TurnPending, Dog, Owner, black, 0, 0,
                  computersTurn},
        Situation{"SpectatorComputerToMove", ComputerToMove, Owner, Dog, black, black, 0,
                  computersTurn},
        Situation{"SpectatorPieceTurning", Turning, Dog, Owner, white, white, 0, computersTurn},
        Situation{"SpectatorAfterAMove", TurnPending, Owner, Dog, black, white, 0, computersTurn},
        // A mission run: no designs either, and the stop as against the dog.
        Situation{"MissionRunBeforeTheFirstTurn", TurnPending, Human, Dog, black, 0, 1,
                  humansMissionTurn},
        Situation{"MissionBlackToMove", HumanToMove, Human, Dog, black, black, 3,
                  humansMissionTurn},
        Situation{"MissionBlacksPieceTurning", Turning, Human, Dog, black, black, 3,
                  humansMissionTurn},
        Situation{"MissionTheRobotsTurn", ComputerToMove, Human, Dog, white, white, 3, robotsTurn},
        Situation{"MissionTheRobotsPieceTurning", Turning, Human, Dog, white, white, 3, robotsTurn},
        // Won: the next mission is set up with black to move and its first turn due, the stop
        // as the last turn of the mission before left it.
        Situation{"NextMissionAfterBlacksLastMove", TurnPending, Human, Dog, black, black, 4,
                  humansMissionTurn},
        Situation{"NextMissionAfterTheRobotsLastTurn", TurnPending, Human, Dog, black, white, 4,
                  robotsTurn}),
    [](const ::testing::TestParamInfo<Situation>& info) { return std::string(info.param.name); });

TEST(Menus, EachCommandIsSentByItsItem) {
    struct Sent {
        Command item;
        Menu menu;
    };
    for (const Sent s : {
             Sent{Command::Humans, Menu::Matches},
             Sent{Command::OwnerFirstBlack, Menu::Matches},
             Sent{Command::OwnerSecondWhite, Menu::Matches},
             Sent{Command::OwnerFirstWhite, Menu::Matches},
             Sent{Command::OwnerSecondBlack, Menu::Matches},
             Sent{Command::DogFirstBlack, Menu::Matches},
             Sent{Command::DogSecondWhite, Menu::Matches},
             Sent{Command::DogFirstWhite, Menu::Matches},
             Sent{Command::DogSecondBlack, Menu::Matches},
             Sent{Command::DogVsOwner, Menu::Matches},
             Sent{Command::OwnerVsDog, Menu::Matches},
             Sent{Command::Missions, Menu::Matches},
             Sent{Command::ResetBoard, Menu::ResetBoard},
             Sent{Command::StopMatch, Menu::StopMatch},
             Sent{Command::Save, Menu::Save},
             Sent{Command::Load, Menu::Load},
             Sent{Command::Design, Menu::Designs},
         }) {
        EXPECT_EQ(menuOf(s.item), s.menu) << name(s.item);
    }
}

}  // namespace
}  // namespace rumona::test
