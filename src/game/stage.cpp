#include "game/stage.h"

namespace rumona {

void Stage::command(Command item, int index) {
    if (!enabled(item)) return;
    switch (item) {
        case Command::Missions: startMissions(); return;
        case Command::ResetBoard: resetBoard(); return;
        case Command::StopMatch: stopMatch(); return;
        case Command::Save: saveBoard(index); return;
        case Command::Load: loadBoard(index); return;
        case Command::Design: design(index); return;
        default: startMatch(item); return;
    }
}

void Stage::proceed() {
    switch (state.phase) {
        case Phase::TurnPending: turnController(); return;
        case Phase::ComputerToMove: computerMove(); return;
        case Phase::Placing:
        case Phase::Turning: flipStep(); return;
        case Phase::Editing:
        case Phase::HumanToMove: return;  // nothing was scheduled
    }
}

void Stage::schedule(Phase next, int milliseconds) {
    state.phase = next;
    view.schedule(milliseconds);
}

void Stage::await(Phase next) {
    state.phase = next;
    view.cancel();
}

int Stage::computerDelay() const {
    const bool spectator = state.match.blackPlayer != Human && state.match.whitePlayer != Human;
    return spectator ? delay::spectatorMove : delay::handOff;
}

void Stage::enableMenu(Menu item, bool enabled) {
    menus[static_cast<std::size_t>(item)] = enabled;
    view.enableMenu(item, enabled);
}

bool Stage::enabled(Command item) const {
    Menu menu = Menu::Matches;
    switch (item) {
        case Command::ResetBoard: menu = Menu::ResetBoard; break;
        case Command::StopMatch: menu = Menu::StopMatch; break;
        case Command::Save: menu = Menu::Save; break;
        case Command::Load: menu = Menu::Load; break;
        case Command::Design: menu = Menu::Designs; break;
        default: break;  // the matches and the missions
    }
    return menus[static_cast<std::size_t>(menu)];
}

}  // namespace rumona
