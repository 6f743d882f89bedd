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
    listAiTexts(list);
    listGameTexts(list);
    listFilesTexts(list);
    listMissionTexts(list);
    listViewTexts(list);
    return list;
}

constexpr TextList all = gather();
static_assert(all.size <= maxKeptTexts, "translate() keeps answers for so many texts only");

}  // namespace

std::span<const ContextText> coreTexts() {
    return {all.texts.data(), all.size};
}

bool heardOnly(const ContextText& text) {
    for (std::size_t i = 0; i < all.size; ++i) {
        if (all.texts[i].text == text.text && all.texts[i].context == text.context)
            return all.heard[i] == Heard::Yes;
    }
    return false;
}

void warmTexts() {
    keepAnswers(coreTexts());
}

}  // namespace rumona
