// The moves of a match as they were announced, for the keys that say them again, and the pace
// of what is said while the two computers play each other: a listener cannot follow a move
// announced every half second, so by default every tenth move is said with the counts, and the
// result always.
#include <charconv>

#include "board/squarename.h"
#include "game/stage.h"
#include "game/texts.h"
#include "view/texts.h"

namespace rumona {

namespace {

struct Number {
    char bytes[8];
    std::size_t size;
    std::string_view text() const { return {bytes, size}; }
};

Number numberOf(int n) {
    Number d{};
    d.size =
        static_cast<std::size_t>(std::to_chars(d.bytes, d.bytes + sizeof d.bytes, n).ptr - d.bytes);
    return d;
}

// Moves said between two summaries of a match between the computers. A move takes at least the
// spectator's pause and one piece turned, some 0.64 s, so a summary comes every 6.4 s at most.
constexpr int summaryEvery = 10;

// The moves the history key says at once.
constexpr int historyPage = 10;

}  // namespace

bool Stage::quietSpectator() const {
    const Match& match = state.match;
    return !everyMove && match.blackPlayer != Human && match.whitePlayer != Human;
}

// Kept as it is heard: the counts the move leaves and the computer's lines that came with it.
void Stage::recordMove(int turned) {
    otherKey();
    if (playedCount >= static_cast<int>(played.size())) return;
    const Counts counts = countPieces(state.board);
    played[static_cast<std::size_t>(playedCount++)] = {
        static_cast<std::int8_t>(state.match.turnSide),
        static_cast<std::int8_t>(state.move.column),
        static_cast<std::int8_t>(state.move.row),
        static_cast<std::int8_t>(turned),
        static_cast<std::int8_t>(counts.black),
        static_cast<std::int8_t>(counts.white),
        remark};
}

// Move `number` (0 the first) as its announcement said it, without the turn that followed.
void Stage::sayPlayed(Speech& into, int number) const {
    const Played& p = played[static_cast<std::size_t>(number)];
    into.say(translate(p.side == black ? blackMoved : whiteMoved),
             squareName({p.column, p.row}).text(), numberOf(p.turned).text());
    into.say(translate(countSaid), numberOf(p.black).text(), numberOf(p.white).text());
}

// Every tenth move of a match between the computers: how many were made, and the counts.
void Stage::sayTenth() {
    if (playedCount == 0 || playedCount % summaryEvery != 0) return;
    const Played& p = played[static_cast<std::size_t>(playedCount - 1)];
    speech.say(translate(movesMadeSaid), numberOf(playedCount).text());
    speech.say(translate(countSaid), numberOf(p.black).text(), numberOf(p.white).text());
}

// The moves were said every tenth: the end gives the counts it judges, before the result.
void Stage::sayFinalCounts(Counts counts) {
    speech.clear();
    remark = {};
    speech.say(translate(countSaid), numberOf(counts.black).text(), numberOf(counts.white).text());
}

void Stage::otherKey() {
    historyBack = 0;
}

void Stage::askLastMove() {
    otherKey();
    if (playedCount == 0) {
        reply.say(translate(noMoveYet));
    } else {
        sayPlayed(reply, playedCount - 1);
        const Lines& lines = played[static_cast<std::size_t>(playedCount - 1)].remark;
        reply.say(translate(lines.message));
        reply.say(translate(lines.message2));
    }
    answer();
}

// Oldest first within each ten; after the ten that hold the first move, the newest ten again.
void Stage::askHistory() {
    if (playedCount == 0) {
        reply.say(translate(noMoveYet));
        answer();
        return;
    }
    if (historyBack * historyPage >= playedCount) historyBack = 0;
    const int last = playedCount - historyBack * historyPage;
    const int first = last > historyPage ? last - historyPage : 0;
    ++historyBack;
    char moves[historyPage * 24];
    std::size_t size = 0;
    for (int n = first; n < last; ++n) {
        const Played& p = played[static_cast<std::size_t>(n)];
        const std::string_view between[] = {translate(playedBetween)};
        if (n > first) size += fillInto(std::span<char>(moves).subspan(size), "%s", between);
        const SquareName name = squareName({p.column, p.row});
        const std::string_view square[] = {name.text()};
        size += fillInto(std::span<char>(moves).subspan(size),
                         translate(p.side == black ? blackPlayed : whitePlayed), square);
    }
    // A sentence, as a row of the board is said.
    reply.say(translate(rowSaid), std::string_view(moves, size));
    answer();
}

void Stage::toggleEveryMove() {
    otherKey();
    everyMove = !everyMove;
    reply.say(translate(everyMove ? everyMoveSaid : tenthMoveSaid));
    answer();
}

void Stage::sayEdge() {
    otherKey();
    reply.say(translate(edgeSaid));
    answer();
}

// During a human's turn, the legal squares; at any other step, none.
void Stage::tellPlayable() {
    const bool humanTurn = state.phase == Phase::HumanToMove;
    const Squares now = humanTurn ? legalMoves(state.board, state.match.turnSide) : 0;
    const Squares changed = now ^ toldPlayable;
    for (int i = 0; i < 64; ++i) {
        if (contains(changed, i)) view.setPlayable(i, contains(now, i));
    }
    toldPlayable = now;
}

}  // namespace rumona
