// The menus as every view shows them: one row for each menu, item and separator, in the order
// they show, under the names the tools outside find them by, with their captions to translate.
// A view builds its menus from the rows and sends the game the command a row holds.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "text/translate.h"
#include "view/command.h"
#include "view/view.h"

namespace rumona::face {

// What a menu item asks of the window itself, not of the game: the help and the version.
enum class WindowAction : std::int8_t { None, Help, Version };

// One line of the menus, in the order they show. Each action is named for what it does, as the
// game's commands are.
struct MenuRow {
    enum Kind : std::int8_t { Menu, Item, BoardFiles, Separator };
    int depth;  // 0: a menu of the menu bar; 1: what it holds; 2: what a submenu of it holds
    Kind kind;
    const char* name = "";
    std::string_view caption = {};  // to be translated; for board files, with %s for the number
    Command command = {};
    int index = 0;
    WindowAction action = WindowAction::None;  // in place of a command
};

// The human's turn order and colour, against either computer player.
// TRANSLATORS: the human moves first, with black (under both computer players).
inline constexpr std::string_view firstBlack = translatable("初めに打つ（黒）");
// TRANSLATORS: the human moves second, with white.
inline constexpr std::string_view secondWhite = translatable("後から打つ（白）");
// TRANSLATORS: the human moves first, with white.
inline constexpr std::string_view firstWhite = translatable("初めに打つ（白）");
// TRANSLATORS: the human moves second, with black.
inline constexpr std::string_view secondBlack = translatable("後から打つ（黒）");

// TRANSLATORS: one of the three board files in the save and load submenus; the
// placeholder is its number, 1 to 3.
inline constexpr std::string_view slotCaption = translatable("Data%s");
inline constexpr std::array<std::string_view, 3> slotDigits{"1", "2", "3"};

inline constexpr auto menuRows = std::to_array<MenuRow>({
    // TRANSLATORS: the menu bar's first title, the matches. The four titles share one row
    // of 329 pixels.
    {0, MenuRow::Menu, "matches", translatable("試合")},
    // TRANSLATORS: a match between two people at one board.
    {1, MenuRow::Item, "humans", translatable("人間同士"), Command::Humans},
    // TRANSLATORS: the submenu of matches against the dog's owner, the easier player.
    {1, MenuRow::Menu, "ownermatches", translatable("ムクルの飼い主（初心者向け）")},
    {2, MenuRow::Item, "ownerfirstblack", firstBlack, Command::OwnerFirstBlack},
    {2, MenuRow::Item, "ownersecondwhite", secondWhite, Command::OwnerSecondWhite},
    {2, MenuRow::Item, "ownerfirstwhite", firstWhite, Command::OwnerFirstWhite},
    {2, MenuRow::Item, "ownersecondblack", secondBlack, Command::OwnerSecondBlack},
    // TRANSLATORS: the submenu of matches against the dog Mukuru, the stronger player.
    {1, MenuRow::Menu, "dogmatches", translatable("ムクル（一般向け）")},
    {2, MenuRow::Item, "dogfirstblack", firstBlack, Command::DogFirstBlack},
    {2, MenuRow::Item, "dogsecondwhite", secondWhite, Command::DogSecondWhite},
    {2, MenuRow::Item, "dogfirstwhite", firstWhite, Command::DogFirstWhite},
    {2, MenuRow::Item, "dogsecondblack", secondBlack, Command::DogSecondBlack},
    // TRANSLATORS: the submenu of matches to watch, the dog against its owner.
    {1, MenuRow::Menu, "spectatormatches", translatable("犬 VS その飼い主")},
    // TRANSLATORS: a match to watch, the dog with black against the owner with white.
    {2, MenuRow::Item, "dogvsowner", translatable("ムクル（黒） ＶＳ 飼い主（白）（観戦）"),
     Command::DogVsOwner},
    // TRANSLATORS: a match to watch, the owner with black against the dog with white.
    {2, MenuRow::Item, "ownervsdog", translatable("飼い主（黒） ＶＳ ムクル（白）（観戦）"),
     Command::OwnerVsDog},
    // TRANSLATORS: the seven missions against the robot.
    {1, MenuRow::Item, "missions", translatable("ロボ（ミッションモード）"), Command::Missions},

    // TRANSLATORS: the menu bar's second title: the board commands and the stop.
    {0, MenuRow::Menu, "control", translatable("機能")},
    // TRANSLATORS: puts the four pieces of the start back on an empty board.
    {1, MenuRow::Item, "resetboard", translatable("盤面初期化"), Command::ResetBoard},
    // TRANSLATORS: stops the match under way.
    {1, MenuRow::Item, "stopmatch", translatable("試合中止"), Command::StopMatch},
    {1, MenuRow::Separator},
    // TRANSLATORS: the submenu that saves the board to one of three files.
    {1, MenuRow::Menu, "save", translatable("盤面保存")},
    {2, MenuRow::BoardFiles, "save", slotCaption, Command::Save},
    // TRANSLATORS: the submenu that loads the board from one of three files.
    {1, MenuRow::Menu, "load", translatable("盤面読み込み")},
    {2, MenuRow::BoardFiles, "load", slotCaption, Command::Load},

    // TRANSLATORS: the menu bar's third title: the colours of the board and the window.
    {0, MenuRow::Menu, "designs", translatable("デザイン")},
    // TRANSLATORS: a colour design, named for its board colour: dark yellow (olive).
    {1, MenuRow::Item, "design1", translatable("濃い黄色"), Command::Design, 1},
    // TRANSLATORS: a colour design: light yellow.
    {1, MenuRow::Item, "design2", translatable("薄い黄色"), Command::Design, 2},
    // TRANSLATORS: a colour design: green.
    {1, MenuRow::Item, "design3", translatable("緑色"), Command::Design, 3},
    // TRANSLATORS: a colour design: yellowish green.
    {1, MenuRow::Item, "design4", translatable("黄緑色"), Command::Design, 4},
    // TRANSLATORS: a colour design: grey.
    {1, MenuRow::Item, "design5", translatable("灰色"), Command::Design, 5},

    // TRANSLATORS: the menu bar's last title.
    {0, MenuRow::Menu, "helpmenu", translatable("ヘルプ")},
    // TRANSLATORS: opens the help.
    {1, MenuRow::Item, "helpcontents", translatable("目次"), {}, 0, WindowAction::Help},
    {1, MenuRow::Separator},
    // TRANSLATORS: opens the version dialog.
    {1, MenuRow::Item, "versioninfo", translatable("ﾊﾞｰｼﾞｮﾝ情報"), {}, 0, WindowAction::Version},
});

// A menu opens in the menu bar or in one of its menus; everything else stands in one.
static_assert(std::all_of(menuRows.begin(), menuRows.end(), [](const MenuRow& row) {
    return row.kind == MenuRow::Menu ? row.depth <= 1 : row.depth == 1 || row.depth == 2;
}));

}  // namespace rumona::face
