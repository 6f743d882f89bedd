/*
 * Joins the text tables of five parts of the game into one constant list at compile time. The
 * functions below only read that list, so the span handed out stays valid for the whole run.
 */
#include "game/coretexts.h"

#include "ai/texts.h"
#include "files/texts.h"
#include "game/texts.h"
#include "mission/missions.h"
#include "text/textlist.h"
#include "view/texts.h"

namespace rumona {

namespace {

constexpr TextList gather() {
    TextList list;
    listaitexts(list);
    listgametexts(list);
    listfilestexts(list);
    listmissiontexts(list);
    listviewtexts(list);
    return list;
}

constexpr TextList all = gather();
static_assert(all.size <= maxkepttexts, "translate() keeps answers for so many texts only");

}  // namespace

std::span<const ContextText> coretexts() {
    return {all.texts.data(), all.size};
}

// The first entry equal in both text and context decides; an unlisted text gives false.
bool heardonly(const ContextText& text) {
    for (std::size_t i = 0; i < all.size; ++i) {
        if (all.texts[i].text == text.text && all.texts[i].context == text.context)
            return all.heard[i] == Heard::yes;
    }
    return false;
}

void warmtexts() {
    keepanswers(coretexts());
}

}  // namespace rumona
