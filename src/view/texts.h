// The turn label's captions and the words for what a square holds, in one place for
// translation; translated where they are shown or said.
#pragma once

#include <array>
#include <string_view>

#include "text/textlist.h"
#include "text/translate.h"

namespace rumona {

// TRANSLATORS: the turn label, a box of 47 pixels at 14.25 points bold: black to move. The
// same word names a square's black piece elsewhere, hence the context.
inline constexpr ContextText blackTurn = translatable("turn", "黒");
// TRANSLATORS: the turn label: white to move.
inline constexpr ContextText whiteTurn = translatable("turn", "白");
// TRANSLATORS: the turn label outside a match, when the squares edit the board.
inline constexpr std::string_view editTurn = translatable("EDIT");

// What a square holds, by its picture slot, as screen readers hear it after the square's name
// (a1 to h8): in the squares' names and in the board read aloud. The core says them too, so
// they live here rather than in the Qt binding.
inline constexpr std::array<std::string_view, 5> squareWords{
    // TRANSLATORS: a square's content for screen readers, after its name (a1 to h8); also in
    // the board read aloud. Heard, not shown.
    translatable("空き"),
    // TRANSLATORS: a square's content: a black piece.
    translatable("黒"),
    // TRANSLATORS: a square's content: a white piece.
    translatable("白"),
    // TRANSLATORS: a square's content: a piece turning over to black.
    translatable("黒に返る途中"),
    // TRANSLATORS: a square's content: a piece turning over to white.
    translatable("白に返る途中"),
};
// A hand-edited board file may hold any digit; 3 to 9 are pieces of no side, which no move turns
// over and the editor leaves alone. The listener is told it is a piece, and which digit.
// TRANSLATORS: a square's content for screen readers when a board file put a digit other than
// 0, 1 or 2 on it: a piece of neither side; %s is the digit, 3 to 9. Heard, not shown.
inline constexpr std::string_view unknownPiece = translatable("不明なコマ %s");
// During a human's turn, a square the side to move may play says so after what it holds.
// TRANSLATORS: a square's name for screen readers when the side to move may play it: %s is the
// square's name and content, as "d3 空き". Heard, not shown.
inline constexpr std::string_view playableName = translatable("%s、置けます");

// The turn label's captions and the squares' words, for the game's list of every text.
constexpr void listViewTexts(TextList& list) {
    for (const ContextText caption : {blackTurn, whiteTurn, ContextText{{}, editTurn}})
        list.add(caption);
    for (const std::string_view text : squareWords)
        list.add(text, Heard::Yes);
    list.add(unknownPiece, Heard::Yes);
    list.add(playableName, Heard::Yes);
}

}  // namespace rumona
