#include "board/board.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/perft.h"

namespace rumona {
namespace {

// The position of the first rows given, the rest empty.
Cells position(std::initializer_list<std::string_view> rows) {
    Rows texts{};
    std::size_t r = 0;
    for (const std::string_view row : rows)
        texts[r++] = row;
    return positionOf(texts);
}

Cells startPosition() {
    return positionOf(standardStart);
}

// The legal moves square by square, and as the set the game computes, which must agree.
std::vector<int> legalSquares(const Cells& board, int side) {
    std::vector<int> moves;
    Squares set = 0;
    for (int i = 0; i < 64; ++i) {
        const Square s = squarePos(i);
        if (isLegal(board, s.column, s.row, side)) {
            moves.push_back(i);
            set |= squareBit(i);
        }
    }
    EXPECT_EQ(legalMoves(board, side), set);
    return moves;
}

TEST(Board, StartPosition) {
    const Cells board = startPosition();
    EXPECT_EQ(board(4, 4), white);
    EXPECT_EQ(board(5, 5), white);
    EXPECT_EQ(board(4, 5), black);
    EXPECT_EQ(board(5, 4), black);
    EXPECT_EQ(legalSquares(board, black), (std::vector<int>{19, 26, 37, 44}));
    EXPECT_EQ(legalSquares(board, white), (std::vector<int>{20, 29, 34, 43}));
    const Counts counts = countPieces(board);
    EXPECT_EQ(counts.black, 2);
    EXPECT_EQ(counts.white, 2);

    for (const int i : {19, 26, 37, 44}) {
        FlipCount flips;
        const Square s = squarePos(i);
        EXPECT_EQ(tryMove(board, flips, s.column, s.row, black), 2) << i;
    }
    FlipCount flips;
    tryMove(board, flips, 4, 3, black);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            EXPECT_EQ(flips(dy, dx), dy == 1 && dx == 0 ? 1 : 0) << dy << "," << dx;
        }
    }
}

struct CaptureCase {
    const char* name;
    Rows rows;
    int column, row, side;
    // The sum, over the directions that capture, of their flips plus one; 0 if none captures.
    // Flips of 1 and 2 give 2 + 3 = 5, and six flips in a single direction give 7.
    int score;
    // Direction is written {dx, dy}, so {1, 0} points right, while the flip table is indexed (dy,
    // dx).
    std::vector<std::pair<Direction, int>> flips;  // directions not listed stay 0
    friend void PrintTo(const CaptureCase& c, std::ostream* os) { *os << c.name; }
};

class Captures : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(Captures, ScoreAndFlipTable) {
    const CaptureCase& c = GetParam();
    const Cells board = positionOf(c.rows);
    FlipCount flips;
    EXPECT_EQ(tryMove(board, flips, c.column, c.row, c.side), c.score);
    FlipCount expected;
    for (const auto& [d, n] : c.flips)
        expected(d.dy, d.dx) = n;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
            EXPECT_EQ(flips(dy, dx), expected(dy, dx)) << dy << dx;
    }
    EXPECT_EQ(captures(board, c.column, c.row, c.side), c.score > 0);
}

