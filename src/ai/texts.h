// What the computer players say on the two message lines, in one place for translation.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace rumona {

struct Lines {
    std::string_view message;
    std::string_view message2;
};

// The owner's chatter after an ordinary move: the first row whose value its own draw shows,
// else the closing line.
struct ChatRow {
    std::int16_t value;
    Lines lines;
};

inline constexpr std::array<ChatRow, 9> ownerchatter{{
    {9, {"「リバースってコマの取りすぎは", "  あまりしないほうがいいのよね。」"}},
    {8, {"「相手のコマを自分のコマに", "  囲ますようにするといいんだって。」"}},
    {7, {"「リバースは逆転が起きやすいゲーム、", "  最後まで油断しない方がいいね。」"}},
    {6, {"「隅の周りにはあまりコマを", "  置かない方がいいんだって！」"}},
    {5, {"「隅を取ると有利になるらしいよ。", "  私も取りたいな。」"}},
    {4, {"「色々研究するともっとうまくなるかもね！」", ""}},
    {3, {"「リバースって難しいゲームよね。", "  有利、不利が分かりにくいし。」"}},
    {2, {"「相手の置ける場所を減らすよう", "  コマを置いていくといいんだって。」"}},
    {1, {"「ああ、隅を取りたいな！」", ""}},
}};
inline constexpr Lines ownerlastchat{"「私の飼い犬のムクルの方が",
                                     "  少しだけリバースがうまいのよ。」"};
inline constexpr Lines ownercorner{"「やった！", "  隅をとったわ！」"};
inline constexpr Lines ownerrisk{"「く、くやしい。", "  お願い、あの場所に置かないで。」」"};

inline constexpr std::string_view dogcorner = "「ワフ、ワフ！」";
inline constexpr std::string_view dogrisk = "「クーン。」";
inline constexpr std::string_view dogbarkhigh = "「ワンワン！」";
inline constexpr std::string_view dogbarkmiddle = "「キャン、キャン！」";
inline constexpr std::string_view dogbarklow = "「バフ、バフ。」";

}  // namespace rumona
