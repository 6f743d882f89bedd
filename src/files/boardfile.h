// The three board slots: a file each in the working folder, eight lines of eight digits.
#pragma once

#include <array>
#include <optional>

#include "board/board.h"

namespace rumona {

inline constexpr int boardSlots = 3;

// The file name of slot 1..3, in the working folder.
struct SlotName {
    char path[16];
};
SlotName slotName(int slot);

// A slot's rows as read, each keeping the first eight characters of its line.
using SlotRows = std::array<RowText, 8>;

// Reads rows 1..8 from an open file: one line a row, a short file repeating its last line.
SlotRows readRows(int fd);

// The rows as texts, for setting up the position they describe.
Rows textsOf(const SlotRows& rows);

// Writes the position to slot 1..3; false when the slot keeps what it held.
bool saveSlot(int slot, const Cells& board);

// The rows of slot 1..3, or nothing when it cannot be read as a regular file.
std::optional<SlotRows> loadSlot(int slot);

}  // namespace rumona
