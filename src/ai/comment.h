// What the owner says and the dog barks with each of their moves.
#pragma once

#include "ai/choice.h"
#include "ai/dice.h"
#include "ai/texts.h"

namespace rumona {

// A corner taken and a move that gives a corner away have their own lines; after any other move
// the dice, seeded from the clock, pick the line.
Lines ownerComment(Choice choice, Dice& dice, Clock& clock);
Lines dogComment(Choice choice, Dice& dice, Clock& clock);

}  // namespace rumona
