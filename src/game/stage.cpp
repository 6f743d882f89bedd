#include "game/stage.h"

#include "game/menus.h"

namespace rumona {

void Stage::command(Command item, int index) {
    // Refused by what the menus show, which is what the window was last told.
    otherKey();
    if (!menuState(state).enabled(menuOf(item))) return;
    switch (item) {
        case Command::Missions: startMissions(); break;
        case Command::ResetBoard: resetBoard(); break;
        case Command::StopMatch: stopMatch(); break;
        case Command::Save: saveBoard(index); break;
        case Command::Load: loadBoard(index); break;
        case Command::Design: design(index); break;
        default: startMatch(item); break;
    }
    showMenus();
}

void Stage::proceed() {
    switch (state.phase) {
        case Phase::TurnPending: turnController(); break;
        case Phase::ComputerToMove: computerMove(); break;
        case Phase::Placing:
        case Phase::Turning: flipStep(); break;
        case Phase::Editing:
        case Phase::HumanToMove: return;  // nothing was scheduled
    }
    showMenus();
}

void Stage::schedule(Phase next, int milliseconds) {
    state.phase = next;
    view.schedule(milliseconds);
}

// Cancelling matters when a match is stopped mid-flip: the step still due would otherwise arrive
// in a phase that expects none.
void Stage::await(Phase next) {
    state.phase = next;
    view.cancel();
}

int Stage::computerDelay() const {
    const bool spectator = state.match.blackPlayer != Human && state.match.whitePlayer != Human;
    return spectator ? delay::spectatorMove : delay::handOff;
}

// With the menus, after every event: the squares the side to move may play.
void Stage::showMenus() {
    view.showMenus(menuState(state));
    tellPlayable();
}

}  // namespace rumona
