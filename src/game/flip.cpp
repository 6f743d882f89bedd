// The flip steps of a move: place the piece, turn the captured pieces one per tick, pass the
// turn.
#include "game/stage.h"

namespace rumona {

namespace {

// The picture of a piece turning over to `side`.
constexpr int turningTo(int side) {
    return side == black ? TurningBlack : TurningWhite;
}

}  // namespace

void Stage::flipStep() {
    if (state.phase == Phase::Placing) {
        placePiece();
        schedule(Phase::Turning, 170);
        return;
    }
    if (flipNext()) {
        schedule(Phase::Turning, 170);
        return;
    }
    endMove();
}

void Stage::placePiece() {
    Move& move = state.move;
    const int side = state.match.turnSide;
    view.showPicture(squareIndex(move.column, move.row), side);
    state.board(move.row, move.column) = side;
    if (state.match.blackPlayer == Human && state.match.whitePlayer == Human) {
        showLine(Text::Message, "");
    }
    state.match.passed = false;
}

// Turns the next captured piece: on the way it shows edge-on, and the piece before it in its
// line lands in the mover's colour. False when every captured piece is turned.
bool Stage::flipNext() {
    const Move& move = state.move;
    const int side = state.match.turnSide;
    const int other = side == black ? white : black;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const int n = move.flips(dy, dx);
            if (n <= 0) continue;
            for (int k = 1; k <= n + 1; ++k) {
                if (k == n + 1) {
                    view.showPicture(squareIndex(move.column + n * dx, move.row + n * dy), side);
                }
                const int column = move.column + k * dx;
                const int row = move.row + k * dy;
                int& cell = state.board(row, column);
                if (cell == other) {
                    cell = side;
                    view.showPicture(squareIndex(column, row), turningTo(side));
                    if (k >= 2) view.showPicture(squareIndex(column - dx, row - dy), side);
                    return true;
                }
            }
        }
    }
    return false;
}

// The move is made: the other side is to move, the counts show. The move is heard with what the
// controller finds next: the turn, a pass or the end.
void Stage::endMove() {
    sayMove();
    state.match.turnSide = state.match.turnSide == black ? white : black;
    schedule(Phase::TurnPending, 1);
    showCounts();
}

}  // namespace rumona
