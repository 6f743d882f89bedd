// What the owner says and the dog barks with each computer move.
#include "ai/squares.h"
#include "stage.h"

namespace rumona {

namespace {

struct Lines {
    std::string_view message;
    std::string_view message2;
};

// Rows 1..9 of the owner's chatter, each holding when its own draw shows its value; the last
// row applies when none of them held.
struct ChatRow {
    int16_t value;
    Lines lines;
};

constexpr std::array<ChatRow, 9> chatter{{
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

constexpr Lines lastchat{"「私の飼い犬のムクルの方が", "  少しだけリバースがうまいのよ。」"};

}  // namespace

void Stage::comment(int16_t player, Choice choice) {
    Lines lines{};
    if (player == owner) {
        if (iscorner(choice.cpusquare)) {
            lines = {"「やった！", "  隅をとったわ！」"};
        } else if (choice.risklevel >= 1) {
            lines = {"「く、くやしい。", "  お願い、あの場所に置かないで。」」"};
        } else {
            dice.reseed(clock.seed());
            lines = lastchat;
            for (const ChatRow& row : chatter) {
                const int16_t draw = dice.draw();
                // The first row holds on 9 "or more"; a draw never exceeds 9.
                if (draw == row.value) {
                    lines = row.lines;
                    break;
                }
            }
        }
    } else if (player == dog) {
        if (missionno != 0) {
            showmissionbanner();
            return;
        }
        if (iscorner(choice.cpusquare)) {
            lines.message = "「ワフ、ワフ！」";
        } else if (choice.risklevel >= 1) {
            lines.message = "「クーン。」";
        } else {
            dice.reseed(clock.seed());
            if (dice.draw() >= 6) {
                lines.message = "「ワンワン！」";
            } else if (dice.draw() >= 3) {
                lines.message = "「キャン、キャン！」";
            } else {
                lines.message = "「バフ、バフ。」";
            }
        }
    } else {
        return;
    }
    view.settext(Text::message, lines.message);
    view.settext(Text::message2, lines.message2);
}

}  // namespace rumona
