// The turn controller: after every move, who is to move and who makes that move, and the end of
// the match when neither side can move.
#include "game/stage.h"
#include "game/texts.h"

namespace rumona {

void Stage::turncontroller() {
    Match& match = state.match;
    if (legalmoves(state.board, match.turnside) != 0) {
        match.passed = false;
    } else if (match.passed) {
        endofplay();
        return;
    } else {
        passturn();
    }
    handturn();
}

// The side to move cannot: say so and give the turn to the other side, whose moves are looked at
// as the turn is handed over.
void Stage::passturn() {
    Match& match = state.match;
    const std::string_view passes = translate(match.turnside == black ? blackpasses : whitepasses);
    showline(Text::message, passes);
    showline(Text::message2, "");
    speech.say(passes);
    match.turnside = match.turnside == black ? white : black;
    match.passed = true;
}

// Neither side can move: the result, or in a mission run its judgement. A won mission goes on
// to the next, whose banner is heard with its first turn.
void Stage::endofplay() {
    const Counts counts = countpieces(state.board);
    if (state.mission.number != 0) {
        if (judgemission(counts)) return;
    } else {
        const std::string_view result = translate(counts.black == counts.white  ? resultdraw
                                                  : counts.black > counts.white ? resultblackwins
                                                                                : resultwhitewins);
        showline(Text::message, result);
        speech.say(result);
    }
    sayremark();
    endmatch();
    speak();
}

// The turn look for the side to move, and its move to a computer or to the human's click.
void Stage::handturn() {
    sidelook(state.match.turnside);
    // A human's turn after a pass is looked at again by the controller, due next, and told then;
    // a side without a move has no turn to tell, as the end of play comes next.
    const bool settled = !state.match.passed || state.match.computertomove();
    if (settled && legalmoves(state.board, state.match.turnside) != 0) {
        sayturn();
        speak();
    }
    if (state.match.computertomove()) {
        schedule(Phase::computertomove, computerdelay());
        enablemenu(Menu::stopmatch, false);
        setpointers(Pointer::hourglass);
    } else {
        if (state.match.passed) {
            schedule(Phase::turnpending, 1);
        } else {
            await(Phase::humantomove);
        }
        setpointers(Pointer::uparrow);
        enablemenu(Menu::stopmatch, true);
    }
}

}  // namespace rumona
