// The turn controller: after every move, who is to move and who makes that move, and the end of
// the match when neither side can move.
#include "play/texts.h"
#include "stage.h"

namespace rumona {

void Stage::turncontroller() {
    Match& match = state.match;
    if (legalmoves(state.board, match.turnside) != 0) {
        view.enabletimer(Timer::turn, false);
        match.passflag = 0;
    } else if (match.passflag == 1) {
        endofplay();
        return;
    } else {
        passturn();
    }
    handturn();
}

// The side to move cannot: say so and give the turn to the other side. The controller stays
// enabled, so the other side's moves are looked at on its next tick.
void Stage::passturn() {
    Match& match = state.match;
    view.settext(Text::message, translate(match.turnside == black ? blackpasses : whitepasses));
    view.settext(Text::message2, "");
    match.turnside = match.turnside == black ? white : black;
    match.passflag = 1;
}

// Neither side can move: the result, or in a mission run its judgement.
void Stage::endofplay() {
    const Counts counts = countpieces(state.board);
    if (state.mission.number != 0) {
        if (judgemission(counts)) return;
    } else if (counts.black == counts.white) {
        view.settext(Text::message, translate(resultdraw));
    } else if (counts.black > counts.white) {
        view.settext(Text::message, translate(resultblackwins));
    } else {
        view.settext(Text::message, translate(resultwhitewins));
    }
    endmatch();
}

// The turn look for the side to move, and its move to a computer or to the human's click.
void Stage::handturn() {
    sidelook(state.match.turnside);
    if (state.match.computertomove()) {
        view.enabletimer(Timer::turn, false);
        view.enabletimer(Timer::computer, true);
        view.enablemenu(Menu::stopmatch, false);
        setpointers(Pointer::hourglass);
    } else {
        setpointers(Pointer::uparrow);
        view.enablemenu(Menu::stopmatch, true);
    }
}

}  // namespace rumona
