// The window's own texts, in one place for translation and for every front end: the program's
// name, the headings, the names screen readers hear for the controls, the version dialog and
// the help window. Each entry is a message id, translated where it is shown. The menus' texts
// stand in their table (menus.h).
#pragma once

#include <string_view>

#include "text/translate.h"

namespace rumona {

// TRANSLATORS: the program's name, as the main window's caption and the desktop show it.
inline constexpr std::string_view programName = translatable("ルモナ");
// TRANSLATORS: the program's one-line description at the head of its --help.
inline constexpr std::string_view programSummary =
    translatable("犬のムクルやその飼い主と対戦するリバーシ");
// TRANSLATORS: the splash logo's name for screen readers; the placeholder is the version,
// numbers and dots.
inline constexpr std::string_view logoName = translatable("ルモナ %s");

// TRANSLATORS: the heading over the rival's portrait.
inline constexpr std::string_view rivalHeading = translatable("対戦者");
// TRANSLATORS: the heading over the turn label.
inline constexpr std::string_view turnCaption = translatable("順番");
// TRANSLATORS: the heading over the count of black pieces.
inline constexpr std::string_view blackCountHeading = translatable("黒コマ");
// TRANSLATORS: the heading over the count of white pieces.
inline constexpr std::string_view whiteCountHeading = translatable("白コマ");

// TRANSLATORS: the portrait's name for screen readers outside a match.
inline constexpr std::string_view noRivalName = translatable("対戦者 なし");
// TRANSLATORS: the portrait's name for screen readers in a match between two people.
inline constexpr std::string_view humanRivalName = translatable("対戦者 人間");
// TRANSLATORS: the portrait's name for screen readers against the dog's owner.
inline constexpr std::string_view ownerRivalName = translatable("対戦者 ムクルの飼い主");
// TRANSLATORS: the portrait's name for screen readers against the dog.
inline constexpr std::string_view dogRivalName = translatable("対戦者 ムクル");
// TRANSLATORS: the portrait's name for screen readers against the robot.
inline constexpr std::string_view robotRivalName = translatable("対戦者 ロボ");
// TRANSLATORS: the black count's name for screen readers, its heading and then the count;
// %s is the count, in digits.
inline constexpr std::string_view blackCountName = translatable("黒コマ %s");
// TRANSLATORS: the white count's name for screen readers, as for black.
inline constexpr std::string_view whiteCountName = translatable("白コマ %s");
// TRANSLATORS: the turn label's name for screen readers, its heading and then whose
// turn it is: black's.
inline constexpr std::string_view blackTurnName = translatable("順番 黒");
// TRANSLATORS: the turn label's name for screen readers: white's turn.
inline constexpr std::string_view whiteTurnName = translatable("順番 白");
// TRANSLATORS: the turn label's name for screen readers outside a match, when the
// squares edit the board.
inline constexpr std::string_view editTurnName = translatable("順番 編集中");

// TRANSLATORS: the version dialog's first line, the product's name.
inline constexpr std::string_view productLine = translatable("<製品名>  ルモナ");
// TRANSLATORS: the version dialog's second line; the placeholder is the version,
// numbers and dots.
inline constexpr std::string_view versionLine = translatable("<ﾊﾞｰｼﾞｮﾝ>  %s");
// TRANSLATORS: the version dialog: the line over the e-mail address.
inline constexpr std::string_view mailLine = translatable("質問、意見は以下のアドレスまで");
// TRANSLATORS: the version dialog: the line over the address of the web page.
inline constexpr std::string_view webLine = translatable("このソフトの最新版は以下のページで");
// The addresses under those two lines, the same in every language.
inline constexpr std::string_view mailAddress = "info@example.org";
inline constexpr std::string_view webAddress = "https://www.example.org/rumona/";
// TRANSLATORS: the version dialog's button that closes it.
inline constexpr std::string_view okCaption = translatable("確認");

// TRANSLATORS: the help window's caption, which the window system follows with the
// program's name ("Help — Rumona").
inline constexpr std::string_view helpCaption = translatable("ヘルプ");
// TRANSLATORS: the button that closes the help where it opens inside the game's own window, as
// the browser page shows it.
inline constexpr std::string_view closeCaption = translatable("閉じる");

}  // namespace rumona
