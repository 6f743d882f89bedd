// An announcement gathered sentence by sentence: what it holds, how its sentences are kept
// apart, and what happens when it is full.
#include <gtest/gtest.h>

#include <string>

#include "game/texts.h"
#include "text/speech.h"

namespace rumona {
namespace {

TEST(SpeechText, GathersSentencesApartBySpaces) {
    struct Case {
        const char* name;
        void (*say)(Speech&);
        std::string_view text;
    };
    const Case cases[] = {
        {"nothing said", [](Speech&) {}, ""},
        {"one sentence", [](Speech& s) { s.say(blackToMove); }, blackToMove},
        {"with its values",
         [](Speech& s) {
             s.say(blackMoved, "d3", "1");
             s.say(countSaid, "4", "1");
             s.say(whiteToMove);
         },
         "黒 d3、1 個返りました。 黒 4、白 1。 白の番です。"},
        {"one value", [](Speech& s) { s.say(cannotPlay, "a1"); }, "a1 には置けません。"},
        // A sentence said as it is keeps its per cent signs and placeholders.
        {"a sentence is no pattern", [](Speech& s) { s.say("100%% %s"); }, "100%% %s"},
        {"empty sentences add nothing",
         [](Speech& s) {
             s.say("");
             s.say(blackPasses);
             s.say("");
             s.say("", "x");
         },
         blackPasses},
        // A screen reader pauses at each space of a run: the result's two spaces, the welcome
        // line's trailing one, a value's own, and spaces alone, each heard as one or none.
        {"runs of spaces as one",
         [](Speech& s) {
             s.say(resultBlackWins);
             s.say(welcome);
             s.say("  ");
             s.say(countSaid, " 4 ", "1");
             s.say("   ");
         },
         "勝敗！ 黒の勝ち！ ルモナ を楽しんでください。 黒 4 、白 1。"},
        {"no space before the first sentence", [](Speech& s) { s.say("  x  y "); }, "x y"},
        {"spaces alone are nothing", [](Speech& s) { s.say("   "); }, ""},
    };
    for (const Case& c : cases) {
        Speech speech;
        c.say(speech);
        EXPECT_EQ(speech.text(), c.text) << c.name;
        EXPECT_EQ(speech.empty(), std::string_view(c.text).empty()) << c.name;
    }
}

TEST(SpeechText, StartsAgainWhenCleared) {
    Speech speech;
    speech.say(blackPasses);
    speech.clear();
    EXPECT_TRUE(speech.empty());
    speech.say(whitePasses);
    EXPECT_EQ(speech.text(), whitePasses) << "no space before the first sentence";
}

// Full: a sentence that does not fit goes in as far as whole characters do, and later ones are
// left out, so the text stays UTF-8 to its end.
TEST(SpeechText, FillsUpWithWholeCharactersOnly) {
    Speech speech;
    const std::string filler(Speech::room - 5, 'x');
    speech.say(filler);
    speech.say("黒白");  // a space and one character of three bytes fit in the four bytes left
    EXPECT_EQ(speech.text(), filler + " 黒");
    speech.say("白");
    speech.say("a");
    EXPECT_EQ(speech.text(), filler + " 黒") << "nothing more, not even a space";
    EXPECT_LE(speech.text().size(), Speech::room);
}

}  // namespace
}  // namespace rumona
