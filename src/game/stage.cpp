/*
 * Routes menu commands and due steps to their handlers. A handler ends by choosing the next phase
 * through schedule() or await(), and proceed() later picks the step from that phase alone. Phase
 * and timer are therefore set together, here.
 */
#include "game/stage.h"

namespace rumona {

void Stage::command(Command item, int index) {
    if (!enabled(item)) return;
    switch (item) {
        case Command::missions: startmissions(); return;
        case Command::resetboard: resetboard(); return;
        case Command::stopmatch: stopmatch(); return;
        case Command::save: saveboard(index); return;
        case Command::load: loadboard(index); return;
        case Command::design: design(index); return;
        default: startmatch(item); return;
    }
}

// Placing and turning share flipstep(), which tells them apart by the phase.
void Stage::proceed() {
    switch (state.phase) {
        case Phase::turnpending: turncontroller(); return;
        case Phase::computertomove: computermove(); return;
        case Phase::placing:
        case Phase::turning: flipstep(); return;
        case Phase::editing:
        case Phase::humantomove: return;  // nothing was scheduled
    }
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

int Stage::computerdelay() const {
    const bool spectator = state.match.blackplayer != human && state.match.whiteplayer != human;
    return spectator ? 300 : 1;
}

// The flag is kept here so that enabled() can refuse a command without asking the view.
void Stage::enablemenu(Menu item, bool enabled) {
    menus[static_cast<std::size_t>(item)] = enabled;
    view.enablemenu(item, enabled);
}

bool Stage::enabled(Command item) const {
    Menu menu = Menu::matches;
    switch (item) {
        case Command::resetboard: menu = Menu::resetboard; break;
        case Command::stopmatch: menu = Menu::stopmatch; break;
        case Command::save: menu = Menu::save; break;
        case Command::load: menu = Menu::load; break;
        case Command::design: menu = Menu::designs; break;
        default: break;  // the matches and the missions
    }
    return menus[static_cast<std::size_t>(menu)];
}

}  // namespace rumona
