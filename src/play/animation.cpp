// The flip animation: place the piece, turn the captured pieces one per tick, pass the turn.
#include "stage.h"

namespace rumona {

// One tick of Timer::flip. The first tick places the piece; each later one turns the first
// captured piece it finds still in the other colour, so the board itself records how far the
// animation has come.
void Stage::flipstep() {
    if (animstep == 0) {
        view.showpicture(squareindex(movecol, moverow), turnside);
        board(moverow, movecol) = turnside;
        animstep = 1;
        // Slows the ticks for the turning pieces; the last tick sets the interval back to 1, so
        // the next move's piece goes down without this wait.
        view.settimerinterval(Timer::flip, 170);
        if (blackplayer == human && whiteplayer == human) view.settext(Text::message, "");
        passflag = 0;
        return;
    }

    const int16_t other = turnside == black ? white : black;
    for (int16_t dx = -1; dx <= 1; ++dx) {
        for (int16_t dy = -1; dy <= 1; ++dy) {
            const int16_t n = flipcount(dy, dx);
            if (n <= 0) continue;
            // With n = 2, one tick turns k = 1, the next turns k = 2 and settles k = 1, and a
            // third settles k = 2 at k = 3 before going on to the next direction.
            for (int16_t k = 1; k <= n + 1; ++k) {
                if (k == n + 1) {
                    view.showpicture(squareindex(movecol + n * dx, moverow + n * dy), turnside);
                }
                const int16_t column = movecol + k * dx;
                const int16_t row = moverow + k * dy;
                int16_t& cell = board(row, column);
                if (cell == other) {
                    cell = turnside;
                    view.showpicture(squareindex(column, row), turnside + 2);
                    if (k >= 2) {
                        view.showpicture(squareindex(column - dx, row - dy), turnside);
                    }
                    return;
                }
            }
        }
    }

    view.settimerinterval(Timer::flip, 1);
    view.enabletimer(Timer::flip, false);
    animstep = 0;
    turnside = turnside == black ? white : black;
    view.enabletimer(Timer::turn, true);
    showcounts();
}

}  // namespace rumona
