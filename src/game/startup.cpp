// The main window's start-up, run once before it is first shown. It sets everything the window
// shows, so the window is built neutral and shows the game's own opening state.
#include "game/stage.h"
#include "game/texts.h"

namespace rumona {

void Stage::startup() {
    defaultcolours();
    enablemenu(Menu::matches, true);
    enablemenu(Menu::resetboard, true);
    enablemenu(Menu::stopmatch, false);
    enablemenu(Menu::save, true);
    enablemenu(Menu::load, true);
    enablemenu(Menu::designs, true);
    view.showportrait(0);
    hidehints();
    for (int i = 0; i < 64; ++i) {
        view.setpointer(i, Pointer::crosshair);
        view.sethintwidth(i, 2);
    }
    setposition(standardstart);
    editlook();
    showline(Text::message, translate(welcome));
    showline(Text::message2, translate(edithint));
    state.match = {};
    state.mission = {};
    await(Phase::editing);
}

}  // namespace rumona
