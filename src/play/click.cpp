// A click on a square: an edit outside a match, a move or a call for hints inside one.
#include "stage.h"

namespace rumona {

void Stage::squareclicked(int16_t index) {
    if (index < 0 || index > 63) return;
    // Clicks are dropped while a step is due, so the board and the side to move cannot change
    // under the animation or the controller.
    if (view.timerenabled(Timer::flip) || view.timerenabled(Timer::turn) ||
        view.timerenabled(Timer::computer)) {
        return;
    }
    const Square s = squarepos(index);
    if (turnside == 0) {
        int16_t& cell = board(s.row, s.column);
        if (cell == empty || cell == black || cell == white) {
            // Steps a square through 0, 1, 2 and back to 0.
            cell = static_cast<int16_t>((cell + 1) % 3);
            drawboard();
        }
        showcounts();
        return;
    }
    if (turnside != black && turnside != white) return;
    if (computertomove()) return;
    hidehints();
    if (board(s.row, s.column) != empty) {
        showhints();
        return;
    }
    // Cleared before the trial because flipstep later takes its captures from these counts.
    clearflips();
    if (trymove(s.column, s.row, turnside) > 0) {
        // The square is stored before the timer starts, as flipstep reads it on its first tick.
        movecol = s.column;
        moverow = s.row;
        view.enabletimer(Timer::flip, true);
        return;
    }
    showhints();
}

void Stage::showhints() {
    for (int16_t i = 0; i < 64; ++i) {
        const Square s = squarepos(i);
        if (islegal(s.column, s.row, turnside)) view.showhint(i, true);
    }
}

}  // namespace rumona
