// Starting, ending and stopping a match.
#include "game/matches.h"
#include "game/stage.h"
#include "game/texts.h"

namespace rumona {

void Stage::startmatch(Command item) {
    const MatchRow* row = matchrow(item);
    if (row == nullptr) return;
    const bool spectator = item == Command::dogvsowner || item == Command::ownervsdog;

    enablemenu(Menu::save, false);
    enablemenu(Menu::load, false);
    state.match.blackplayer = row->blackplayer;
    state.match.whiteplayer = row->whiteplayer;
    state.match.turnside = row->firstside;
    if (item != Command::humans) blacklook();
    schedule(Phase::turnpending, 1);
    enablemenu(Menu::matches, false);
    enablemenu(Menu::resetboard, false);
    if (!spectator) enablemenu(Menu::stopmatch, true);
    showline(Text::message, "");
    showline(Text::message2, "");
    view.showportrait(row->portrait);
    setpointers(Pointer::uparrow);
}

// The window back in edit mode, with `secondline` (a message id) in the user's language under
// whatever the first line says.
void Stage::editmode(std::string_view secondline) {
    enablemenu(Menu::save, true);
    enablemenu(Menu::load, true);
    showline(Text::message2, translate(secondline));
    speech.say(translate(secondline));
    enablemenu(Menu::matches, true);
    enablemenu(Menu::resetboard, true);
    enablemenu(Menu::stopmatch, false);
    editlook();
    view.showportrait(0);
    // A pass carried into the next match would end it at once although the other side could move.
    state.match.passed = false;
    for (int i = 0; i < 64; ++i) {
        view.setpointer(i, Pointer::crosshair);
        view.showhint(i, false);
    }
    await(Phase::editing);
}

void Stage::endmatch() {
    editmode(edithint);
}

// A stop can come in the middle of a mission run or of a move's flip steps; it ends both.
void Stage::stopmatch() {
    // Whatever was gathered of a move cut short is not heard: the stop is what happened.
    speech.clear();
    remark = {};
    showline(Text::message, translate(matchstopped));
    speech.say(translate(matchstopped));
    editmode(edithint);
    endmissionrun();
    // A stop mid-flip leaves a square on its edge-on picture, and the counts of the move before,
    // while the board already holds the mover's colours; the editor must show the board as it is.
    drawboard();
    showcounts();
    speak();
}

}  // namespace rumona
