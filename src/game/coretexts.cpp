/*
 * Builds one text list at compile time, which the listing, the heard-only lookup and the warming
 * all read.
 */
#include "game/coretexts.h"

#include "game/textlists.h"

namespace rumona {

namespace {

constexpr TextList all = gatherCoreTexts();
static_assert(all.size <= maxKeptTexts, "translate() keeps answers for so many texts only");

}  // namespace

std::span<const ContextText> coreTexts() {
    // The span stays valid throughout, as the list is static.
    return {all.texts.data(), all.size};
}

bool heardOnly(const ContextText& text) {
    for (std::size_t i = 0; i < all.size; ++i) {
        // The first match decides, even if a later duplicate is marked otherwise.
        if (all.texts[i].text == text.text && all.texts[i].context == text.context)
            return all.heard[i] == Heard::Yes;
    }
    return false;
}

void warmTexts() {
    keepAnswers(coreTexts());
}

}  // namespace rumona
