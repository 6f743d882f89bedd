// A square by the letter and digit on the board's edges, "d3": the name a listener hears in the
// squares' names and in what the game says of play, and the one the tests write.
#pragma once

#include <string_view>

#include "board/board.h"

namespace rumona {

struct SquareName {
    char bytes[2];
    constexpr std::string_view text() const { return {bytes, sizeof bytes}; }
};

// Columns a to h from the left, rows 1 to 8 from the top.
constexpr SquareName squareName(Square square) {
    return {{static_cast<char>('a' + square.column - 1), static_cast<char>('0' + square.row)}};
}

}  // namespace rumona
