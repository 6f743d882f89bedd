// A started game behind the fake view: the window as a user first sees it, with the schedule
// held to the phase after every event.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "game/menus.h"
#include "support/fakeview.h"

namespace rumona::test {

inline int sq(char column, int row) {
    return squareIndex(column - 'a' + 1, row);
}

// The board as eight row texts, for comparing positions.
inline std::array<std::string, 8> rowsOf(const Cells& board) {
    std::array<std::string, 8> rows;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c)
            rows[r - 1] += static_cast<char>('0' + board(r, c));
    }
    return rows;
}

inline std::array<std::string, 8> rowsOf(const Rows& rows) {
    std::array<std::string, 8> out;
    for (int r = 0; r < 8; ++r)
        out[r] = std::string(rows[r]);
    return out;
}

struct Game {
    FakeView view;
    FakeClock clock;
    Stage stage{view, clock};
    bool checking = true;

    Game() {
        view.stage = &stage;
        view.afterTick = [this] { checkInvariants(); };
        stage.startup();
    }
    Game(const Game&) = delete;

    void checkInvariants() const {
        if (!checking) return;
        // A step is scheduled exactly where the phase waits for one.
        const Phase phase = state().phase;
        const bool waits = phase == Phase::Editing || phase == Phase::HumanToMove;
        EXPECT_EQ(view.scheduled, !waits) << "phase " << name(phase) << " at " << view.now;
        // After every event the window shows the menus as the state has them.
        EXPECT_EQ(view.menus, menuState(state())) << "phase " << name(phase) << " at " << view.now;
    }

    void set(const Rows& rows) { stage.setPosition(rows); }
    const State& state() const { return stage.snapshot(); }
    const Cells& board() const { return stage.snapshot().board; }
    int turnSide() const { return stage.snapshot().match.turnSide; }
    int mission() const { return stage.snapshot().mission.number; }
    void click(int square) {
        stage.squareClicked(square);
        checkInvariants();
    }
    void click(char column, int row) { click(sq(column, row)); }
    void command(Command item, int index = 0) {
        stage.command(item, index);
        checkInvariants();
    }
    // Clicks a square and lets the move play out to the controller's hand-off.
    void play(char column, int row) {
        click(column, row);
        settle();
    }
    // Starts a mission run unless one is under way, and wins the missions before n on the way: each
    // on a board all black, where neither side can move and black holds every square, which meets
    // every goal. Mission n then stands as the run sets it up, black to move.
    void reachMission(int n) {
        if (mission() == 0) command(Command::Missions);
        static constexpr Rows allBlack{"11111111", "11111111", "11111111", "11111111",
                                       "11111111", "11111111", "11111111", "11111111"};
        while (mission() != 0 && mission() < n) {
            const int won = mission();
            set(allBlack);
            while (mission() == won && view.step()) {
            }
        }
        ASSERT_EQ(mission(), n);
    }
    // A won mission ends on a pass, which stays pending into the next one until black's first
    // move. Black and the robot make a move each, so that the mission stands with no pass
    // pending, black to move and the controller about to run, as at the start of a run.
    void playExchange() {
        if (!state().match.passed) return;
        ASSERT_TRUE(view.step());  // black has a move on every mission board
        const Squares legal = legalMoves(board(), black);
        int move = 0;
        while (move < 64 && !contains(legal, move))
            ++move;
        ASSERT_LT(move, 64);
        click(move);
        while (!(turnSide() == black && view.controllerDue() && !state().match.passed)) {
            ASSERT_TRUE(view.step());
        }
    }
    // Runs ticks until the game waits for a human or has returned to edit mode.
    void settle() { ASSERT_TRUE(view.runUntilIdle()); }

    std::string_view message() const { return view.text(Text::Message); }
    std::string_view message2() const { return view.text(Text::Message2); }
    std::string_view turn() const { return view.text(Text::Turn); }
    int cell(char column, int row) const { return board()(row, column - 'a' + 1); }
};

}  // namespace rumona::test
