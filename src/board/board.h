// The one position of the game and the capture test that every rule of play rests on.
// Pure data and functions: nothing here draws, reports or allocates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rumona {

inline constexpr int empty = 0;
inline constexpr int black = 1;
inline constexpr int white = 2;

constexpr int opponent(int side) {
    return 3 - side;
}

// Cells addressed [row][column] with both subscripts 1..8. Rows and columns 0 and 9 are a
// frame that always holds 0: a step off the board then reads as an empty square, which ends a
// direction without a capture exactly as leaving the board does, so no scan needs a bounds test.
struct Cells {
    std::array<std::array<int, 10>, 10> cell{};

    constexpr int& operator()(int row, int column) { return cell[row][column]; }
    constexpr int operator()(int row, int column) const { return cell[row][column]; }
    friend constexpr bool operator==(const Cells&, const Cells&) = default;
};

// flipcount[dy][dx] with dy and dx each -1..1: the pieces the last evaluated move turns over in
// that direction.
struct FlipCount {
    std::array<std::array<int, 3>, 3> count{};

    constexpr int& operator()(int dy, int dx) { return count[dy + 1][dx + 1]; }
    constexpr int operator()(int dy, int dx) const { return count[dy + 1][dx + 1]; }
};

// The length in bytes of the UTF-8 character that starts at text[at]: that of a well-formed
// sequence (1 to 4), or 1 for a byte that starts none, which then stands as a character of its
// own. A row is counted in characters, so a wide character is one column, as a user sees it.
constexpr std::size_t charLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) -> unsigned {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    const auto follows = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    const unsigned lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 1;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
        return follows(1, low, high) && follows(2) ? 3 : 1;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing past U+10FFFF
        return follows(1, low, high) && follows(2) && follows(3) ? 4 : 1;
    }
    return 1;
}

// One row text of a whole position: only its first eight characters ever matter, and they are
// kept as the bytes they came as.
struct RowText {
    static constexpr int columns = 8;
    std::array<char, 4 * columns> chars{};
    int length = 0;  // in bytes

    constexpr RowText() = default;
    constexpr RowText(std::string_view text) { assign(text); }  // NOLINT: texts convert freely
    constexpr void assign(std::string_view text) {
        std::size_t end = 0;
        for (int c = 0; c < columns && end < text.size(); ++c)
            end += charLength(text, end);
        length = static_cast<int>(end);
        for (int i = 0; i < length; ++i)
            chars[i] = text[i];
    }
    constexpr std::string_view view() const {
        return {chars.data(), static_cast<std::size_t>(length)};
    }
};

// A position as eight row texts, row 1 first: column c is the row's c-th character, a digit
// giving the cell's value and anything else an empty square.
using Rows = std::array<std::string_view, 8>;

struct Direction {
    int dx;
    int dy;
};

// The one order in which every walk of the eight directions runs: the capture test, the turning
// of a move's pieces and the animation that shows them turning one at a time, column of
// directions by column from the left, each from the top.
inline constexpr std::array<Direction, 8> directions{{
    {-1, -1},  // up-left
    {-1, 0},   // left
    {-1, 1},   // down-left
    {0, -1},   // up
    {0, 1},    // down
    {1, -1},   // up-right
    {1, 0},    // right
    {1, 1},    // down-right
}};

inline constexpr Rows standardStart{
    "00000000", "00000000", "00000000", "00021000", "00012000", "00000000", "00000000", "00000000",
};

struct Square {
    int column;
    int row;
};

// The square k steps from `from` in direction d.
constexpr Square stepped(Square from, Direction d, int k) {
    return {from.column + k * d.dx, from.row + k * d.dy};
}

inline constexpr int noSquare = -1;

struct Counts {
    int black;
    int white;
};

constexpr Square squarePos(int index) {
    return {index % 8 + 1, index / 8 + 1};
}

constexpr int squareIndex(int column, int row) {
    return (row - 1) * 8 + (column - 1);
}

constexpr int squareIndex(Square s) {
    return squareIndex(s.column, s.row);
}

// The capture score of `side` placing at (column, row): the sum over capturing directions of
// (pieces turned + 1), 0 when nothing is captured. The square itself is never read, so callers
// test emptiness themselves. Writes flipcount only in capturing directions.
int tryMove(const Cells& board, FlipCount& flips, int column, int row, int side);

// Distance from (column, row) to the piece of `side` that closes a line of other pieces in
// direction d, or 0 when that direction captures nothing.
int closing(const Cells& board, int column, int row, Direction d, int side);

// The same test without recording anything, for scans that only ask whether a move exists.
bool captures(const Cells& board, int column, int row, int side);

inline bool isLegal(const Cells& board, int column, int row, int side) {
    return board(row, column) == empty && captures(board, column, row, side);
}

// One piece of a line a move captures: where it stands, the line's direction, its place in the
// line (1 next to the move) and whether it is the line's last before the closing piece.
struct LinePiece {
    Square at;
    Direction d;
    int k;
    bool last;
};

// Walks the pieces of each line the move at (column, row) captures, as tryMove recorded them in
// `flips`: line by line in the order of `directions`, each from the move outwards. A visit that
// returns true stops the walk, and the walk then returns true.
template <typename Visit>
constexpr bool walkLines(const FlipCount& flips, int column, int row, Visit&& visit) {
    for (const Direction d : directions) {
        const int n = flips(d.dy, d.dx);
        for (int k = 1; k <= n; ++k) {
            if (visit(LinePiece{stepped({column, row}, d, k), d, k, k == n})) return true;
        }
    }
    return false;
}

// The position the move leaves, as its flip steps leave it: the piece placed and every captured
// piece of the other side turned; a piece of no side in a captured line stays as it is.
constexpr void makeMove(Cells& board, const FlipCount& flips, int column, int row, int side) {
    board(row, column) = side;
    walkLines(flips, column, row, [&](LinePiece p) {
        int& cell = board(p.at.row, p.at.column);
        if (cell == opponent(side)) cell = side;
        return false;
    });
}

Counts countPieces(const Cells& board);

// The position the row texts describe, its frame all zeros.
Cells positionOf(const Rows& rows);

// A set of squares, one bit a square in index order.
using Squares = std::uint64_t;

constexpr Squares squareBit(int index) {
    return Squares{1} << index;
}

constexpr bool contains(Squares set, int index) {
    return (set & squareBit(index)) != 0;
}

// The empty squares where `side` captures.
Squares legalMoves(const Cells& board, int side);

}  // namespace rumona
