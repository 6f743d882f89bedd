// The main window's start-up, run once before it is first shown. It sets everything the window
// shows, so the window is built neutral and shows the game's own opening state.
#include "game/stage.h"
#include "game/texts.h"

namespace rumona {

void Stage::startup() {
    defaultcolours();
    view.enablemenu(Menu::matches, true);
    view.enablemenu(Menu::resetboard, true);
    view.enablemenu(Menu::stopmatch, false);
    view.enablemenu(Menu::save, true);
    view.enablemenu(Menu::load, true);
    view.enablemenu(Menu::designs, true);
    view.settimerinterval(Timer::turn, 1);
    view.settimerinterval(Timer::computer, 1);
    view.settimerinterval(Timer::flip, 1);
    view.showportrait(0);
    hidehints();
    for (int16_t i = 0; i < 64; ++i) {
        view.setpointer(i, Pointer::crosshair);
        view.sethintwidth(i, 2);
    }
    setposition(standardstart);
    editlook();
    showline(Text::message, translate(welcome));
    showline(Text::message2, translate(edithint));
    state.match = {};
    state.mission = {};
}

}  // namespace rumona
