#pragma once

#include "board/board.h"

namespace rumona {

// Reads rows 1..8 of a board file from an open descriptor: one line a row, a short file
// repeating its last line, eight characters of each line kept. Reads nothing past the end of
// the eighth line, so the descriptor is left just after it.
void readrows(int fd, BoardText& text);

}  // namespace rumona
