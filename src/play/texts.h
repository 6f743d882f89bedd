#pragma once

#include <string_view>

namespace rumona {

// Shown on the second message line whenever the board is open for editing.
inline constexpr std::string_view edithint = "試合中でないのでコマ配置の変更が可能です。";

}  // namespace rumona
