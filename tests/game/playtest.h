// Helpers shared by the play-control tests: what a user can see of the window, compared as a
// whole, and the moves the rules allow.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "game/texts.h"
#include "support/game.h"

namespace rumona::test {

// The standard start position, rows 1..8.
inline const Rows startrows{"00000000", "00000000", "00000000", "00021000",
                            "00012000", "00000000", "00000000", "00000000"};

// Black has no move at all; white has exactly one, c1, after which black has no piece left.
inline const Rows blackstuck{"21000000", "", "", "", "", "", "", ""};

inline constexpr Rgb blackbg{0, 0, 0}, blackfg{255, 255, 255};
inline constexpr Rgb whitebg{255, 255, 255}, whitefg{0, 0, 0};
inline constexpr Rgb editbg{192, 192, 192}, editfg{0, 0, 128};

inline bool ismatchcommand(Command item) {
    return static_cast<int>(item) <= static_cast<int>(Command::ownervsdog);
}

// A user reaches a command only through its menu, so a test may only choose what is enabled.
inline void choose(Game& game, Command item) {
    if (ismatchcommand(item)) {
        ASSERT_TRUE(game.view.menu(Menu::matches)) << "the match menu is disabled";
    } else if (item == Command::stopmatch) {
        ASSERT_TRUE(game.view.menu(Menu::stopmatch)) << "the stop command is disabled";
    }
    game.command(item);
}

inline std::vector<int> legalsquares(const Cells& board, int side) {
    std::vector<int> squares;
    for (int i = 0; i < 64; ++i) {
        const Square s = squarepos(i);
        if (islegal(board, s.column, s.row, side)) squares.push_back(i);
    }
    return squares;
}

inline std::vector<int> shownhints(const FakeView& view) {
    std::vector<int> squares;
    for (int i = 0; i < 64; ++i) {
        if (view.hints[i]) squares.push_back(i);
    }
    return squares;
}

// Every square shows the picture of the cell it stands for.
inline ::testing::AssertionResult picturesmatchboard(const Game& game) {
    std::string wrong;
    for (int i = 0; i < 64; ++i) {
        const Square s = squarepos(i);
        const int cell = game.board()(s.row, s.column);
        if (game.view.pictures[i] != cell) {
            wrong += " " + std::to_string(i) + ":" + std::to_string(game.view.pictures[i]) + "≠" +
                     std::to_string(cell);
        }
    }
    if (wrong.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "square:picture≠cell" << wrong;
}

inline void expectlook(const Game& game, int side) {
    if (side == black) {
        EXPECT_EQ(game.turn(), "黒");
        EXPECT_EQ(game.view.turnbackground, blackbg);
        EXPECT_EQ(game.view.turntext, blackfg);
    } else if (side == white) {
        EXPECT_EQ(game.turn(), "白");
        EXPECT_EQ(game.view.turnbackground, whitebg);
        EXPECT_EQ(game.view.turntext, whitefg);
    } else {
        EXPECT_EQ(game.turn(), "EDIT");
        EXPECT_EQ(game.view.turnbackground, editbg);
        EXPECT_EQ(game.view.turntext, editfg);
    }
}

// The window as it stands between matches, whichever way the last match ended.
inline void expecteditmode(const Game& game) {
    const FakeView& v = game.view;
    EXPECT_EQ(game.state().phase, Phase::editing);
    for (const Menu m : {Menu::matches, Menu::resetboard, Menu::save, Menu::load, Menu::designs}) {
        EXPECT_TRUE(v.menu(m)) << "menu " << static_cast<int>(m);
    }
    EXPECT_FALSE(v.menu(Menu::stopmatch));
    expectlook(game, 0);
    EXPECT_EQ(v.portrait, 0);
    EXPECT_TRUE(v.allpointers(Pointer::crosshair));
    EXPECT_EQ(v.hintsshown(), 0);
    EXPECT_EQ(v.stepsdue(), 0);
    EXPECT_EQ(game.state().phase, Phase::editing);
    EXPECT_EQ(game.state().match.passed, false);
    EXPECT_EQ(game.message2(), edithint);
}

// Everything a click could change, for showing that a click changed nothing at all.
struct Seen {
    std::array<int, 64> pictures;
    std::array<bool, 64> hints;
    std::array<Pointer, 64> pointers;
    std::array<std::string, textcount> texts;
    std::array<bool, menucount> menus;
    std::tuple<bool, int, std::int64_t> schedule;  // scheduled, its delay, when due
    Rgb turnbackground, turntext;
    int portrait;
    Cells board;
    std::array<int, 6> state;  // phase, turn side, pass, move square, mission

    static Seen of(const Game& game) {
        const FakeView& v = game.view;
        const State& s = game.state();
        Seen seen{v.pictures,
                  v.hints,
                  v.pointers,
                  {},
                  v.menus,
                  {},
                  v.turnbackground,
                  v.turntext,
                  v.portrait,
                  s.board,
                  {static_cast<int>(s.phase), s.match.turnside, static_cast<int>(s.match.passed),
                   s.move.column, s.move.row, s.mission.number}};
        for (int t = 0; t < textcount; ++t)
            seen.texts[t] = v.text(static_cast<Text>(t));
        seen.schedule = {v.scheduled, v.delay, v.scheduled ? v.due : 0};
        return seen;
    }
    friend bool operator==(const Seen&, const Seen&) = default;
};

// Names the parts that differ, so a failure says what the click changed.
inline std::string differences(const Seen& a, const Seen& b) {
    std::string out;
    if (a.pictures != b.pictures) out += " pictures";
    if (a.hints != b.hints) out += " hints";
    if (a.pointers != b.pointers) out += " pointers";
    if (a.texts != b.texts) out += " texts";
    if (a.menus != b.menus) out += " menus";
    if (a.schedule != b.schedule) out += " schedule";
    if (!(a.turnbackground == b.turnbackground) || !(a.turntext == b.turntext)) out += " look";
    if (a.portrait != b.portrait) out += " portrait";
    if (!(a.board == b.board)) out += " board";
    if (a.state != b.state) out += " state";
    return out;
}

}  // namespace rumona::test
