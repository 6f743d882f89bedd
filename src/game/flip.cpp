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
        schedule(Phase::Turning, delay::flipStep);
        return;
    }
    if (flipNext()) {
        schedule(Phase::Turning, delay::flipStep);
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
    const int other = opponent(side);
    // Each step walks the lines afresh. The pieces already turned pass, and the last piece of a
    // line walked through shows in the mover's colour: that lands it the first time, and only
    // repeats its picture after.
    return walkLines(move.flips, move.column, move.row, [&](LinePiece p) {
        int& cell = state.board(p.at.row, p.at.column);
        if (cell == other) {
            cell = side;
            view.showPicture(squareIndex(p.at), turningTo(side));
            if (p.k >= 2) view.showPicture(squareIndex(stepped(p.at, p.d, -1)), side);
            return true;
        }
        if (p.last) view.showPicture(squareIndex(p.at), side);
        return false;
    });
}

// The move is made: the other side is to move, the counts show. The move is heard with what the
// controller finds next: the turn, a pass or the end.
void Stage::endMove() {
    sayMove();
    state.match.turnSide = state.match.turnSide == black ? white : black;
    schedule(Phase::TurnPending, delay::handOff);
    showCounts();
}

}  // namespace rumona
