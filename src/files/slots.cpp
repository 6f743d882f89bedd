// The board commands of the edit mode: the reset and the three slots.
#include <cstdio>

#include "files/boardfile.h"
#include "files/texts.h"
#include "stage.h"

namespace rumona {

namespace {

struct SlotMessage {
    char text[64];
};

// "データ n <rest>" with the slot number between two ordinary spaces.
SlotMessage slotmessage(int16_t slot, std::string_view rest) {
    SlotMessage message{};
    std::snprintf(message.text, sizeof message.text, "%.*s %d %.*s",
                  static_cast<int>(slotword.size()), slotword.data(), static_cast<int>(slot),
                  static_cast<int>(rest.size()), rest.data());
    return message;
}

}  // namespace

void Stage::resetboard() {
    setposition(standardstart);
}

void Stage::saveboard(int16_t slot) {
    if (slot < 1 || slot > boardslots) return;
    if (!saveslot(slot, state.board)) {
        view.settext(Text::message, slotmessage(slot, slotnotsaved).text);
    }
}

void Stage::loadboard(int16_t slot) {
    if (slot < 1 || slot > boardslots) return;
    const std::optional<SlotRows> rows = loadslot(slot);
    if (!rows) {
        view.settext(Text::message, slotmessage(slot, slotnotloaded).text);
        return;
    }
    setposition(textsof(*rows));
    view.settext(Text::message, slotmessage(slot, slotloaded).text);
}

}  // namespace rumona
