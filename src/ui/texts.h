// The turn label's captions, in one place for translation; translated where they are shown.
#pragma once

#include "text/translate.h"

namespace rumona {

// TRANSLATORS: the turn label, a box of 47 pixels at 14.25 points bold: black to move. The
// same word names a square's black piece elsewhere, hence the context.
inline constexpr ContextText blackturn = translatable("turn", "黒");
// TRANSLATORS: the turn label: white to move.
inline constexpr ContextText whiteturn = translatable("turn", "白");
// TRANSLATORS: the turn label outside a match, when the squares edit the board.
inline constexpr std::string_view editturn = translatable("EDIT");

}  // namespace rumona
