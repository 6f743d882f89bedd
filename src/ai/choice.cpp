// The computer's turn: find the legal moves, choose one by the player's strategy, comment, and
// hand the move to the animation.
#include "ai/squares.h"
#include "stage.h"

namespace rumona {

namespace {

// The first square, in the given direction, that the test accepts.
template <typename Accepts>
int16_t scan(bool ascending, Accepts&& accepts) {
    for (int16_t k = 0; k < 64; ++k) {
        const int16_t i = ascending ? k : static_cast<int16_t>(63 - k);
        if (accepts(i)) return i;
    }
    return nosquare;
}

// The smallest key over the accepted squares, with 64 standing for none. A row of scans for
// key 0, 1, 2, ... stops at exactly this key, so it stands in for the scans that find nothing.
template <typename Accepts, typename Key>
int16_t leastkey(Accepts&& accepts, Key&& key) {
    int16_t least = 64;
    for (int16_t i = 0; i < 64; ++i) {
        if (accepts(i) && key(i) < least) least = key(i);
    }
    return least;
}

// Reads `clockcoin`, the units digit of the seconds of the time of day: a scan that follows it
// runs ascending from 5 on and descending below.
bool clockcoinascending(Clock& clock) {
    return clock.secondsdigit() >= 5;
}

int16_t cornerwanted(const std::array<int16_t, 64>& canplace) {
    for (const int16_t corner : corners) {
        if (canplace[corner] == 1) return corner;
    }
    return nosquare;
}

}  // namespace

void Stage::computermove() {
    for (int16_t i = 0; i < 64; ++i) {
        const Square s = squarepos(i);
        canplace[i] = islegal(s.column, s.row, turnside) ? 1 : 0;
    }
    clearflips();

    const int16_t player = playerof(turnside);
    Choice choice{nosquare, 0};
    if (player == owner) {
        view.showportrait(ownerslot);
        choice = ownermove();
    } else if (player == dog) {
        if (missionno == 0) view.showportrait(dogslot);
        choice = dogmove();
    }
    if (player == owner || player == dog) comment(player, choice);

    if (choice.cpusquare != nosquare) {
        const Square s = squarepos(choice.cpusquare);
        movecol = s.column;
        moverow = s.row;
        trymove(s.column, s.row, turnside);
        view.enabletimer(Timer::flip, true);
    } else {
        view.enabletimer(Timer::turn, true);
    }
    view.enabletimer(Timer::computer, false);
}

Choice Stage::ownermove() {
    if (const int16_t corner = cornerwanted(canplace); corner != nosquare) return {corner, 0};
    rankcorners();
    for (int16_t d = 0; d <= 4; ++d) {
        const auto atlevel = [&](int16_t i) { return canplace[i] == 1 && cornerrisk[i] == d; };
        int16_t found = scan(clockcoinascending(clock),
                             [&](int16_t i) { return atlevel(i) && zonecorner(i) < 0; });
        if (found == nosquare) {
            found = scan(clockcoinascending(clock),
                         [&](int16_t i) { return atlevel(i) && xcorner(i) < 0; });
        }
        if (found == nosquare) found = scan(true, atlevel);
        if (found != nosquare) return {found, d};
    }
    return {nosquare, 5};
}

Choice Stage::dogmove() {
    if (const int16_t corner = cornerwanted(canplace); corner != nosquare) return {corner, 0};
    rankcorners();
    rankreplies();
    const auto safe = [&](int16_t i) { return canplace[i] == 1 && cornerrisk[i] == 0; };
    const auto replies = [&](int16_t i) { return replycount[i]; };
    const auto emptycorner = [&](int16_t corner) {
        if (corner < 0) return false;
        const Square s = squarepos(corner);
        return board(s.row, s.column) == empty;
    };

    // D3: a move that leaves the opponent nothing, wherever it is.
    if (const int16_t found = scan(true, [&](int16_t i) { return safe(i) && replycount[i] == 0; });
        found != nosquare) {
        return {found, 0};
    }

    // D4: fewest replies, away from the zones of empty corners. The clock is read before each
    // scan of m = 0, 1, ..., so the scan that finds the move runs in the direction of the
    // (m + 1)-th reading; when no m finds one, all 64 scans read it.
    const auto awayfromzones = [&](int16_t i) { return safe(i) && !emptycorner(zonecorner(i)); };
    const int16_t m4 = leastkey(awayfromzones, replies);
    bool ascending = false;
    for (int16_t m = 0; m <= (m4 < 64 ? m4 : 63); ++m)
        ascending = clockcoinascending(clock);
    if (m4 < 64) {
        return {scan(ascending, [&](int16_t i) { return awayfromzones(i) && replycount[i] == m4; }),
                0};
    }

    // D5: fewest replies, away from the X-squares of empty corners.
    const auto awayfromx = [&](int16_t i) { return safe(i) && !emptycorner(xcorner(i)); };
    if (const int16_t m5 = leastkey(awayfromx, replies); m5 < 64) {
        return {scan(true, [&](int16_t i) { return awayfromx(i) && replycount[i] == m5; }), 0};
    }

    // D6: the lowest corner risk, then the fewest replies, then the lowest index.
    for (int16_t d = 0; d <= 4; ++d) {
        const auto atlevel = [&](int16_t i) { return canplace[i] == 1 && cornerrisk[i] == d; };
        if (const int16_t m6 = leastkey(atlevel, replies); m6 < 64) {
            return {scan(true, [&](int16_t i) { return atlevel(i) && replycount[i] == m6; }), d};
        }
    }
    return {nosquare, 5};
}

}  // namespace rumona
