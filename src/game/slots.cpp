// The board commands of the edit mode: the reset and the three slots.
#include <charconv>

#include "files/boardfile.h"
#include "files/texts.h"
#include "game/stage.h"
#include "game/texts.h"

namespace rumona {

namespace {

// The slot's message in the user's language, the slot's number in ASCII digits.
FilledText slotMessage(int slot, std::string_view message) {
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, slot).ptr;
    return fill(translate(message),
                std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

}  // namespace

void Stage::resetBoard() {
    setPosition(standardStart);
    boardEdited();
    speech.say(translate(boardResetSaid));
    speak();
}

// A save that works shows nothing, as it always has; the ear is told, having no other sign.
void Stage::saveBoard(int slot) {
    if (slot < 1 || slot > boardSlots) return;
    if (!saveSlot(slot, state.board)) {
        const FilledText message = slotMessage(slot, slotNotSaved);
        showLine(Text::Message, message.text());
        speech.say(message.text());
    } else {
        speech.say(slotMessage(slot, slotSaved).text());
    }
    speak();
}

void Stage::loadBoard(int slot) {
    if (slot < 1 || slot > boardSlots) return;
    const std::optional<SlotRows> rows = loadSlot(slot);
    const FilledText message = slotMessage(slot, rows ? slotLoaded : slotNotLoaded);
    if (rows) {
        setPosition(textsOf(*rows));
        boardEdited();
    }
    showLine(Text::Message, message.text());
    speech.say(message.text());
    speak();
}

}  // namespace rumona
