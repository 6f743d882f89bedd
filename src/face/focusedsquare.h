// When a window tells screen readers that the focused square's name has changed. They speak the
// focused control's new name as soon as they are told of it, and the game's own announcements
// already say the square that a move takes and whose turn it is. So the focused square's new
// name is told at once only for what nothing else says: a piece turned over on it, once it has
// settled, and an edit. A move onto it, its playable mark coming or going, and a piece halfway
// over are told once the focus has left it, when no screen reader speaks it.
#pragma once

#include "view/view.h"

namespace rumona::face {

// `before` and `after` are the square's pictures; the same picture twice is a change of its
// playable mark alone. `editing` while the board editor's pointer is on the squares.
constexpr bool focusedNameToldAtOnce(int before, int after, bool editing) {
    if (after == TurningBlack || after == TurningWhite || before == after) return false;
    return editing || before != NoPicture;
}

}  // namespace rumona::face
