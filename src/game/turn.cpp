// The turn controller: after every move, who is to move and who makes that move, and the end of
// the match when neither side can move.
#include "game/stage.h"
#include "game/texts.h"

namespace rumona {

void Stage::turnController() {
    Match& match = state.match;
    if (legalMoves(state.board, match.turnSide) != 0) {
        match.passed = false;
    } else if (match.passed) {
        endOfPlay();
        return;
    } else {
        passTurn();
    }
    handTurn();
}

// The side to move cannot: say so and give the turn to the other side, whose moves are looked at
// as the turn is handed over.
void Stage::passTurn() {
    Match& match = state.match;
    const std::string_view passes = translate(match.turnSide == black ? blackPasses : whitePasses);
    showLine(Text::Message, passes);
    showLine(Text::Message2, "");
    // A pass the other side cannot answer with a move is the end of play, and heard as that.
    if (!quietSpectator() && legalMoves(state.board, opponent(match.turnSide)) != 0)
        speech.say(passes);
    match.turnSide = match.turnSide == black ? white : black;
    match.passed = true;
}

// Neither side can move: the result, or in a mission run its judgement. A won mission goes on
// to the next, whose banner is heard with its first turn.
void Stage::endOfPlay() {
    const Counts counts = countPieces(state.board);
    if (state.mission.number != 0) {
        if (judgeMission(counts)) return;
    } else {
        const std::string_view result = translate(counts.black == counts.white  ? resultDraw
                                                  : counts.black > counts.white ? resultBlackWins
                                                                                : resultWhiteWins);
        showLine(Text::Message, result);
        markVerdict(Text::Message);
        if (quietSpectator()) sayFinalCounts(counts);
        speech.say(result);
    }
    sayRemark();
    endMatch();
    speak();
}

// The turn look for the side to move, and its move to a computer or to the human's click.
void Stage::handTurn() {
    const bool first = state.match.handed == 0;
    state.match.handed = state.match.turnSide;
    sideLook(state.match.turnSide);
    // A human's turn after a pass is looked at again by the controller, due next, and told then;
    // a side without a move has no turn to tell, as the end of play comes next.
    const bool settled = !state.match.passed || state.match.computerToMove();
    if (settled && legalMoves(state.board, state.match.turnSide) != 0) {
        if (!quietSpectator()) {
            sayTurn();
        } else {
            if (first) sayWatching();
            remark = {};
        }
        speak();
    }
    if (state.match.computerToMove()) {
        schedule(Phase::ComputerToMove, computerDelay());
        setPointers(Pointer::Hourglass);
    } else {
        if (state.match.passed) {
            schedule(Phase::TurnPending, delay::handOff);
        } else {
            await(Phase::HumanToMove);
        }
        setPointers(Pointer::UpArrow);
    }
}

}  // namespace rumona
