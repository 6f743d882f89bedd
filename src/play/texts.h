// What play writes on the two message lines, in one place for translation. Each entry is a
// message id, translated where it is shown.
#pragma once

#include <string_view>

#include "text/translate.h"

namespace rumona {

// TRANSLATORS: the first message line at start-up (297 pixels at 9 points).
inline constexpr std::string_view welcome = translatable("ルモナ を楽しんでください。 ");
inline constexpr std::string_view edithint =
    // TRANSLATORS: the second message line whenever no match is on and the squares edit the
    // board.
    translatable("試合中でないのでコマ配置の変更が可能です。");
// TRANSLATORS: the first message line when a side has no move and passes.
inline constexpr std::string_view blackpasses = translatable("黒パス");
inline constexpr std::string_view whitepasses = translatable("白パス");
// TRANSLATORS: the result on the first message line at the end of a match.
inline constexpr std::string_view resultdraw = translatable("勝敗！  同点！ ");
inline constexpr std::string_view resultblackwins = translatable("勝敗！  黒の勝ち！");
inline constexpr std::string_view resultwhitewins = translatable("勝敗！  白の勝ち！");
// TRANSLATORS: the first message line after the stop command.
inline constexpr std::string_view matchstopped = translatable("試合を中止しました。");

}  // namespace rumona
