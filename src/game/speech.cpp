// What screen readers hear of play. A move, the counts after it and whose turn it is come as one
// announcement, handed over once the turn is; a press on a square that cannot be played is
// answered at once, with the squares that can. A player who cannot see the window asks for
// what a glance would tell: the status, the legal squares, the board.
#include <charconv>
#include <span>

#include "ai/texts.h"
#include "game/stage.h"
#include "game/texts.h"
#include "view/texts.h"

namespace rumona {

namespace {

// A square by the letter and digit on the board's edges, "d3".
struct SquareName {
    char bytes[2];
    std::string_view text() const { return {bytes, sizeof bytes}; }
};

SquareName nameof(int column, int row) {
    return {{static_cast<char>('a' + column - 1), static_cast<char>('0' + row)}};
}

// A number as the counts show it.
struct Digits {
    char bytes[8];
    std::size_t size;
    std::string_view text() const { return {bytes, size}; }
};

Digits digitsof(int n) {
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

SquareList listof(Squares squares) {
    SquareList list;
    for (int column = 1; column <= 8; ++column) {
        for (int row = 1; row <= 8; ++row) {
            if (!contains(squares, squareindex(column, row))) continue;
            if (list.size > 0) {
                list.bytes[list.size++] = ',';
                list.bytes[list.size++] = ' ';
            }
            const SquareName name = nameof(column, row);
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

Content contentof(int cell) {
    Content content{};
    if (cell >= empty && cell <= white) {
        content.word = translate(squarewords[static_cast<std::size_t>(cell)]);
    } else {
        content.unknown = fill(translate(unknownpiece), digitsof(cell).text());
    }
    return content;
}

// One row's runs, or several rows' when they are alike, written as the board key says them.
struct RunList {
    char bytes[512];
    std::size_t size = 0;
    std::string_view text() const { return {bytes, size}; }
    void add(Square from, Square to, int cell) {
        const Content content = contentof(cell);
        const SquareName first = nameof(from.column, from.row);
        const SquareName last = nameof(to.column, to.row);
        if (size > 0) put(", ");
        if (from.column == to.column && from.row == to.row) {
            put(first.text());
            put(" ");
            put(content.text());
            return;
        }
        const std::string_view values[] = {first.text(), last.text(), content.text()};
        size += fillinto(std::span<char>(bytes).subspan(size), translate(runsaid), values);
    }
    void put(std::string_view part) {
        const std::string_view values[] = {part};
        size += fillinto(std::span<char>(bytes).subspan(size), "%s", values);
    }
};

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
void Stage::saymove() {
    const Move& move = state.move;
    int turned = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int k = 1; k <= move.flips(dy, dx); ++k) {
                const int cell = state.board(static_cast<int>(move.row + k * dy),
                                             static_cast<int>(move.column + k * dx));
                if (cell == state.match.turnside) ++turned;
            }
        }
    }
    const Counts counts = countpieces(state.board);
    speech.say(translate(state.match.turnside == black ? blackmoved : whitemoved),
               nameof(move.column, move.row).text(), digitsof(turned).text());
    speech.say(translate(countsaid), digitsof(counts.black).text(), digitsof(counts.white).text());
}

// Whose turn first, as the player waits for it; the computer's chatter and its thinking after,
// where a key press may cut them off.
void Stage::sayturn() {
    const Match& match = state.match;
    speech.say(translate(match.turnside == black ? blacktomove : whitetomove));
    sayremark();
    const Player player = match.playerof(match.turnside);
    if (player == owner) speech.say(translate(ownerthinks));
    // In a mission run the robot plays with the dog's strategy.
    if (player == dog) speech.say(translate(state.mission.number != 0 ? robotthinks : dogthinks));
}

void Stage::sayremark() {
    speech.say(translate(remark.message));
    speech.say(translate(remark.message2));
    remark = {};
}

// The hints answer the eye; this answers the ear: the square, then where the side can play,
// column by column as the board's letters run.
void Stage::refuse(int index) {
    showhints();
    const Square pressed = squarepos(index);
    speech.say(translate(cannotplay), nameof(pressed.column, pressed.row).text());
    const SquareList legal = listof(legalmoves(state.board, state.match.turnside));
    if (legal.size > 0) speech.say(translate(legalsquaressaid), legal.text());
    speak();
}

void Stage::speak() {
    if (speech.empty()) return;
    view.announce(speech.text());
    speech.clear();
}

// As the window shows it: the turn label's side, the counts as last written (a move's flips
// change them only once the last piece has turned), the rival and the message lines.
void Stage::askstatus() {
    const Match& match = state.match;
    const bool editing = state.phase == Phase::editing;
    reply.say(translate(editing                   ? editingsaid
                        : match.turnside == black ? blacktomove
                                                  : whitetomove));
    reply.say(translate(countsaid), digitsof(showncounts.black).text(),
              digitsof(showncounts.white).text());
    if (!editing) {
        // In a mission run the robot plays with the dog's strategy.
        const auto nameofplayer = [&](Player player) {
            if (player == owner) return translate(ownername);
            return translate(state.mission.number != 0 ? robotname : dogname);
        };
        if (match.blackplayer == human && match.whiteplayer == human) {
            reply.say(translate(rivalhuman));
        } else if (match.blackplayer != human && match.whiteplayer != human) {
            reply.say(translate(spectatorsaid), nameofplayer(match.blackplayer),
                      nameofplayer(match.whiteplayer));
        } else {
            const int side = match.blackplayer != human ? black : white;
            reply.say(translate(rivalsaid), nameofplayer(match.playerof(side)),
                      translate(squarewords[static_cast<std::size_t>(side)]));
        }
    }
    reply.say(shownlines[0].text());
    reply.say(shownlines[1].text());
    answer();
}

// While a move is being made the board is half turned, and the side to move is the one the move
// hands the turn to: the answer is for the position the move leaves, naming that side.
void Stage::asklegalsquares() {
    int side = state.match.turnside;
    if (state.phase == Phase::editing) {
        reply.say(translate(nomatchsaid));
        answer();
        return;
    }
    Cells board = state.board;
    if (state.phase == Phase::placing || state.phase == Phase::turning) {
        // As the flip steps leave it: every captured piece of the other side turned, a piece
        // of no side in the line left as it is.
        const Move& move = state.move;
        board(move.row, move.column) = side;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                for (int k = 1; k <= move.flips(dy, dx); ++k) {
                    int& cell = board(static_cast<int>(move.row + k * dy),
                                      static_cast<int>(move.column + k * dx));
                    if (cell == opponent(side)) cell = side;
                }
            }
        }
        side = opponent(side);
    }
    const SquareList legal = listof(legalmoves(board, side));
    if (legal.size > 0) {
        reply.say(translate(side == black ? blackcanplay : whitecanplay), legal.text());
    } else {
        reply.say(translate(side == black ? blackcannotplay : whitecannotplay));
    }
    answer();
}

void Stage::askboard() {
    sayrows(1, 8);
    answer();
}

void Stage::askrow(int row) {
    if (row < 1 || row > 8) return;
    sayrows(row, row);
    answer();
}

// A sentence a row, of its runs of squares alike; rows that are one run each, and the same one,
// go together, from the first square of the first to the last of the last: "a1 から h3 空き".
void Stage::sayrows(int first, int last) {
    const Cells& board = state.board;
    for (int row = first; row <= last; ++row) {
        RunList runs;
        if (uniform(board, row)) {
            int end = row;
            while (end < last && uniform(board, static_cast<int>(end + 1)) &&
                   board(static_cast<int>(end + 1), 1) == board(row, 1))
                ++end;
            runs.add({1, row}, {8, end}, board(row, 1));
            row = end;
        } else {
            int start = 1;
            for (int column = 2; column <= 9; ++column) {
                if (column <= 8 && board(row, column) == board(row, start)) continue;
                runs.add({start, row}, {static_cast<int>(column - 1), row}, board(row, start));
                start = column;
            }
        }
        reply.say(translate(rowsaid), runs.text());
    }
}

void Stage::answer() {
    if (reply.empty()) return;
    view.announce(reply.text());
    reply.clear();
}

}  // namespace rumona
