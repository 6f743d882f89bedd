// What the game holds besides its view: the position, the match, the move being made and the
// mission run. Stage alone changes it; tests read it through Stage's snapshot.
#pragma once

#include <cstdint>

#include "board/board.h"

namespace rumona {

// Who plays a side.
inline constexpr int16_t human = 0;
inline constexpr int16_t owner = 1;
inline constexpr int16_t dog = 2;

// The players of a match and whose turn it is.
struct Match {
    int16_t blackplayer = human;
    int16_t whiteplayer = human;
    int16_t turnside = 0;  // black or white in a match, 0 while the board is open for editing
    int16_t passflag = 0;  // 1 when the side before passed

    int16_t playerof(int16_t side) const {
        if (side == black) return blackplayer;
        if (side == white) return whiteplayer;
        return human;
    }
    bool computertomove() const { return playerof(turnside) != human; }
};

// The move being made: its square, the pieces it turns in each direction, and its flip step
// (0 before the piece is placed).
struct Move {
    int16_t column = 0;
    int16_t row = 0;
    int16_t step = 0;
    FlipCount flips;
};

// The mission under way, 1..7, or 0 outside a mission run.
struct MissionRun {
    int16_t number = 0;
};

struct State {
    Cells board;
    Match match;
    Move move;
    MissionRun mission;
};

}  // namespace rumona
