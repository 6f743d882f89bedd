// The text layer without a catalogue, as every core test runs: each text comes back as the
// very bytes of the code, and the numbers go into their texts as the window shows them.
#include <gtest/gtest.h>

#include <clocale>
#include <set>
#include <string>
#include <vector>

#include "ai/texts.h"
#include "files/texts.h"
#include "game/coretexts.h"
#include "game/texts.h"
#include "mission/missions.h"
#include "text/templateentries.h"
#include "text/translate.h"
#include "view/texts.h"

namespace rumona {
namespace {

// The C locale has no catalogue, whatever gettext may find on the machine, and neither has a
// Japanese one (coretests --user-locale under ja_JP.UTF-8).
TEST(Translate, WithoutACatalogueGivesTheTextItself) {
    const std::string_view locale = std::setlocale(LC_MESSAGES, nullptr);
    ASSERT_TRUE(locale == "C" || locale.starts_with("ja_JP")) << locale;
    for (const ContextText& text : coreTexts()) {
        SCOPED_TRACE(std::string(text.context) + "|" + std::string(text.text));
        const std::string_view shown = translate(text);
        // The same bytes at the same place: a view into the table, not a copy.
        EXPECT_EQ(shown.data(), text.text.data());
        EXPECT_EQ(shown.size(), text.text.size());
        EXPECT_FALSE(catalogued(text));
    }
    EXPECT_EQ(translate("turn", "黒"), "黒");
    // The empty text stays empty; where a catalogue is in use, and gettext would answer it with
    // the catalogue's header, englishtests hold it to that.
    EXPECT_EQ(translate(std::string_view{}), "");
    EXPECT_EQ(translate(""), "");
    EXPECT_FALSE(catalogued(""));
    // Nor does it name a language, so the help keeps its Japanese page.
    EXPECT_EQ(catalogueLanguage(), "");
}

// A core text is known by its bytes, wherever they lie: a copy of one comes back as the copy
// itself, as the table's own entry does, and not as the entry.
TEST(Translate, KnowsACoreTextByItsBytesNotItsPlace) {
    for (const ContextText& text : coreTexts()) {
        const std::string context(text.context);
        const std::string copy(text.text);
        const std::string_view shown = translate(context, copy);
        EXPECT_EQ(shown.data(), copy.data()) << text.text;
        EXPECT_EQ(shown.size(), copy.size()) << text.text;
    }
}

// A view that does not end where its literal ends is looked up by its own bytes only.
TEST(Translate, LooksUpTheViewNotTheLiteralAroundIt) {
    constexpr std::string_view whole = blackPasses;
    const std::string_view part = whole.substr(0, 3);
    EXPECT_EQ(translate(part).data(), part.data());
    EXPECT_EQ(translate(part).size(), 3u);
}

TEST(Translate, EveryCoreTextOnceAndNoneEmpty) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const ContextText& text : coreTexts()) {
        EXPECT_FALSE(text.text.empty());
        seen.insert({std::string(text.context), std::string(text.text)});
    }
    // Spot checks of each table reaching the list; the template test holds the rest.
    for (const std::string_view text :
         {ownerCorner.message, ownerLastChat.message2, dogBarkLow, editHint, slotLoaded,
          missions[6].title, missions[5].objective, editTurn, playableName, edgeSaid})
        EXPECT_EQ(seen.count({"", std::string(text)}), 1u) << text;
    EXPECT_EQ(seen.count({std::string(whiteTurn.context), std::string(whiteTurn.text)}), 1u);
    // The turn label's 白 has its context, apart from a square's 白, which the board key says.
    EXPECT_EQ(seen.count({"", std::string(squareWords[2])}), 1u);
    EXPECT_EQ(seen.count({"", std::string(unknownPiece)}), 1u);
}

