// That the English says what the Japanese says, as far as a program can tell without reading
// either: which side a text names, the numbers it gives, the quotation marks and the indent of
// a remark, the "not" of a piece of advice, and an English text of its own for every Japanese
// one. Held in the catalogue, over every text the code marks, and in play, where the same games
// run once in Japanese and once in English and each line shown and each announcement heard is
// held to the one the Japanese player got at the same point. Runs in englishtests, under the
// English locale that english_main.cpp sets up.
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ai/texts.h"
#include "support/startedgame.h"
#include "text/messages.h"
#include "text/templateentries.h"
#include "text/translate.h"
#include "view/texts.h"

namespace rumona::test {
namespace {

// The words of a text: its runs of ASCII letters, in lower case.
std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : std::string(text) + " ") {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            word += static_cast<char>(c | 0x20);
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// Whether `word` is `full` cut short, keeping its first letter and others in order, as the turn
// label's "blk" is "black".
bool shortens(std::string_view word, std::string_view full) {
    if (word.empty() || word.front() != full.front()) return false;
    std::size_t at = 0;
    for (const char c : word) {
        at = full.find(c, at);
        if (at == std::string_view::npos) return false;
        ++at;
    }
    return true;
}

// What a text states that a translation must keep, written out so that a failure shows it: the
// sides it names, in order, and its numbers, full-width digits read as digits.
struct Facts {
    std::string sides;
    std::string numbers;
    bool empty = false;

    std::string told() const {
        if (empty) return "(empty)";
        return "sides [" + sides + "] numbers [" + numbers + "]";
    }
};

void addNumbers(Facts& facts, std::string_view text) {
    std::string run;
    for (std::size_t i = 0; i <= text.size();) {
        char digit = 0;
        std::size_t width = 1;
        if (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            digit = text[i];
        } else if (text.substr(i, 2) == "\xEF\xBC" && i + 2 < text.size() &&
                   static_cast<unsigned char>(text[i + 2]) >= 0x90 &&
                   static_cast<unsigned char>(text[i + 2]) <= 0x99) {
            digit = static_cast<char>('0' + (static_cast<unsigned char>(text[i + 2]) - 0x90));
            width = 3;
        }
        if (digit != 0) {
            run += digit;
        } else if (!run.empty()) {
            facts.numbers += (facts.numbers.empty() ? "" : " ") + run;
            run.clear();
        }
        i += width;
    }
}

void addSide(Facts& facts, std::string_view side) {
    facts.sides += (facts.sides.empty() ? "" : " ") + std::string(side);
}

// The kanji of the pieces, and the katakana of the robot's objectives.
Facts japaneseFacts(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> sideWords{
        {{"黒", "black"}, {"白", "white"}, {"クロ", "black"}, {"シロ", "white"}}};
    Facts facts;
    facts.empty = text.empty();
    // Byte by byte: no character of UTF-8 starts inside another.
    for (std::size_t i = 0; i < text.size();) {
        std::size_t width = 1;
        for (const auto& [word, side] : sideWords) {
            if (!text.substr(i).starts_with(word)) continue;
            addSide(facts, side);
            width = word.size();
            break;
        }
        i += width;
    }
    addNumbers(facts, text);
    return facts;
}

// The words "black" and "white"; on the turn label, which has no room for a whole word, what is
// left of them cut short.
Facts englishFacts(std::string_view text, bool turnLabel) {
    Facts facts;
    facts.empty = text.empty();
    for (const std::string& word : wordsOf(text)) {
        for (const std::string_view side : {"black", "white"}) {
            if (turnLabel ? shortens(word, side) : word == side) addSide(facts, side);
        }
    }
    addNumbers(facts, text);
    return facts;
}

std::string quoted(const TemplateEntry& entry) {
    return entry.context.empty() ? entry.text : entry.context + "|" + entry.text;
}

std::vector<TemplateEntry> templateTexts() {
    std::vector<TemplateEntry> entries = templateEntries(RUMONA_TEMPLATE);
    EXPECT_FALSE(entries.empty());
    return entries;
}

// A text the Japanese player tells from another, the English player must too: a bark given
// another bark's words, or a remark's line another line's, would say the wrong thing.
TEST(EnglishMeaning, EveryTextHasAnEnglishOfItsOwn) {
    std::map<std::string, std::string> japaneseOf;
    for (const TemplateEntry& entry : templateTexts()) {
        const std::string english(translate(entry.context, entry.text));
        const auto [first, fresh] = japaneseOf.emplace(english, quoted(entry));
        EXPECT_TRUE(fresh) << quoted(entry) << " and " << first->second << " both read \""
                           << english << "\"";
    }
}

// Black where the Japanese says black, white where it says white, and the same numbers: the
// pass, the result and whose turn it is, shown and heard, and the menus' colours.
TEST(EnglishMeaning, EveryTextNamesTheSidesAndNumbersOfItsJapanese) {
    for (const TemplateEntry& entry : templateTexts()) {
        const std::string_view english = translate(entry.context, entry.text);
        EXPECT_EQ(englishFacts(english, entry.context == blackTurn.context).told(),
                  japaneseFacts(entry.text).told())
            << quoted(entry) << " → " << english;
    }
}

// A remark runs from its opening quotation mark on the first line to its closing one on the
// last, its second line indented under the first: the marks say where a remark starts and ends,
// which a line given another line's place would break.
TEST(EnglishMeaning, EveryTextKeepsTheQuotesAndIndentOfItsJapanese) {
    const auto shape = [](std::string_view text, std::string_view opening,
                          std::string_view closing) {
        return "indent " + std::to_string(text.find_first_not_of(' ')) +
               (text.starts_with(opening) ? ", opens" : "") +
               (text.ends_with(closing) ? ", closes" : "");
    };
    for (const TemplateEntry& entry : templateTexts()) {
        const std::string_view english = translate(entry.context, entry.text);
        EXPECT_EQ(shape(english, "“", "”"), shape(entry.text, "「", "」"))
            << quoted(entry) << " → " << english;
    }
}

// The owner's remarks are advice to a beginner, do this or don't do that, and advice turned
// round most often gains or loses its "not": each remark says no in English where, and only
// where, it says no in Japanese. A remark turned round by a word of opposite meaning passes;
// only a reader can catch that.
TEST(EnglishMeaning, TheOwnersAdviceKeepsItsNot) {
    const auto japaneseSaysNo = [](std::string_view text) {
        return text.find("ない") != std::string_view::npos ||
               text.find("ません") != std::string_view::npos;
    };
    const auto englishSaysNo = [](std::string_view text) {
        if (text.find("n't") != std::string_view::npos ||
            text.find("n’t") != std::string_view::npos)
            return true;
        for (const std::string& word : wordsOf(text)) {
            for (const std::string_view no :
                 {"no", "not", "never", "none", "nothing", "nowhere", "cannot"}) {
                if (word == no) return true;
            }
        }
        return false;
    };
    std::vector<Lines> remarks{ownerLastChat, ownerCorner, ownerRisk};
    for (const ChatRow& row : ownerChatter)
        remarks.push_back(row.lines);
    for (const Lines& remark : remarks) {
        const std::string japanese = std::string(remark.message) + std::string(remark.message2);
        const std::string english =
            std::string(translate(remark.message)) + " " + std::string(translate(remark.message2));
        EXPECT_EQ(englishSaysNo(english), japaneseSaysNo(japanese)) << japanese << " → " << english;
    }
}

// gettext answers the empty text with the catalogue's header, and the game asks for it: a
// remark of one line, a bark, has an empty second line.
TEST(EnglishMeaning, TheEmptyTextStaysEmpty) {
    ASSERT_NE(catalogueText(""), nullptr) << "no catalogue in use";
    EXPECT_EQ(translate(""), "");
    EXPECT_EQ(translate(std::string_view{}), "");
    EXPECT_EQ(translate(blackTurn.context, ""), "");
    EXPECT_EQ(translate(ContextText{blackTurn.context, ""}), "");
}

// ---- In play ------------------------------------------------------------------------------

// Black has no move; white's only move, c1, leaves black without a piece.
const Rows blackStuck{"21000000"};
// White has no move; black's only move, c1, leaves white without a piece.
const Rows whiteStuck{"12000000"};
// Black's c1 leaves white without a move, and black moves again at c8.
const Rows whitePassesOnce{"12000000", "", "", "", "", "", "", "12000000"};
// Neither side can move, and each has one piece.
const Rows noMoves{"10000000", "", "", "", "", "", "", "00000002"};

// The games, each played once in Japanese and once in English. Between them they pass for
// black and for white, end in a win for each side and in a draw, bark and chat, show the
// robot's banners, and answer the keys for the ear.
struct Play {
    const char* name;
    void (*play)(Game&);
};
const Play plays[] = {
    {"black passes, white wins",
     [](Game& g) {
         g.set(blackStuck);
         g.command(Command::Humans);
         g.stage.askLegalSquares();
         g.settle();
         g.stage.askStatus();
         g.stage.askLegalSquares();
         g.stage.askBoard();
         g.play('c', 1);
     }},
    {"white passes, the dog plays black and wins",
     [](Game& g) {
         g.set(whiteStuck);
         g.command(Command::DogFirstWhite);
         g.stage.askLegalSquares();
         g.settle();
     }},
    {"white passes in the middle, black wins",
     [](Game& g) {
         g.set(whitePassesOnce);
         g.command(Command::Humans);
         g.settle();
         g.play('c', 1);
         g.stage.askStatus();
         g.play('c', 8);
     }},
    {"a draw after black passes",
     [](Game& g) {
         g.set(noMoves);
         g.command(Command::Humans);
         g.settle();
     }},
    {"the owner against the dog",
     [](Game& g) {
         g.clock.digit = 3;
         g.command(Command::OwnerVsDog);
         g.stage.askStatus();
         g.settle();
     }},
    {"the dog against the owner",
     [](Game& g) {
         g.clock.digit = 3;
         g.command(Command::DogVsOwner);
         g.settle();
     }},
    {"the owner against a human, a refused square, the stop",
     [](Game& g) {
         g.command(Command::OwnerFirstBlack);
         g.settle();
         g.stage.askStatus();
         g.play('d', 3);
         g.click('h', 8);
         g.command(Command::StopMatch);
     }},
    {"the missions won up to the sixth",
     [](Game& g) {
         g.reachMission(6);
         g.settle();
         g.stage.askStatus();
     }},
};

// The view's log of a game, its texts in Japanese or in English.
std::vector<std::string> playedLog(const Play& play, bool japanese) {
    // Under C there is no catalogue, whatever LANGUAGE says; the English tests after this one
    // get their locale back however the game ends.
    struct Messages {
        explicit Messages(bool japanese) {
            if (japanese) std::setlocale(LC_MESSAGES, "C");
        }
        ~Messages() { std::setlocale(LC_MESSAGES, ""); }
    } messages(japanese);
    Game game;
    game.view.logging = true;
    play.play(game);
    return game.view.log;
}

// Everything but the texts is the same in either language; each message line, turn label and
// announcement states what its Japanese states, is empty where that is, and is never the
// catalogue's header, which an empty text looked up would give.
TEST(EnglishMeaning, PlaySaysWhatTheJapaneseSays) {
    const char* found = catalogueText("");
    const std::string_view header = found != nullptr ? found : "";
    const std::string_view headerLine = header.substr(0, header.find('\n'));
    ASSERT_FALSE(headerLine.empty()) << "no catalogue in use";
    for (const Play& play : plays) {
        SCOPED_TRACE(play.name);
        const std::vector<std::string> japanese = playedLog(play, true);
        const std::vector<std::string> english = playedLog(play, false);
        ASSERT_EQ(english.size(), japanese.size());
        for (std::size_t i = 0; i < english.size(); ++i) {
            const std::size_t space = japanese[i].find(' ');
            const std::string kind = japanese[i].substr(0, space);
            if (kind != "message" && kind != "message2" && kind != "turn" && kind != "announce") {
                EXPECT_EQ(english[i], japanese[i]);
                continue;
            }
            ASSERT_EQ(english[i].substr(0, space + 1), japanese[i].substr(0, space + 1));
            const std::string_view shown = std::string_view(english[i]).substr(space + 1);
            EXPECT_EQ(englishFacts(shown, kind == "turn").told(),
                      japaneseFacts(std::string_view(japanese[i]).substr(space + 1)).told())
                << japanese[i] << "\n → " << english[i];
            EXPECT_TRUE(shown.find(headerLine) == std::string_view::npos)
                << "the catalogue's header in " << english[i];
        }
    }
}

}  // namespace
}  // namespace rumona::test
