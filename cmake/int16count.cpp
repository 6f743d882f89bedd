// Counts the zeros of an 8 x 8 board inside a frame, the way the game's code naturally would:
// a 16-bit count of comparisons over nested rows of 16-bit cells. GCC 12.2 (Debian 12) at -O3
// vectorises the sum into one of comparison masks and returns minus the count (-16 here, where
// -O2 and Clang at -O3 return 16). The build runs this at -O3 to choose the release flags.
#include <cstdint>

using Cell = std::int16_t;

Cell board[10][10];

__attribute__((noinline)) Cell zeros() {
    Cell count = 0;
    for (Cell r = 1; r <= 8; ++r) {
        for (Cell c = 1; c <= 8; ++c) {
            count += board[r][c] == 0;
        }
    }
    return count;
}

int main() {
    int want = 0;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            board[r][c] = static_cast<Cell>((r * 7 + c * 3) % 3);
            want += board[r][c] == 0;
        }
    }
    return zeros() == want ? 0 : 1;
}