// The texts only screen readers hear are told apart from those the window shows, which must
// fit their controls.
TEST(Translate, KnowsTheTextsThatAreOnlyHeard) {
    const struct {
        ContextText text;
        bool heard;
    } cases[] = {
        {{"", blackToMove}, true}, {{"", blackMoved}, true},       {{"", missionTitleSaid}, true},
        {{"", slotSaved}, true},   {{"", blackPasses}, false},     {{"", missions[0].title}, false},
        {{"", slotLoaded}, false}, {{"turn", blackToMove}, false}, {blackTurn, false},
        {{"", edgeSaid}, true},    {{"", boardResetSaid}, true},   {{"", playableName}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(heardOnly(c.text), c.heard) << c.text.context << "|" << c.text.text;
}

// Every text the template gathers from the core is in the list that is warmed before play, so
// none is first looked up, and allocated for, during a match. The face's and the Qt binding's
// texts are looked up when the window is built.
TEST(Translate, TheWarmedListHoldsEveryCoreTextOfTheTemplate) {
    std::set<std::pair<std::string, std::string>> listed;
    for (const ContextText& text : coreTexts())
        listed.insert({std::string(text.context), std::string(text.text)});
    const std::vector<test::TemplateEntry> entries = test::templateEntries(RUMONA_TEMPLATE);
    ASSERT_FALSE(entries.empty());
    std::size_t core = 0;
    for (const test::TemplateEntry& entry : entries) {
        const bool fromCore = entry.references.find("src/") != std::string::npos &&
                              entry.references.find("src/qt/") == std::string::npos &&
                              entry.references.find("src/face/") == std::string::npos;
        if (!fromCore) continue;
        ++core;
        EXPECT_EQ(listed.count({entry.context, entry.text}), 1u)
            << entry.context << "|" << entry.text << " from " << entry.references;
    }
    EXPECT_EQ(core, listed.size()) << "the list holds a text the template lacks";
}

TEST(Fill, PutsTheValueWhereThePlaceholderIs) {
    struct Case {
        std::string_view pattern;
        const char* value;
        const char* filled;
    };
    const Case cases[] = {
        {slotLoaded, "2", "データ 2 を読み込みました。"},
        {missionTitleSaid, "7", "ミッション 7。"},
        {"Slot %s was loaded.", "3", "Slot 3 was loaded."},
        {"%s first", "1", "1 first"},
        {"100%% sure of slot %s", "1", "100% sure of slot 1"},
        // Only the first %s takes the value; no other directive is read.
        {"%s and %s", "1", "1 and %s"},
        {"%d stays", "1", "%d stays"},
        {"no placeholder", "1", "no placeholder"},
        {"ends in %", "1", "ends in %"},
        {"", "1", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fill(c.pattern, c.value).text(), c.filled) << c.pattern;
    }
}

// Several values: in the order of the placeholders, or by number where a translation reorders
// them; a placeholder with no value left is written as it stands.
TEST(Fill, PutsSeveralValuesInOrderOrByNumber) {
    struct Case {
        std::string_view pattern;
        const char* filled;
    };
    const std::string_view values[] = {"d3", "4"};
    const Case cases[] = {
        {blackMoved, "黒 d3、4 個返りました。"},
        {"%2$s turned by %1$s", "4 turned by d3"},
        {"%1$s, %1$s again", "d3, d3 again"},
        {"%s %s %s", "d3 4 %s"},
        {"%3$s is none of them", "%3$s is none of them"},
        {"%0$s counts from one", "%0$s counts from one"},
        {"%99999999999999999999$s is no place", "%99999999999999999999$s is no place"},
        {"%2$ without its s", "%2$ without its s"},
        {"%%s is a per cent sign and an s", "%s is a per cent sign and an s"},
    };
    for (const Case& c : cases) {
        char out[64];
        const std::size_t size = fillInto(out, c.pattern, values);
        EXPECT_EQ(std::string_view(out, size), c.filled) << c.pattern;
    }
}

// A cut at the end of the room falls before a character that does not fit whole, in the
// pattern's text as in a value, and nothing after the cut goes in.
TEST(Fill, NeverCutsACharacterInTwo) {
    struct Case {
        const char* pattern;
        const char* value;
        std::size_t room;
        const char* filled;
    };
    const Case cases[] = {
        {"黒白", "", 5, "黒"},        // 3 + 3 bytes in 5
        {"ab%s", "黒白", 7, "ab黒"},  // the value's second character would need 8
        {"ab%sc", "黒", 5, "ab黒"},   // the value fits, then there is no room for c
        {"%s!", "黒白", 6, "黒白"},   // exactly full
        {"%s", "xyz", 2, "xy"},       // ASCII cuts anywhere
        {"黒%s", "x", 2, ""},
    };
    for (const Case& c : cases) {
        char out[16];
        const std::string_view value = c.value;
        const std::size_t size =
            fillInto(std::span<char>(out, c.room), c.pattern, std::span(&value, 1));
        EXPECT_EQ(std::string_view(out, size), c.filled) << c.pattern << " in " << c.room;
    }
}

TEST(Fill, StopsAtTheEndOfItsBuffer) {
    const std::string longValue(500, 'x');
    const FilledText filled = fill("slot %s!", longValue);
    EXPECT_EQ(filled.text().size(), sizeof filled.bytes);
    EXPECT_EQ(filled.text().substr(0, 7), "slot xx");
}

}  // namespace
}  // namespace rumona
