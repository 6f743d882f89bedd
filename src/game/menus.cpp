#include "game/menus.h"

namespace rumona {

namespace {

// A match stops only in a human's turn: from the hand-over to a human until the next hand-over,
// the human's move and its flip steps with it, and before the first hand-over of a match that
// has a human in it. The computer's turn runs to its end, and a spectator match to its result.
bool stoppable(const Match& match) {
    const bool humanPlays = match.blackPlayer == Human || match.whitePlayer == Human;
    return humanPlays && (match.handed == 0 || match.playerOf(match.handed) == Human);
}

}  // namespace

MenuState menuState(const State& state) {
    const bool editing = state.phase == Phase::Editing;
    MenuState menus;
    // The board is the user's between matches alone.
    for (const Menu item : {Menu::Matches, Menu::ResetBoard, Menu::Save, Menu::Load})
        menus.enable(item, editing);
    menus.enable(Menu::StopMatch, !editing && stoppable(state.match));
    // A mission run holds its own colours to its end.
    menus.enable(Menu::Designs, state.mission.number == 0);
    return menus;
}

Menu menuOf(Command item) {
    switch (item) {
        case Command::ResetBoard: return Menu::ResetBoard;
        case Command::StopMatch: return Menu::StopMatch;
        case Command::Save: return Menu::Save;
        case Command::Load: return Menu::Load;
        case Command::Design: return Menu::Designs;
        default: return Menu::Matches;  // the matches and the missions
    }
}

}  // namespace rumona
