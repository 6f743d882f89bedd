// The text layer without a catalogue, as every core test runs: each text comes back as the
// very bytes of the code, and the numbers go into their texts as the window shows them.
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "text/coretexts.h"
#include "text/translate.h"

namespace rumona {
namespace {

// The C locale has no catalogue, whatever gettext may find on the machine, and neither has a
// Japanese one (coretests --user-locale under ja_JP.UTF-8).
TEST(Translate, WithoutACatalogueGivesTheTextItself) {
    const std::string_view locale = std::setlocale(LC_MESSAGES, nullptr);
    ASSERT_TRUE(locale == "C" || locale.starts_with("ja_JP")) << locale;
    for (const ContextText& text : coretexts()) {
        SCOPED_TRACE(std::string(text.context) + "|" + std::string(text.text));
        const std::string_view shown = translate(text);
        // The same bytes at the same place: a view into the table, not a copy.
        EXPECT_EQ(shown.data(), text.text.data());
        EXPECT_EQ(shown.size(), text.text.size());
        EXPECT_FALSE(catalogued(text));
    }
    EXPECT_EQ(translate("turn", "黒"), "黒");
    // The empty text stays empty instead of becoming a catalogue's header.
    EXPECT_EQ(translate(std::string_view{}), "");
    EXPECT_EQ(translate(""), "");
    EXPECT_FALSE(catalogued(""));
    // Nor does it name a language, so the help keeps its Japanese page.
    EXPECT_EQ(cataloguelanguage(), "");
}

// A core text is known by its bytes, wherever they lie: a copy of one comes back as the copy
// itself, as the table's own entry does, and not as the entry.
TEST(Translate, KnowsACoreTextByItsBytesNotItsPlace) {
    for (const ContextText& text : coretexts()) {
        const std::string context(text.context);
        const std::string copy(text.text);
        const std::string_view shown = translate(context, copy);
        EXPECT_EQ(shown.data(), copy.data()) << text.text;
        EXPECT_EQ(shown.size(), copy.size()) << text.text;
    }
}

// A view that does not end where its literal ends is looked up by its own bytes only.
TEST(Translate, LooksUpTheViewNotTheLiteralAroundIt) {
    constexpr std::string_view whole = "黒パス";
    const std::string_view part = whole.substr(0, 3);
    EXPECT_EQ(translate(part).data(), part.data());
    EXPECT_EQ(translate(part).size(), 3u);
}

TEST(Translate, EveryCoreTextOnceAndNoneEmpty) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const ContextText& text : coretexts()) {
        EXPECT_FALSE(text.text.empty());
        seen.insert({std::string(text.context), std::string(text.text)});
    }
    // Spot checks of each table reaching the list; the template test holds the rest.
    for (const char* text :
         {"「やった！", "  少しだけリバースがうまいのよ。」", "「バフ、バフ。」",
          "試合中でないのでコマ配置の変更が可能です。", "データ %s を読み込みました。",
          "ＭＩＳＳＩＯＮ %s", "シロヲスベテケセ。", "EDIT"})
        EXPECT_EQ(seen.count({"", text}), 1u) << text;
    EXPECT_EQ(seen.count({"turn", "白"}), 1u);
    EXPECT_EQ(seen.count({"", "白"}), 0u) << "the turn label's 白 has its context";
}

struct TemplateEntry {
    std::string context;
    std::string text;
    std::string references;
};

// The entries of po/rumona.pot, the header left out.
std::vector<TemplateEntry> templateentries() {
    std::ifstream in(RUMONA_TEMPLATE);
    EXPECT_TRUE(in) << RUMONA_TEMPLATE;
    std::vector<TemplateEntry> entries;
    TemplateEntry entry;
    std::string* open = nullptr;  // the field a continued string goes on
    const auto unquote = [](std::string_view quoted) {
        std::string out;
        for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
            if (quoted[i] == '\\' && i + 2 < quoted.size()) {
                ++i;
                out += quoted[i] == 'n' ? '\n' : quoted[i];
            } else {
                out += quoted[i];
            }
        }
        return out;
    };
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#: ", 0) == 0) {
            entry.references += line.substr(3) + " ";
        } else if (line.rfind("msgctxt ", 0) == 0) {
            entry.context = unquote(std::string_view(line).substr(8));
            open = &entry.context;
        } else if (line.rfind("msgid ", 0) == 0) {
            entry.text = unquote(std::string_view(line).substr(6));
            open = &entry.text;
        } else if (line.rfind("msgstr ", 0) == 0) {
            if (!entry.text.empty()) entries.push_back(entry);
            entry = {};
            open = nullptr;
        } else if (!line.empty() && line[0] == '"' && open != nullptr) {
            *open += unquote(line);
        }
    }
    return entries;
}

// Every text the template gathers from the core is in the list that is warmed before play, so
// none is first looked up, and allocated for, during a match. The Qt binding's texts are
// looked up when its window is built.
TEST(Translate, TheWarmedListHoldsEveryCoreTextOfTheTemplate) {
    std::set<std::pair<std::string, std::string>> listed;
    for (const ContextText& text : coretexts())
        listed.insert({std::string(text.context), std::string(text.text)});
    const std::vector<TemplateEntry> entries = templateentries();
    ASSERT_FALSE(entries.empty());
    std::size_t core = 0;
    for (const TemplateEntry& entry : entries) {
        const bool fromcore = entry.references.find("src/") != std::string::npos &&
                              entry.references.find("src/ui/qt/") == std::string::npos;
        if (!fromcore) continue;
        ++core;
        EXPECT_EQ(listed.count({entry.context, entry.text}), 1u)
            << entry.context << "|" << entry.text << " from " << entry.references;
    }
    EXPECT_EQ(core, listed.size()) << "the list holds a text the template lacks";
}

TEST(Fill, PutsTheValueWhereThePlaceholderIs) {
    struct Case {
        const char* pattern;
        const char* value;
        const char* filled;
    };
    const Case cases[] = {
        {"データ %s を読み込みました。", "2", "データ 2 を読み込みました。"},
        {"ＭＩＳＳＩＯＮ %s", "７", "ＭＩＳＳＩＯＮ ７"},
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

TEST(Fill, StopsAtTheEndOfItsBuffer) {
    const std::string longvalue(500, 'x');
    const FilledText filled = fill("slot %s!", longvalue);
    EXPECT_EQ(filled.text().size(), sizeof filled.bytes);
    EXPECT_EQ(filled.text().substr(0, 7), "slot xx");
}

}  // namespace
}  // namespace rumona
