// The board commands of the edit mode: the reset and the three slots.
#include <charconv>

#include "files/boardfile.h"
#include "files/texts.h"
#include "game/stage.h"

namespace rumona {

namespace {

// The slot's message in the user's language, the slot's number in ASCII digits.
FilledText slotmessage(int slot, std::string_view message) {
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, slot).ptr;
    return fill(translate(message),
                std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

}  // namespace

void Stage::resetboard() {
    setposition(standardstart);
}

// A save that works shows nothing, as it always has; the ear is told, having no other sign.
void Stage::saveboard(int slot) {
    if (slot < 1 || slot > boardslots) return;
    if (!saveslot(slot, state.board)) {
        const FilledText message = slotmessage(slot, slotnotsaved);
        showline(Text::message, message.text());
        speech.say(message.text());
    } else {
        speech.say(slotmessage(slot, slotsaved).text());
    }
    speak();
}

void Stage::loadboard(int slot) {
    if (slot < 1 || slot > boardslots) return;
    const std::optional<SlotRows> rows = loadslot(slot);
    const FilledText message = slotmessage(slot, rows ? slotloaded : slotnotloaded);
    if (rows) setposition(textsof(*rows));
    showline(Text::message, message.text());
    speech.say(message.text());
    speak();
}

}  // namespace rumona
