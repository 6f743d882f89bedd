// A started game behind the fake view: the window as a user first sees it, with the timer
// invariants checked after every event.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "support/fakeview.h"

namespace rumona::test {

using Rows = std::array<std::string_view, 8>;

inline int16_t sq(char column, int row) {
    return squareindex(static_cast<int16_t>(column - 'a' + 1), static_cast<int16_t>(row));
}

// The board as eight row texts, for comparing positions.
inline std::array<std::string, 8> rowsof(const Cells& board) {
    std::array<std::string, 8> rows;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c)
            rows[r - 1] += static_cast<char>('0' + board(r, c));
    }
    return rows;
}

inline std::array<std::string, 8> rowsof(const Rows& rows) {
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
        view.aftertick = [this] { checkinvariants(); };
        stage.startup();
    }
    Game(const Game&) = delete;

    void checkinvariants() const {
        if (!checking) return;
        EXPECT_LE(view.enabledtimers(), 1) << "more than one timer enabled at " << view.now;
        if (stage.turnside == 0) {
            EXPECT_EQ(view.enabledtimers(), 0) << "a timer enabled in edit mode at " << view.now;
        }
    }

    void set(const Rows& rows) { stage.setposition(rows); }
    void click(int16_t square) {
        stage.squareclicked(square);
        checkinvariants();
    }
    void click(char column, int row) { click(sq(column, row)); }
    void command(Command item, int16_t index = 0) {
        stage.command(item, index);
        checkinvariants();
    }
    // Clicks a square and lets the move play out to the controller's hand-off.
    void play(char column, int row) {
        click(column, row);
        settle();
    }
    // Runs ticks until the game waits for a human or has returned to edit mode.
    void settle() { ASSERT_TRUE(view.rununtilidle()); }

    std::string_view message() const { return view.text(Text::message); }
    std::string_view message2() const { return view.text(Text::message2); }
    std::string_view turn() const { return view.text(Text::turn); }
    int16_t cell(char column, int row) const {
        return stage.board(static_cast<int16_t>(row), static_cast<int16_t>(column - 'a' + 1));
    }
};

}  // namespace rumona::test
