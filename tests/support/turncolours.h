// The turn label's colours on black's turn, on white's turn and in the editor. The game sets them
// where it shows each turn and keeps no table of them, so this is the tests' one yardstick of
// what a user sees there, written out apart from the game on purpose: a wrong colour in the game
// shows against it. (The Qt look test's pixel probes check the painted label on their own.)
#pragma once

#include "view/view.h"

namespace rumona::test {

struct TurnColours {
    Rgb background;
    Rgb text;
};

inline constexpr TurnColours blackTurnColours{{0, 0, 0}, {255, 255, 255}};
inline constexpr TurnColours whiteTurnColours{{255, 255, 255}, {0, 0, 0}};
inline constexpr TurnColours editTurnColours{{192, 192, 192}, {0, 0, 128}};

}  // namespace rumona::test
