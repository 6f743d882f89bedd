#include "ai/comment.h"

#include "ai/squares.h"

namespace rumona {

Lines ownercomment(Choice choice, Dice& dice, Clock& clock) {
    if (iscorner(choice.square)) return ownercorner;
    if (choice.cornersgiven >= 1) return ownerrisk;
    dice.reseed(clock.seed());
    for (const ChatRow& row : ownerchatter) {
        // Each row draws anew; the first row's value is the highest a draw can show.
        if (dice.draw() == row.value) return row.lines;
    }
    return ownerlastchat;
}

Lines dogcomment(Choice choice, Dice& dice, Clock& clock) {
    if (iscorner(choice.square)) return {dogcorner, ""};
    if (choice.cornersgiven >= 1) return {dogrisk, ""};
    dice.reseed(clock.seed());
    if (dice.draw() >= 6) return {dogbarkhigh, ""};
    if (dice.draw() >= 3) return {dogbarkmiddle, ""};
    return {dogbarklow, ""};
}

}  // namespace rumona
