#include "ai/choice.h"

#include "ai/analysis.h"
#include "ai/squares.h"

namespace rumona {

namespace {

// The first square, in the given direction, that the test accepts.
template <typename Accepts>
int scan(bool ascending, Accepts&& accepts) {
    for (int k = 0; k < 64; ++k) {
        const int i = ascending ? k : static_cast<int>(63 - k);
        if (accepts(i)) return i;
    }
    return nosquare;
}

// The smallest key over the accepted squares, with 64 standing for none. A row of scans for
// key 0, 1, 2, ... stops at exactly this key, so it stands in for the scans that find nothing.
template <typename Accepts, typename Key>
int leastkey(Accepts&& accepts, Key&& key) {
    int least = 64;
    for (int i = 0; i < 64; ++i) {
        if (accepts(i) && key(i) < least) least = key(i);
    }
    return least;
}

// Each clock-directed scan reads the clock afresh: from 5 seconds on it runs up from square 0,
// below 5 down from square 63.
bool ascendingnow(Clock& clock) {
    return clock.secondsdigit() >= 5;
}

int freecorner(Squares legal) {
    for (const int corner : corners) {
        if (contains(legal, corner)) return corner;
    }
    return nosquare;
}

}  // namespace

Choice ownerchoice(const Cells& board, int side, Clock& clock) {
    const Squares legal = legalmoves(board, side);
    if (const int corner = freecorner(legal); corner != nosquare) return {corner, 0};
    const Ratings ratings = rate(board, side, legal);
    for (int d = 0; d <= 4; ++d) {
        const auto atlevel = [&](int i) {
            return contains(legal, i) && ratings.cornersgiven[i] == d;
        };
        int found =
            scan(ascendingnow(clock), [&](int i) { return atlevel(i) && zonecorner(i) < 0; });
        if (found == nosquare) {
            found = scan(ascendingnow(clock), [&](int i) { return atlevel(i) && xcorner(i) < 0; });
        }
        if (found == nosquare) found = scan(true, atlevel);
        if (found != nosquare) return {found, d};
    }
    return {nosquare, nochoicecorners};
}

Choice dogchoice(const Cells& board, int side, Clock& clock) {
    const Squares legal = legalmoves(board, side);
    if (const int corner = freecorner(legal); corner != nosquare) return {corner, 0};
    const Ratings ratings = rate(board, side, legal);
    const auto safe = [&](int i) { return contains(legal, i) && ratings.cornersgiven[i] == 0; };
    const auto replies = [&](int i) { return ratings.replies[i]; };
    const auto emptycorner = [&](int corner) {
        if (corner < 0) return false;
        const Square s = squarepos(corner);
        return board(s.row, s.column) == empty;
    };

    // A safe move that leaves the opponent no reply at all, wherever it is.
    if (const int found = scan(true, [&](int i) { return safe(i) && replies(i) == 0; });
        found != nosquare) {
        return {found, 0};
    }

    // The fewest replies, away from the squares next to empty corners. The clock is read before
    // each scan of m = 0, 1, ..., so the scan that finds the move runs in the direction of the
    // (m + 1)-th reading; when no m finds one, all 64 scans read it.
    const auto awayfromzones = [&](int i) { return safe(i) && !emptycorner(zonecorner(i)); };
    const int fewest = leastkey(awayfromzones, replies);
    bool ascending = false;
    for (int m = 0; m <= (fewest < 64 ? fewest : 63); ++m)
        ascending = ascendingnow(clock);
    if (fewest < 64) {
        return {scan(ascending, [&](int i) { return awayfromzones(i) && replies(i) == fewest; }),
                0};
    }

    // The fewest replies, away from the diagonal neighbours of empty corners only.
    const auto awayfromx = [&](int i) { return safe(i) && !emptycorner(xcorner(i)); };
    if (const int least = leastkey(awayfromx, replies); least < 64) {
        return {scan(true, [&](int i) { return awayfromx(i) && replies(i) == least; }), 0};
    }

    // No safe move: the fewest corners given away, then the fewest replies, then the lowest
    // square.
    for (int d = 0; d <= 4; ++d) {
        const auto atlevel = [&](int i) {
            return contains(legal, i) && ratings.cornersgiven[i] == d;
        };
        if (const int least = leastkey(atlevel, replies); least < 64) {
            return {scan(true, [&](int i) { return atlevel(i) && replies(i) == least; }), d};
        }
    }
    return {nosquare, nochoicecorners};
}

}  // namespace rumona
