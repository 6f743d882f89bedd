// A click on a square: an edit outside a match, a move or a call for hints inside one.
#include "game/stage.h"

namespace rumona {

void Stage::squareClicked(int index) {
    otherKey();
    if (index < 0 || index > 63) return;
    // A click while a step of the game is pending would race it.
    if (state.phase != Phase::Editing && state.phase != Phase::HumanToMove) return;
    const Square s = squarePos(index);
    const int side = state.match.turnSide;
    if (state.phase == Phase::Editing) {
        // Editing: an empty square, black and white follow each other; other values stay.
        int& cell = state.board(s.row, s.column);
        if (cell == empty || cell == black || cell == white) {
            cell = (cell + 1) % 3;
            drawBoard();
            boardEdited();
        }
        showCounts();
        return;
    }
    hideHints();
    if (state.board(s.row, s.column) != empty) {
        refuse(index);
        return;
    }
    state.move.flips = {};
    if (tryMove(state.board, state.move.flips, s.column, s.row, side) > 0) {
        state.move.column = s.column;
        state.move.row = s.row;
        schedule(Phase::Placing, delay::handOff);
        tellPlayable();
        return;
    }
    refuse(index);
}

void Stage::showHints() {
    const Squares legal = legalMoves(state.board, state.match.turnSide);
    for (int i = 0; i < 64; ++i) {
        if (contains(legal, i)) view.showHint(i, true);
    }
}

}  // namespace rumona
