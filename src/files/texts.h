// What a save or a load of a board slot reports on the first message line, in one place for
// translation. Each text takes the slot's number, 1 to 3, through its %s.
#pragma once

#include <string_view>

#include "text/textlist.h"
#include "text/translate.h"

namespace rumona {

// TRANSLATORS: the first message line after a board slot's command; %s is the slot, 1 to 3.
inline constexpr std::string_view slotNotSaved = translatable("データ %s を保存できませんでした。");
inline constexpr std::string_view slotNotLoaded =
    translatable("データ %s を読み込めませんでした。");
inline constexpr std::string_view slotLoaded = translatable("データ %s を読み込みました。");
// TRANSLATORS: said to screen readers after a save that worked, which the window does not
// report; %s is the slot, 1 to 3. Heard, not shown.
inline constexpr std::string_view slotSaved = translatable("データ %s に保存しました。");

// The board files' texts, for the game's list of every text.
constexpr void listFilesTexts(TextList& list) {
    for (const std::string_view text : {slotNotSaved, slotNotLoaded, slotLoaded})
        list.add(text);
    list.add(slotSaved, Heard::Yes);
}

}  // namespace rumona
