// The turn label's captions, in one place for translation.
#pragma once

#include <string_view>

namespace rumona {

inline constexpr std::string_view blackturn = "黒";
inline constexpr std::string_view whiteturn = "白";
inline constexpr std::string_view editturn = "EDIT";

}  // namespace rumona
