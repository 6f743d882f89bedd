#include "ai/choice.h"

#include "ai/analysis.h"
#include "ai/squares.h"

namespace rumona {

namespace {

// The first square, in the given direction, that the test accepts.
template <typename Accepts>
int scan(bool ascending, Accepts&& accepts) {
    for (int k = 0; k < 64; ++k) {
        const int i = ascending ? k : 63 - k;
        if (accepts(i)) return i;
    }
    return noSquare;
}

// The smallest key over the accepted squares, with 64 standing for none. A row of scans for
// key 0, 1, 2, ... stops at exactly this key, so it stands in for the scans that find nothing.
template <typename Accepts, typename Key>
int leastKey(Accepts&& accepts, Key&& key) {
    int least = 64;
    for (int i = 0; i < 64; ++i) {
        if (accepts(i) && key(i) < least) least = key(i);
    }
    return least;
}

// Each clock-directed scan reads the clock afresh: from 5 seconds on it runs up from square 0,
// below 5 down from square 63.
bool ascendingNow(Clock& clock) {
    return clock.secondsDigit() >= 5;
}

int freeCorner(Squares legal) {
    for (const CornerZone& zone : cornerZones) {
        if (contains(legal, zone.corner)) return zone.corner;
    }
    return noSquare;
}

}  // namespace

Choice ownerChoice(const Cells& board, int side, Clock& clock) {
    const Squares legal = legalMoves(board, side);
    if (const int corner = freeCorner(legal); corner != noSquare) return {corner, 0};
    const Ratings ratings = rate(board, side, legal);
    for (int d = 0; d <= 4; ++d) {
        const auto atLevel = [&](int i) {
            return contains(legal, i) && ratings.cornersGiven[i] == d;
        };
        int found =
            scan(ascendingNow(clock), [&](int i) { return atLevel(i) && zoneCorner(i) < 0; });
        if (found == noSquare) {
            found = scan(ascendingNow(clock), [&](int i) { return atLevel(i) && xCorner(i) < 0; });
        }
        if (found == noSquare) found = scan(true, atLevel);
        if (found != noSquare) return {found, d};
    }
    return {noSquare, noChoiceCorners};
}

Choice dogChoice(const Cells& board, int side, Clock& clock) {
    const Squares legal = legalMoves(board, side);
    if (const int corner = freeCorner(legal); corner != noSquare) return {corner, 0};
    const Ratings ratings = rate(board, side, legal);
    const auto safe = [&](int i) { return contains(legal, i) && ratings.cornersGiven[i] == 0; };
    const auto replies = [&](int i) { return ratings.replies[i]; };
    const auto emptyCorner = [&](int corner) {
        if (corner < 0) return false;
        const Square s = squarePos(corner);
        return board(s.row, s.column) == empty;
    };

    // A safe move that leaves the opponent no reply at all, wherever it is.
    if (const int found = scan(true, [&](int i) { return safe(i) && replies(i) == 0; });
        found != noSquare) {
        return {found, 0};
    }

    // The fewest replies, away from the squares next to empty corners. The clock is read before
    // each scan of m = 0, 1, ..., so the scan that finds the move runs in the direction of the
    // (m + 1)-th reading; when no m finds one, all 64 scans read it.
    const auto awayFromZones = [&](int i) { return safe(i) && !emptyCorner(zoneCorner(i)); };
    const int fewest = leastKey(awayFromZones, replies);
    bool ascending = false;
    for (int m = 0; m <= (fewest < 64 ? fewest : 63); ++m)
        ascending = ascendingNow(clock);
    if (fewest < 64) {
        return {scan(ascending, [&](int i) { return awayFromZones(i) && replies(i) == fewest; }),
                0};
    }

    // The fewest replies, away from the diagonal neighbours of empty corners only.
    const auto awayFromX = [&](int i) { return safe(i) && !emptyCorner(xCorner(i)); };
    if (const int least = leastKey(awayFromX, replies); least < 64) {
        return {scan(true, [&](int i) { return awayFromX(i) && replies(i) == least; }), 0};
    }

    // No safe move: the fewest corners given away, then the fewest replies, then the lowest
    // square.
    for (int d = 0; d <= 4; ++d) {
        const auto atLevel = [&](int i) {
            return contains(legal, i) && ratings.cornersGiven[i] == d;
        };
        if (const int least = leastKey(atLevel, replies); least < 64) {
            return {scan(true, [&](int i) { return atLevel(i) && replies(i) == least; }), d};
        }
    }
    return {noSquare, noChoiceCorners};
}

}  // namespace rumona
