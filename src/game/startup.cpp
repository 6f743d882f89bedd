// The main window's start-up, run once before it is first shown. It sets everything the window
// shows, so the window is built neutral and shows the game's own opening state.
#include "game/stage.h"
#include "game/texts.h"

namespace rumona {

void Stage::startup() {
    defaultColours();
    view.showPortrait(0);
    hideHints();
    for (int i = 0; i < 64; ++i) {
        view.setPointer(i, Pointer::Crosshair);
        view.setHintWidth(i, 2);
    }
    setPosition(standardStart);
    editLook();
    showLine(Text::Message, translate(welcome));
    showLine(Text::Message2, translate(editHint));
    state.match = {};
    state.mission = {};
    await(Phase::Editing);
    showMenus();
}

}  // namespace rumona
