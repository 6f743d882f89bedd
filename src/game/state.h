// What the game holds besides its view: the position, the match, the move being made and the
// mission run. Stage alone changes it; tests read it through Stage's snapshot.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/board.h"

namespace rumona {

// Where the game stands between two of its steps. In every phase but editing and a human's
// turn, the next step is scheduled (View::schedule), and Stage::proceed runs the one the phase
// names; a click counts only in those two.
enum class Phase : int {
    Editing,         // no match: a click edits the board
    TurnPending,     // the turn controller is due: who moves next, a pass, or the end of play
    HumanToMove,     // a human's click is awaited
    ComputerToMove,  // the computer's move is due
    Placing,         // a move is chosen: its piece goes down at the next step
    Turning,         // its captured pieces turn over, one at each step
};
inline constexpr int phaseCount = 6;
static_assert(static_cast<int>(Phase::Turning) + 1 == phaseCount);

inline constexpr auto phaseNames = std::to_array<std::string_view>(
    {"editing", "turnpending", "humantomove", "computertomove", "placing", "turning"});
static_assert(phaseNames.size() == phaseCount);
constexpr std::string_view name(Phase phase) {
    return phaseNames[static_cast<std::size_t>(phase)];
}

// The game's delays in milliseconds, between a step and the one it schedules.
namespace delay {
// Every hand-off from one step to the next that waits for nothing: the tick the window's events
// have their turn in.
inline constexpr int handOff = 1;
// From a move's piece placed to its first captured piece turning over, and on to each next one.
inline constexpr int flipStep = 170;
// Before each move of a match between the two computers, so that it can be watched.
inline constexpr int spectatorMove = 300;
}  // namespace delay

// Who plays a side. The names stand in the game's namespace on their own, as the tables of
// matches read best with them so.
enum class Player { Human, Owner, Dog };
using enum Player;

// The players of a match and whose turn it is.
struct Match {
    Player blackPlayer = Human;
    Player whitePlayer = Human;
    int turnSide = black;  // the side to move in a match
    bool passed = false;   // the side before passed
    // The side the turn was last handed to, whose move or pass runs until the next hand-over;
    // none (0) before the match's first.
    int handed = 0;

    Player playerOf(int side) const {
        if (side == black) return blackPlayer;
        if (side == white) return whitePlayer;
        return Human;
    }
    bool computerToMove() const { return playerOf(turnSide) != Human; }
};

// The move being made: its square and the pieces it turns in each direction.
struct Move {
    int column = 0;
    int row = 0;
    FlipCount flips;
};

// The mission under way, 1..7, or 0 outside a mission run.
struct MissionRun {
    int number = 0;
};

struct State {
    Phase phase = Phase::Editing;
    Cells board;
    Match match;
    Move move;
    MissionRun mission;
};

}  // namespace rumona
