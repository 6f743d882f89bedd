// Checks of the board-file reader on arbitrary bytes, shared by the fuzzer and its tests.
#pragma once

#include <string>
#include <string_view>

namespace rumona::test {

// Feeds `bytes` to readRows as a file in memory and to the load of a slot; returns what went
// wrong, or nothing. The rows read must be the file's rows, and the board must end with every
// cell 0..9, drawn and counted.
std::string checkBoardFile(std::string_view bytes);

}  // namespace rumona::test
