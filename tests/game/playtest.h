// Helpers shared by the play-control tests: what a user can see of the window, compared as a
// whole, and the moves the rules allow.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "game/matches.h"
#include "game/texts.h"
#include "support/startedgame.h"
#include "support/turncolours.h"
#include "view/texts.h"

namespace rumona::test {

// The standard start position, rows 1..8: the game's own, which board_test's perft counts pin.
inline const Rows& startRows = standardStart;

// Black has no move at all; white has exactly one, c1, after which black has no piece left.
inline const Rows blackStuck{"21000000", "", "", "", "", "", "", ""};

inline bool isMatchCommand(Command item) {
    return matchRow(item) != nullptr;
}

}  // namespace rumona::test

namespace rumona {

// gtest prints a row of the match table by its command's name, found beside MatchRow by lookup.
inline void PrintTo(const MatchRow& row, std::ostream* os) {
    *os << name(row.item);
}

}  // namespace rumona

namespace rumona::test {

// A user reaches a command only through its menu, so a test may only choose what is enabled.
inline void choose(Game& game, Command item) {
    if (isMatchCommand(item)) {
        ASSERT_TRUE(game.view.menu(Menu::Matches)) << "the match menu is disabled";
    } else if (item == Command::StopMatch) {
        ASSERT_TRUE(game.view.menu(Menu::StopMatch)) << "the stop command is disabled";
    }
    game.command(item);
}

inline std::vector<int> legalSquares(const Cells& board, int side) {
    std::vector<int> squares;
    for (int i = 0; i < 64; ++i) {
        const Square s = squarePos(i);
        if (isLegal(board, s.column, s.row, side)) squares.push_back(i);
    }
    return squares;
}

inline std::vector<int> shownHints(const FakeView& view) {
    std::vector<int> squares;
    for (int i = 0; i < 64; ++i) {
        if (view.hints[i]) squares.push_back(i);
    }
    return squares;
}

// Every square shows the picture of the cell it stands for.
inline ::testing::AssertionResult picturesMatchBoard(const Game& game) {
    std::string wrong;
    for (int i = 0; i < 64; ++i) {
        const Square s = squarePos(i);
        const int cell = game.board()(s.row, s.column);
        if (game.view.pictures[i] != cell) {
            wrong += " " + std::to_string(i) + ":" + std::to_string(game.view.pictures[i]) + "≠" +
                     std::to_string(cell);
        }
    }
    if (wrong.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "square:picture≠cell" << wrong;
}

inline void expectLook(const Game& game, int side) {
    if (side == black) {
        EXPECT_EQ(game.turn(), blackTurn.text);
        EXPECT_EQ(game.view.turnBackground, blackTurnColours.background);
        EXPECT_EQ(game.view.turnText, blackTurnColours.text);
    } else if (side == white) {
        EXPECT_EQ(game.turn(), whiteTurn.text);
        EXPECT_EQ(game.view.turnBackground, whiteTurnColours.background);
        EXPECT_EQ(game.view.turnText, whiteTurnColours.text);
    } else {
        EXPECT_EQ(game.turn(), "EDIT");
        EXPECT_EQ(game.view.turnBackground, editTurnColours.background);
        EXPECT_EQ(game.view.turnText, editTurnColours.text);
    }
}

// The window as it stands between matches, whichever way the last match ended.
inline void expectEditMode(const Game& game) {
    const FakeView& v = game.view;
    EXPECT_EQ(game.state().phase, Phase::Editing);
    for (const Menu m : {Menu::Matches, Menu::ResetBoard, Menu::Save, Menu::Load, Menu::Designs}) {
        EXPECT_TRUE(v.menu(m)) << "menu " << name(m);
    }
    EXPECT_FALSE(v.menu(Menu::StopMatch));
    expectLook(game, 0);
    EXPECT_EQ(v.portrait, 0);
    EXPECT_TRUE(v.allPointers(Pointer::Crosshair));
    EXPECT_EQ(v.hintsShown(), 0);
    EXPECT_EQ(v.stepsDue(), 0);
    EXPECT_EQ(game.state().phase, Phase::Editing);
    EXPECT_EQ(game.state().match.passed, false);
    EXPECT_EQ(game.message2(), editHint);
}

// Everything a click could change, for showing that a click changed nothing at all.
struct Seen {
    std::array<int, 64> pictures;
    std::array<bool, 64> hints;
    std::array<Pointer, 64> pointers;
    std::array<std::string, textCount> texts;
    MenuState menus;
    std::tuple<bool, int, std::int64_t> schedule;  // scheduled, its delay, when due
    Rgb turnBackground, turnText;
    int portrait;
    Cells board;
    std::array<int, 7> state;  // phase, turn side, pass, side handed the turn, move square, mission

    static Seen of(const Game& game) {
        const FakeView& v = game.view;
        const State& s = game.state();
        Seen seen{v.pictures,
                  v.hints,
                  v.pointers,
                  {},
                  v.menus,
                  {},
                  v.turnBackground,
                  v.turnText,
                  v.portrait,
                  s.board,
                  {static_cast<int>(s.phase), s.match.turnSide, static_cast<int>(s.match.passed),
                   s.match.handed, s.move.column, s.move.row, s.mission.number}};
        for (int t = 0; t < textCount; ++t)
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
    if (!(a.turnBackground == b.turnBackground) || !(a.turnText == b.turnText)) out += " look";
    if (a.portrait != b.portrait) out += " portrait";
    if (!(a.board == b.board)) out += " board";
    if (a.state != b.state) out += " state";
    return out;
}

}  // namespace rumona::test
