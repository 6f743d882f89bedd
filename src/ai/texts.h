// What the computer players say on the two message lines, in one place for translation. Each
// entry is a message id, translated where the lines are shown.
#pragma once

#include <array>
#include <string_view>

#include "text/textlist.h"
#include "text/translate.h"

namespace rumona {

struct Lines {
    std::string_view message;
    std::string_view message2;
};

// The owner's chatter after an ordinary move: the first row whose value its own draw shows,
// else the closing line.
struct ChatRow {
    int value;
    Lines lines;
};

inline constexpr std::array<ChatRow, 9> ownerChatter{{
    {9,
     // TRANSLATORS: the owner of the dog, a girl who is new to the game, chats on the two
     // message lines after her move; each pair is one remark, and some take one line only.
     {translatable("「リバースってコマの取りすぎは"),
      translatable("  あまりしないほうがいいのよね。」")}},
    {8,
     {translatable("「相手のコマを自分のコマに"),
      translatable("  囲ますようにするといいんだって。」")}},
    {7,
     {translatable("「リバースは逆転が起きやすいゲーム、"),
      translatable("  最後まで油断しない方がいいね。」")}},
    {6,
     {translatable("「隅の周りにはあまりコマを"), translatable("  置かない方がいいんだって！」")}},
    {5, {translatable("「隅を取ると有利になるらしいよ。"), translatable("  私も取りたいな。」")}},
    {4, {translatable("「色々研究するともっとうまくなるかもね！」"), ""}},
    {3,
     {translatable("「リバースって難しいゲームよね。"),
      translatable("  有利、不利が分かりにくいし。」")}},
    {2,
     {translatable("「相手の置ける場所を減らすよう"),
      translatable("  コマを置いていくといいんだって。」")}},
    {1, {translatable("「ああ、隅を取りたいな！」"), ""}},
}};
// TRANSLATORS: the owner's closing remark, two message lines.
inline constexpr Lines ownerLastChat{translatable("「私の飼い犬のムクルの方が"),
                                     translatable("  少しだけリバースがうまいのよ。」")};
// TRANSLATORS: the owner has just taken a corner (two message lines).
inline constexpr Lines ownerCorner{translatable("「やった！"), translatable("  隅をとったわ！」")};
// TRANSLATORS: the owner's move leaves a corner to the other side (two message lines).
inline constexpr Lines ownerRisk{translatable("「く、くやしい。"),
                                 translatable("  お願い、あの場所に置かないで。」」")};

// TRANSLATORS: the dog Mukuru barks on the first message line: it has taken a corner.
inline constexpr std::string_view dogCorner = translatable("「ワフ、ワフ！」");
// TRANSLATORS: the dog's move leaves a corner to the other side.
inline constexpr std::string_view dogRisk = translatable("「クーン。」");
// TRANSLATORS: the dog's barks after any other move.
inline constexpr std::string_view dogBarkHigh = translatable("「ワンワン！」");
inline constexpr std::string_view dogBarkMiddle = translatable("「キャン、キャン！」");
inline constexpr std::string_view dogBarkLow = translatable("「バフ、バフ。」");

// TRANSLATORS: said to screen readers once when the turn passes to a computer player, after
// whose turn it is; heard, not shown. The dog's owner, the dog Mukuru, the robot of the
// missions.
inline constexpr std::string_view ownerThinks = translatable("ムクルの飼い主が考えています。");
inline constexpr std::string_view dogThinks = translatable("ムクルが考えています。");
inline constexpr std::string_view robotThinks = translatable("ロボが考えています。");

// The computer players' texts, for the game's list of every text.
constexpr void listAiTexts(TextList& list) {
    for (const ChatRow& row : ownerChatter) {
        list.add(row.lines.message);
        list.add(row.lines.message2);
    }
    for (const Lines lines : {ownerLastChat, ownerCorner, ownerRisk}) {
        list.add(lines.message);
        list.add(lines.message2);
    }
    for (const std::string_view text : {dogCorner, dogRisk, dogBarkHigh, dogBarkMiddle, dogBarkLow})
        list.add(text);
    for (const std::string_view text : {ownerThinks, dogThinks, robotThinks})
        list.add(text, Heard::Yes);
}

}  // namespace rumona
