// What screen readers hear of play. A move, the counts after it and whose turn it is come as one
// announcement, handed over once the turn is; a press on a square that cannot be played is
// answered at once, with the squares that can. A player who cannot see the window asks for
// what a glance would tell: the status, the legal squares, the board.
#include <charconv>
#include <span>

#include "ai/texts.h"
#include "board/squarename.h"
#include "game/stage.h"
#include "game/texts.h"
#include "view/texts.h"

namespace rumona {

namespace {

// A number as the counts show it.
struct Digits {
    char bytes[8];
    std::size_t size;
    std::string_view text() const { return {bytes, size}; }
};

Digits digitsOf(int n) {
    Digits d{};
    d.size =
        static_cast<std::size_t>(std::to_chars(d.bytes, d.bytes + sizeof d.bytes, n).ptr - d.bytes);
    return d;
}

// Squares as "c4, d3, e6, f5": column by column, as the board's letters run.
struct SquareList {
    char bytes[64 * 4];
    std::size_t size = 0;
    std::string_view text() const { return {bytes, size}; }
};

SquareList listOf(Squares squares) {
    SquareList list;
    for (int column = 1; column <= 8; ++column) {
        for (int row = 1; row <= 8; ++row) {
            if (!contains(squares, squareIndex(column, row))) continue;
            if (list.size > 0) {
                list.bytes[list.size++] = ',';
                list.bytes[list.size++] = ' ';
            }
            const SquareName name = squareName({column, row});
            list.bytes[list.size++] = name.bytes[0];
            list.bytes[list.size++] = name.bytes[1];
        }
    }
    return list;
}

// What a cell holds, in the words of the squares' names.
struct Content {
    FilledText unknown;
    std::string_view word;
    std::string_view text() const { return word.empty() ? unknown.text() : word; }
};

Content contentOf(int cell) {
    Content content{};
    if (cell >= empty && cell <= white) {
        content.word = translate(squareWords[static_cast<std::size_t>(cell)]);
    } else {
        content.unknown = fill(translate(unknownPiece), digitsOf(cell).text());
    }
    return content;
}

// One row's runs, or several rows' when they are alike, written as the board key says them.
struct RunList {
    char bytes[512];
    std::size_t size = 0;
    std::string_view text() const { return {bytes, size}; }
    void add(Square from, Square to, int cell) {
        const Content content = contentOf(cell);
        const SquareName first = squareName(from);
        const SquareName last = squareName(to);
        if (size > 0) put(", ");
        if (from.column == to.column && from.row == to.row) {
            put(first.text());
            put(" ");
            put(content.text());
            return;
        }
        const std::string_view values[] = {first.text(), last.text(), content.text()};
        size += fillInto(std::span<char>(bytes).subspan(size), translate(runSaid), values);
    }
    void put(std::string_view part) {
        const std::string_view values[] = {part};
        size += fillInto(std::span<char>(bytes).subspan(size), "%s", values);
    }
};

// In a mission run the robot plays with the dog's strategy.
std::string_view nameOf(Player player, bool mission) {
    if (player == Owner) return translate(ownerName);
    return translate(mission ? robotName : dogName);
}

bool uniform(const Cells& board, int row) {
    for (int column = 2; column <= 8; ++column) {
        if (board(row, column) != board(row, 1)) return false;
    }
    return true;
}

}  // namespace

// Said when the last piece has turned, so the counts are those the window shows with it. A
// captured line may run through a board file's piece of no side, which stays as it is: only the
// pieces now in the mover's colour were turned.
void Stage::sayMove() {
    const Move& move = state.move;
    int turned = 0;
    walkLines(move.flips, move.column, move.row, [&](LinePiece p) {
        if (state.board(p.at.row, p.at.column) == state.match.turnSide) ++turned;
        return false;
    });
    recordMove(turned);
    if (quietSpectator()) {
        sayTenth();
        return;
    }
    sayPlayed(speech, playedCount - 1);
}

// Whose turn first, as the player waits for it; the computer's chatter and its thinking after,
// where a key press may cut them off.
void Stage::sayTurn() {
    const Match& match = state.match;
    speech.say(translate(match.turnSide == black ? blackToMove : whiteToMove));
    sayRemark();
    const Player player = match.playerOf(match.turnSide);
    if (player == Owner) speech.say(translate(ownerThinks));
    // In a mission run the robot plays with the dog's strategy.
    if (player == Dog) speech.say(translate(state.mission.number != 0 ? robotThinks : dogThinks));
}

void Stage::sayRemark() {
    speech.say(translate(remark.message));
    speech.say(translate(remark.message2));
    remark = {};
}

// The hints answer the eye; this answers the ear: the square, then where the side can play,
// column by column as the board's letters run.
void Stage::refuse(int index) {
    showHints();
    const Square pressed = squarePos(index);
    speech.say(translate(cannotPlay), squareName(pressed).text());
    const SquareList legal = listOf(legalMoves(state.board, state.match.turnSide));
    if (legal.size > 0) speech.say(translate(legalSquaresSaid), legal.text());
    speak();
}

void Stage::speak() {
    if (speech.empty()) return;
    view.announce(speech.text());
    speech.clear();
}

// As the window shows it: the turn label's side, the counts as last written (a move's flips
// change them only once the last piece has turned), the rival and the message lines.
void Stage::askStatus() {
    otherKey();
    const Match& match = state.match;
    const bool editing = state.phase == Phase::Editing;
    reply.say(translate(editing                   ? editingSaid
                        : match.turnSide == black ? blackToMove
                                                  : whiteToMove));
    reply.say(translate(countSaid), digitsOf(shownCounts.black).text(),
              digitsOf(shownCounts.white).text());
    if (!editing) {
        const auto nameOfPlayer = [&](Player player) {
            return nameOf(player, state.mission.number != 0);
        };
        if (match.blackPlayer == Human && match.whitePlayer == Human) {
            reply.say(translate(rivalHuman));
        } else if (match.blackPlayer != Human && match.whitePlayer != Human) {
            reply.say(translate(spectatorSaid), nameOfPlayer(match.blackPlayer),
                      nameOfPlayer(match.whitePlayer));
        } else {
            const int side = match.blackPlayer != Human ? black : white;
            reply.say(translate(rivalSaid), nameOfPlayer(match.playerOf(side)),
                      translate(squareWords[static_cast<std::size_t>(side)]));
        }
    }
    for (std::size_t line = 0; line < shownLines.size(); ++line) {
        if (!(verdictLines[line] && verdictStale)) reply.say(shownLines[line].text());
    }
    answer();
}

// While a move is being made the board is half turned, and the side to move is the one the move
// hands the turn to: the answer is for the position the move leaves, naming that side.
void Stage::askLegalSquares() {
    otherKey();
    int side = state.match.turnSide;
    if (state.phase == Phase::Editing) {
        reply.say(translate(noMatchSaid));
        answer();
        return;
    }
    Cells board = state.board;
    if (state.phase == Phase::Placing || state.phase == Phase::Turning) {
        // As the flip steps leave it.
        makeMove(board, state.move.flips, state.move.column, state.move.row, side);
        side = opponent(side);
    }
    const SquareList legal = listOf(legalMoves(board, side));
    if (legal.size > 0) {
        reply.say(translate(side == black ? blackCanPlay : whiteCanPlay), legal.text());
    } else {
        reply.say(translate(side == black ? blackCannotPlay : whiteCannotPlay));
    }
    answer();
}

void Stage::askBoard() {
    otherKey();
    sayRows(1, 8);
    answer();
}

void Stage::askRow(int row) {
    otherKey();
    if (row < 1 || row > 8) return;
    sayRows(row, row);
    answer();
}

// A sentence a row, of its runs of squares alike; rows that are one run each, and the same one,
// go together, from the first square of the first to the last of the last: "a1 から h3 空き".
void Stage::sayRows(int first, int last) {
    const Cells& board = state.board;
    for (int row = first; row <= last; ++row) {
        RunList runs;
        if (uniform(board, row)) {
            int end = row;
            while (end < last && uniform(board, end + 1) && board(end + 1, 1) == board(row, 1))
                ++end;
            runs.add({1, row}, {8, end}, board(row, 1));
            row = end;
        } else {
            int start = 1;
            for (int column = 2; column <= 9; ++column) {
                if (column <= 8 && board(row, column) == board(row, start)) continue;
                runs.add({start, row}, {column - 1, row}, board(row, start));
                start = column;
            }
        }
        reply.say(translate(rowSaid), runs.text());
    }
}

void Stage::askColumn(int column) {
    otherKey();
    if (column < 1 || column > 8) return;
    sayColumn(column);
    answer();
}

// Read down from row 1, in runs of squares alike, as a row is read across.
void Stage::sayColumn(int column) {
    const Cells& board = state.board;
    RunList runs;
    int start = 1;
    for (int row = 2; row <= 9; ++row) {
        if (row <= 8 && board(row, column) == board(start, column)) continue;
        runs.add({column, start}, {column, row - 1}, board(start, column));
        start = row;
    }
    reply.say(translate(rowSaid), runs.text());
}

// What a match between the two computers opens with while its moves are said every tenth.
void Stage::sayWatching() {
    const Match& match = state.match;
    speech.say(translate(spectatorSaid), nameOf(match.blackPlayer, false),
               nameOf(match.whitePlayer, false));
}

void Stage::answer() {
    if (reply.empty()) return;
    view.announce(reply.text());
    reply.clear();
}

}  // namespace rumona
