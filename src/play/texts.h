// What play writes on the two message lines, in one place for translation.
#pragma once

#include <string_view>

namespace rumona {

inline constexpr std::string_view welcome = "ルモナ を楽しんでください。 ";
// Shown on the second message line whenever the board is open for editing.
inline constexpr std::string_view edithint = "試合中でないのでコマ配置の変更が可能です。";
inline constexpr std::string_view blackpasses = "黒パス";
inline constexpr std::string_view whitepasses = "白パス";
inline constexpr std::string_view resultdraw = "勝敗！  同点！ ";
inline constexpr std::string_view resultblackwins = "勝敗！  黒の勝ち！";
inline constexpr std::string_view resultwhitewins = "勝敗！  白の勝ち！";
inline constexpr std::string_view matchstopped = "試合を中止しました。";

}  // namespace rumona
