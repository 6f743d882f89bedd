// Positions taken from real games: every position on which a computer chose a move in the
// spectator matches, both pairings, under every clock digit.
#pragma once

#include <vector>

#include "support/fakeview.h"

namespace rumona::bench {

struct Position {
    Cells board;
    int side = 0;
    int ply = 0;    // computer ticks before this one in its match
    int moves = 0;  // legal moves of the side to move
};

inline int legalCount(const Cells& board, int side) {
    int count = 0;
    for (int i = 0; i < 64; ++i) {
        const Square s = squarePos(i);
        if (isLegal(board, s.column, s.row, side)) ++count;
    }
    return count;
}

// The positions of one spectator match, recorded just before each computer tick.
inline std::vector<Position> spectatorPositions(Command item, int digit) {
    test::FakeView view;
    test::FakeClock clock;
    clock.digit = digit;
    Stage stage(view, clock);
    view.stage = &stage;
    stage.startup();
    stage.command(item);
    std::vector<Position> positions;
    while (view.scheduled) {
        if (view.computerDue()) {
            const State& now = stage.snapshot();
            positions.push_back({now.board, now.match.turnSide, static_cast<int>(positions.size()),
                                 legalCount(now.board, now.match.turnSide)});
        }
        view.step();
    }
    return positions;
}

inline std::vector<Position> allSpectatorPositions() {
    std::vector<Position> all;
    for (const Command item : {Command::DogVsOwner, Command::OwnerVsDog}) {
        for (int digit = 0; digit <= 9; ++digit) {
            const std::vector<Position> match = spectatorPositions(item, digit);
            all.insert(all.end(), match.begin(), match.end());
        }
    }
    return all;
}

}  // namespace rumona::bench
