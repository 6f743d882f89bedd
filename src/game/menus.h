// What the menus show, as a function of the game's state alone: the window is told it after
// every event, and a command whose item it disables is refused by the same answer.
#pragma once

#include "game/stage.h"
#include "game/state.h"
#include "view/view.h"

namespace rumona {

MenuState menuState(const State& state);

// The item that sends the command: the matches and the missions stand under Matches.
Menu menuOf(Command item);

}  // namespace rumona
