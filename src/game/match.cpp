// Starting, ending and stopping a match.
#include "game/matches.h"
#include "game/stage.h"
#include "game/texts.h"

namespace rumona {

void Stage::startMatch(Command item) {
    const MatchRow* row = matchRow(item);
    if (row == nullptr) return;

    state.match.blackPlayer = row->blackPlayer;
    state.match.whitePlayer = row->whitePlayer;
    state.match.turnSide = row->firstSide;
    state.match.handed = 0;
    playedCount = 0;
    if (item != Command::Humans) blackLook();
    schedule(Phase::TurnPending, delay::handOff);
    showLine(Text::Message, "");
    showLine(Text::Message2, "");
    view.showPortrait(row->portrait);
    setPointers(Pointer::UpArrow);
}

// The window back in edit mode, with `secondLine` (a message id) in the user's language under
// whatever the first line says.
void Stage::editMode(std::string_view secondLine) {
    showLine(Text::Message2, translate(secondLine));
    speech.say(translate(secondLine));
    editLook();
    view.showPortrait(0);
    // A pass carried into the next match would end it at once although the other side could move.
    state.match.passed = false;
    for (int i = 0; i < 64; ++i) {
        view.setPointer(i, Pointer::Crosshair);
        view.showHint(i, false);
    }
    await(Phase::Editing);
}

void Stage::endMatch() {
    editMode(editHint);
}

// A stop can come in the middle of a mission run or of a move's flip steps; it ends both.
void Stage::stopMatch() {
    // Whatever was gathered of a move cut short is not heard: the stop is what happened.
    speech.clear();
    remark = {};
    showLine(Text::Message, translate(matchStopped));
    speech.say(translate(matchStopped));
    editMode(editHint);
    endMissionRun();
    // A stop mid-flip leaves a square on its edge-on picture, and the counts of the move before,
    // while the board already holds the mover's colours; the editor must show the board as it is.
    drawBoard();
    showCounts();
    speak();
}

}  // namespace rumona