// In the first case black plays column 3, row 3. To the right lies one white piece before a black
// one; down to the right lie two, in rows 4 and 5, before the black one in row 6. A run that ends
// at an empty square or at the edge captures nothing. The value 3 belongs to neither side, and
// black captures it like a white piece.
INSTANTIATE_TEST_SUITE_P(
    Board, Captures,
    ::testing::Values(
        CaptureCase{"RightAndDownRight",
                    {"00000000", "00000000", "00021000", "00020000", "00002000", "00000100"},
                    3,
                    3,
                    black,
                    5,
                    {{{1, 0}, 1}, {{1, 1}, 2}}},
        CaptureCase{"WholeTopRow", {"02222221"}, 1, 1, black, 7, {{{1, 0}, 6}}},
        CaptureCase{"OwnPieceAdjacent", {"", "", "01120000"}, 2, 3, black, 0, {}},
        CaptureCase{"RunToTheEdge", {"", "", "00222222"}, 2, 3, black, 0, {}},
        CaptureCase{"FileValueCountsAsOpponentForBlack",
                    {"", "", "00031000"},
                    3,
                    3,
                    black,
                    2,
                    {{{1, 0}, 1}}},
        CaptureCase{"FileValueCountsAsOpponentForWhite", {"", "", "00031000"}, 3, 3, white, 0, {}},
        // An occupied square scores as the same square emptied would.
        CaptureCase{"EmptySquare", {"", "", "00021000"}, 3, 3, black, 2, {{{1, 0}, 1}}},
        CaptureCase{"OccupiedSquare", {"", "", "00221000"}, 3, 3, black, 2, {{{1, 0}, 1}}},
        CaptureCase{"AllEightDirections",
                    {"10101010", "02220000", "12021000", "02220000", "10101000"},
                    3,
                    3,
                    black,
                    16,
                    {{{-1, 0}, 1},
                     {{-1, -1}, 1},
                     {{0, -1}, 1},
                     {{1, -1}, 1},
                     {{1, 0}, 1},
                     {{1, 1}, 1},
                     {{0, 1}, 1},
                     {{-1, 1}, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Board, TrymoveKeepsEntriesOfDirectionsThatCaptureNothing) {
    const Cells board = startPosition();
    FlipCount flips;
    flips(-1, 1) = 5;
    tryMove(board, flips, 4, 3, black);
    EXPECT_EQ(flips(-1, 1), 5);
    EXPECT_EQ(flips(1, 0), 1);
}

// The walk of a move's captured lines: line by line in the animation's order (up-left, left,
// down-left, up, down, up-right, right, down-right), each from the move outwards, the last piece
// of each line marked; a visit that returns true ends it.
TEST(Board, WalkLinesVisitsEachLineOutwardsInTheAnimationsOrder) {
    // c3 captures one piece in every direction, and two to the right.
    const Cells board = position({"10101010", "02220000", "12022100", "02220000", "10101000"});
    FlipCount flips;
    ASSERT_EQ(tryMove(board, flips, 3, 3, black), 2 * 7 + 3);
    std::vector<std::string> seen;
    const bool stopped = walkLines(flips, 3, 3, [&](LinePiece p) {
        seen.push_back(std::to_string(p.at.column) + std::to_string(p.at.row) + ":" +
                       std::to_string(p.k) + (p.last ? "!" : ""));
        EXPECT_EQ(stepped({3, 3}, p.d, p.k).column, p.at.column);
        EXPECT_EQ(stepped({3, 3}, p.d, p.k).row, p.at.row);
        return false;
    });
    EXPECT_FALSE(stopped);
    EXPECT_EQ(seen, (std::vector<std::string>{"22:1!", "23:1!", "24:1!", "32:1!", "34:1!", "42:1!",
                                              "43:1", "53:2!", "44:1!"}));

    int visits = 0;
    EXPECT_TRUE(walkLines(flips, 3, 3, [&](LinePiece p) {
        ++visits;
        return p.d.dx == 0 && p.d.dy == 1;
    }));
    EXPECT_EQ(visits, 5) << "the walk ends at the down line";
}

// The position a move leaves turns the other side's pieces of its lines and no piece of no side.
TEST(Board, MakeMoveTurnsOnlyTheOtherSidesPieces) {
    Cells board = position({"02321000", "00200000", "00100000"});
    FlipCount flips;
    ASSERT_GT(tryMove(board, flips, 1, 1, black), 0);
    makeMove(board, flips, 1, 1, black);
    EXPECT_EQ(board, position({"11311000", "00200000", "00100000"}));
}

TEST(Board, PositionOfRowTexts) {
    Rows rows = standardStart;
    rows[0] = "12x";
    rows[1] = "";
    rows[2] = "2222222211";
    rows[3] = "9a5\x01";
    const Cells board = positionOf(rows);
    const std::array<int, 8> row1{1, 2, 0, 0, 0, 0, 0, 0};
    const std::array<int, 8> row4{9, 0, 5, 0, 0, 0, 0, 0};
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(board(1, c), row1[c - 1]);
        EXPECT_EQ(board(2, c), 0);
        EXPECT_EQ(board(3, c), white);
        EXPECT_EQ(board(4, c), row4[c - 1]);
    }
    EXPECT_EQ(countPieces(board).black, 1 + 1);  // row 1 and row 5 of the start
    EXPECT_EQ(countPieces(board).white, 1 + 8 + 1);
    // The frame around the board stays empty, so no capture test can run off the board.
    for (int i = 0; i <= 9; ++i) {
        EXPECT_EQ(board(0, i), 0);
        EXPECT_EQ(board(9, i), 0);
        EXPECT_EQ(board(i, 0), 0);
        EXPECT_EQ(board(i, 9), 0);
    }
}

// A row text is UTF-8: each character is one column, however many bytes it takes, and a byte
// that belongs to no well-formed sequence is a column of its own.
struct CharacterCase {
    const char* name;
    std::string_view text;
    std::string_view cells;
};

void PrintTo(const CharacterCase& c, std::ostream* os) {
    *os << c.name;
}

class RowCharacters : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(RowCharacters, CountOneColumnEach) {
    const CharacterCase& c = GetParam();
    const Cells board = position({c.text});
    std::string cells;
    // Cell values are single digits, so adding '0' turns each back into its character.
    for (int column = 1; column <= 8; ++column)
        cells += static_cast<char>('0' + board(1, column));
    EXPECT_EQ(cells, c.cells);
}

// In CutSequence the two stray bytes are columns 1 and 2, the digit 1 is column 3, the whole
// character is column 4 and the 2 is column 5, hence 00102000. The literals are broken after an
// escape because a hex escape takes in all hex digits that follow it: \xBF12 would be read as one.
INSTANTIATE_TEST_SUITE_P(
    Texts, RowCharacters,
    ::testing::Values(
        CharacterCase{"Hiragana", "あ1111111", "01111111"},
        CharacterCase{"FullWidthDigit", "１1", "01000000"},
        CharacterCase{"TwoAndFourBytes",
                      "\xC3\xA9"
                      "2"
                      "\xF0\x9F\x98\x80"
                      "1",
                      "02010000"},
        CharacterCase{"SevenWideThenADigit", "あいうえおかき1", "00000001"},
        CharacterCase{"NinthCharacterIgnored", "ああああああああ1", "00000000"},
        // A sequence cut short: each of its bytes is a column, and the next character is whole.
        CharacterCase{"CutSequence",
                      "\xE3\x81"
                      "1"
                      "\xE3\x81\x82"
                      "2",
                      "00102000"},
        CharacterCase{"CutAtTheEnd", "1111111\xE3\x81", "11111110"},
        CharacterCase{"LoneContinuationBytes",
                      "\x80\xBF"
                      "12",
                      "00120000"},
        // Lead bytes that look like sequences but are not well formed stay single bytes.
        CharacterCase{"Overlong",
                      "\xC0\xAF"
                      "1",
                      "00100000"},
        CharacterCase{"Surrogate",
                      "\xED\xA0\x80"
                      "1",
                      "00010000"},
        CharacterCase{"BeyondUnicode",
                      "\xF4\x90\x80\x80"
                      "1",
                      "00001000"},
        CharacterCase{"NoLeadByte",
                      "\xF8\x88\x80\x80\x80"
                      "1",
                      "00000100"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Board, RowTextKeepsItsFirstEightCharacters) {
    // Seven wide characters and the 1 make eight, so the 2 falls away.
    RowText text("あいうえおかき12");
    EXPECT_EQ(text.view(), "あいうえおかき1");
    // The two bytes of the cut sequence use up two of the eight places, so 6 is the last digit
    // kept. The bytes themselves are stored as they came.
    text.assign(
        "\xE3\x81"
        "1234567");
    EXPECT_EQ(text.view(),
              "\xE3\x81"
              "123456");
    // Eight characters of three bytes each: 24 bytes have to fit.
    text.assign("１２３４５６７８９");
    EXPECT_EQ(text.view(), "１２３４５６７８");
}

TEST(Board, Squarepos) {
    struct Case {
        int index, column, row;
    };
    for (const Case c :
         {Case{0, 1, 1}, Case{7, 8, 1}, Case{56, 1, 8}, Case{63, 8, 8}, Case{19, 4, 3}}) {
        const Square s = squarePos(c.index);
        EXPECT_EQ(s.column, c.column) << c.index;
        EXPECT_EQ(s.row, c.row) << c.index;
        EXPECT_EQ(squareIndex(s.column, s.row), c.index);
    }
}

TEST(Board, CountIgnoresOtherValues) {
    const Cells board = position({"12345678", "9"});
    const Counts counts = countPieces(board);
    EXPECT_EQ(counts.black, 1);
    EXPECT_EQ(counts.white, 1);
    EXPECT_EQ(countPieces(position({})).black, 0);
}

TEST(Board, PerftFromTheStart) {
    const Cells board = startPosition();
    const std::array<std::uint64_t, 6> expected{4, 12, 56, 244, 1396, 8200};
    for (int depth = 1; depth <= 6; ++depth) {
        EXPECT_EQ(test::perft(board, black, depth), expected[depth - 1]) << "depth " << depth;
    }
}

}  // namespace
}  // namespace rumona
