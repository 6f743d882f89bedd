// The main window's start-up, run once before it is first shown.
#include "play/texts.h"
#include "stage.h"

namespace rumona {

void Stage::startup() {
    for (int16_t i = 0; i < 64; ++i) {
        view.setpointer(i, Pointer::crosshair);
        view.sethintwidth(i, 2);
    }
    setposition(standardstart);
    editlook();
    view.settext(Text::message, welcome);
    view.settext(Text::message2, edithint);
    state.match = {};
    state.mission = {};
}

}  // namespace rumona
