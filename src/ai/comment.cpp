#include "ai/comment.h"

#include "ai/squares.h"

namespace rumona {

Lines ownerComment(Choice choice, Dice& dice, Clock& clock) {
    if (isCorner(choice.square)) return ownerCorner;
    if (choice.cornersGiven >= 1) return ownerRisk;
    dice.reseed(clock.seed());
    for (const ChatRow& row : ownerChatter) {
        // Each row draws anew; the first row's value is the highest a draw can show.
        if (dice.draw() == row.value) return row.lines;
    }
    return ownerLastChat;
}

Lines dogComment(Choice choice, Dice& dice, Clock& clock) {
    if (isCorner(choice.square)) return {dogCorner, ""};
    if (choice.cornersGiven >= 1) return {dogRisk, ""};
    dice.reseed(clock.seed());
    if (dice.draw() >= 6) return {dogBarkHigh, ""};
    if (dice.draw() >= 3) return {dogBarkMiddle, ""};
    return {dogBarkLow, ""};
}

}  // namespace rumona
