// What a save or a load of a board slot reports on the first message line, in one place for
// translation. The slot's number goes between "データ " and the rest.
#pragma once

#include <string_view>

namespace rumona {

inline constexpr std::string_view slotword = "データ";
inline constexpr std::string_view slotnotsaved = "を保存できませんでした。";
inline constexpr std::string_view slotnotloaded = "を読み込めませんでした。";
inline constexpr std::string_view slotloaded = "を読み込みました。";

}  // namespace rumona
