// A click on a square: an edit outside a match, a move or a call for hints inside one.
#include "game/stage.h"

namespace rumona {

void Stage::squareclicked(int index) {
    if (index < 0 || index > 63) return;
    // A click while a step of the game is pending would race it.
    if (state.phase != Phase::editing && state.phase != Phase::humantomove) return;
    const Square s = squarepos(index);
    const int side = state.match.turnside;
    if (state.phase == Phase::editing) {
        // Editing: an empty square, black and white follow each other; other values stay.
        int& cell = state.board(s.row, s.column);
        if (cell == empty || cell == black || cell == white) {
            cell = static_cast<int>((cell + 1) % 3);
            drawboard();
        }
        showcounts();
        return;
    }
    hidehints();
    if (state.board(s.row, s.column) != empty) {
        refuse(index);
        return;
    }
    state.move.flips = {};
    if (trymove(state.board, state.move.flips, s.column, s.row, side) > 0) {
        state.move.column = s.column;
        state.move.row = s.row;
        schedule(Phase::placing, 1);
        return;
    }
    refuse(index);
}

void Stage::showhints() {
    const Squares legal = legalmoves(state.board, state.match.turnside);
    for (int i = 0; i < 64; ++i) {
        if (contains(legal, i)) view.showhint(i, true);
    }
}

}  // namespace rumona
