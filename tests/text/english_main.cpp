// The game under an English locale, the standard way: LANGUAGE and LANG name English, the
// program calls setlocale(LC_ALL, "") and binds the build's catalogues. The texts are the
// English of po/en.po. Needs en_US.UTF-8 generated (scripts/setup test does it).
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "ai/dice.h"
#include "game/coretexts.h"
#include "game/texts.h"
#include "support/pace.h"
#include "support/scratchfolder.h"
#include "support/startedgame.h"
#include "text/catalogue.h"
#include "text/messages.h"
#include "text/templateentries.h"
#include "text/translate.h"
#include "view/texts.h"

namespace rumona::test {
namespace {

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Japanese script on a line: kana, kanji and the corner brackets of speech (U+3000 to U+9FFF).
// The English keeps full-width Latin letters in the robot's banner, which are not in the range.
bool hasJapanese(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0xE0 || lead >= 0xF0 || i + 2 >= utf8.size()) continue;
        const unsigned point = (lead & 0x0Fu) << 12 |
                               (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6 |
                               (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
        if (point >= 0x3000 && point <= 0x9FFF) return true;
    }
    return false;
}

// The message lines as the view wrote them, from its log.
std::vector<std::string> messagesWritten(const FakeView& view) {
    std::vector<std::string> lines;
    for (const std::string& entry : view.log) {
        if (entry.rfind("message ", 0) == 0 || entry.rfind("message2 ", 0) == 0)
            lines.push_back(entry);
    }
    return lines;
}

TEST(English, EveryCoreTextIsInTheCatalogue) {
    for (const ContextText& text : coreTexts()) {
        EXPECT_TRUE(catalogued(text)) << text.context << "|" << text.text;
        EXPECT_FALSE(hasJapanese(translate(text))) << text.text << " → " << translate(text);
    }
}

// The core's texts are answered from what the catalogue gave once; that must be what it gives
// now, each text's own translation and not a neighbour's.
TEST(English, CoreTextsAreAnsweredAsTheCatalogueAnswersThem) {
    for (const ContextText& text : coreTexts()) {
        std::string key;
        if (!text.context.empty()) key = std::string(text.context) + '\004';
        key += text.text;
        const char* found = catalogueText(key.c_str());
        ASSERT_NE(found, nullptr) << text.context << "|" << text.text;
        EXPECT_EQ(translate(text), std::string_view(found)) << text.context << "|" << text.text;
    }
}

// The language changes with what gettext chooses it by, even after the core's texts were
// answered once: the locale of messages, LANGUAGE with a setlocale, and the binding. Each step
// starts from the answers the step before it left.
TEST(English, CoreTextsFollowTheLocaleAndTheBinding) {
    namespace fs = std::filesystem;
    const fs::path empty = fs::path(::testing::TempDir()) / "rumona-no-catalogues";
    fs::create_directories(empty);
    const std::string emptyFolder = empty.string();
    // Whatever fails, the tests after this one find the start's English.
    struct Restore {
        ~Restore() {
            setenv("LANGUAGE", "en", 1);
            std::setlocale(LC_ALL, "");
            bindCatalogues(RUMONA_LOCALE_DIR);
        }
    } restore;
    struct Step {
        const char* what;
        std::function<void()> change;
        bool english;
    };
    const Step steps[] = {
        {"as the test starts", [] {}, true},
        {"C messages", [] { std::setlocale(LC_MESSAGES, "C"); }, false},
        {"the environment's locale again", [] { std::setlocale(LC_ALL, ""); }, true},
        {"LANGUAGE=ja, with no catalogue",
         [] {
             setenv("LANGUAGE", "ja", 1);
             std::setlocale(LC_ALL, "");
         },
         false},
        {"LANGUAGE=ja:en, the first without a catalogue",
         [] {
             setenv("LANGUAGE", "ja:en", 1);
             std::setlocale(LC_ALL, "");
         },
         true},
        {"LANGUAGE=ja again",
         [] {
             setenv("LANGUAGE", "ja", 1);
             std::setlocale(LC_ALL, "");
         },
         false},
        {"no LANGUAGE: the language of en_US.UTF-8",
         [] {
             unsetenv("LANGUAGE");
             std::setlocale(LC_ALL, "");
         },
         true},
        {"LANGUAGE=en again",
         [] {
             setenv("LANGUAGE", "en", 1);
             std::setlocale(LC_ALL, "");
         },
         true},
        {"bound to a folder without catalogues", [&] { bindCatalogues(emptyFolder.c_str()); },
         false},
        {"bound to the build's catalogues again", [] { bindCatalogues(RUMONA_LOCALE_DIR); }, true},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(translate(welcome), step.english ? "Have fun with Rumona!" : welcome)
            << step.what;
        EXPECT_EQ(translate(blackTurn), step.english ? "BLK" : "黒") << step.what;
    }
    fs::remove_all(empty);
}

// The text layer's own reader (text/catalogue.h, in use in WebAssembly) on the build's English
// catalogue: it finds every text of the template, and gives for each what the catalogue in use
// gives (on the desktop, gettext's answer; there the reader is held to the C library's).
TEST(English, TheCatalogueReaderReadsTheBuildsCatalogue) {
    const std::string bytes =
        fileBytes(std::string(RUMONA_LOCALE_DIR) + "/en/LC_MESSAGES/rumona.mo");
    ASSERT_FALSE(bytes.empty());
    const Catalogue catalogue(std::span<const char>(bytes.data(), bytes.size()));
    ASSERT_TRUE(catalogue.valid());
    const std::vector<TemplateEntry> entries = templateEntries(RUMONA_TEMPLATE);
    ASSERT_FALSE(entries.empty());
    for (const TemplateEntry& entry : entries) {
        const std::string key =
            entry.context.empty() ? entry.text : entry.context + '\004' + entry.text;
        const char* read = catalogue.find(key);
        const char* answered = catalogueText(key.c_str());
        ASSERT_NE(read, nullptr) << key;
        ASSERT_NE(answered, nullptr) << key;
        EXPECT_STREQ(read, answered) << key;
    }
    ASSERT_NE(catalogue.find(""), nullptr);
    EXPECT_STREQ(catalogue.find(""), catalogueText(""));
    EXPECT_EQ(catalogue.find("a text the game never shows"), nullptr);
}

// The build's catalogue cut short at every size, and with each word of its header spoiled:
// none is read, and none crashes the reader.
TEST(English, TheCatalogueReaderRefusesTheBuildsCatalogueDamaged) {
    const std::string bytes =
        fileBytes(std::string(RUMONA_LOCALE_DIR) + "/en/LC_MESSAGES/rumona.mo");
    ASSERT_FALSE(bytes.empty());
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        const Catalogue cut(std::span<const char>(bytes.data(), size));
        ASSERT_FALSE(cut.valid()) << size;
        ASSERT_EQ(cut.find(welcome), nullptr) << size;
    }
    // The magic, the revision, the count and the tables' offsets, each all ones.
    for (std::size_t at = 0; at < 20; at += 4) {
        std::string spoiled = bytes;
        spoiled.replace(at, 4, 4, '\xFF');
        const Catalogue catalogue(std::span<const char>(spoiled.data(), spoiled.size()));
        EXPECT_FALSE(catalogue.valid()) << at;
        EXPECT_EQ(catalogue.find(welcome), nullptr) << at;
    }
}

// The catalogue in use names its language, by which the help picks its page.
TEST(English, TheCatalogueNamesItsLanguage) {
    EXPECT_EQ(catalogueLanguage(), "en");
}

TEST(English, StartUp) {
    Game game;
    EXPECT_EQ(game.message(), "Have fun with Rumona!");
    EXPECT_EQ(game.message2(), "No match on: click the squares to edit the board.");
    EXPECT_EQ(game.turn(), "EDIT");
}

// The human asks for hints with a click on a square where no move is legal, then moves; the
// owner answers with a line of her chatter, and the turn label is back on black.
TEST(English, AHumanMoveWithHints) {
    Game game;
    // The owner's first row of chatter holds on a first draw of 9.
    std::uint32_t seed = 0;
    for (Dice dice;; ++seed) {
        dice.reseed(seed);
        if (dice.draw() == 9) break;
    }
    game.clock.seedValue = seed;
    game.command(Command::OwnerFirstBlack);
    game.settle();
    EXPECT_EQ(game.turn(), "BLK");
    game.click('a', 1);
    EXPECT_EQ(game.view.hintsShown(), 4);
    game.play('d', 3);
    ASSERT_EQ(game.turnSide(), black);
    EXPECT_EQ(game.message(), "“In Reversi, grabbing too many");
    EXPECT_EQ(game.message2(), "  discs isn't smart, you know.”");
    EXPECT_EQ(game.turn(), "BLK");
}

// A whole match between the computers: every line of chatter and barking on the way is
// English, and so are the result and the edit hint after it.
TEST(English, ASpectatorMatchToItsResult) {
    for (const Command item : {Command::DogVsOwner, Command::OwnerVsDog}) {
        SCOPED_TRACE(name(item));
        Game game;
        game.view.logging = true;
        game.clock.digit = 3;
        game.command(item);
        ASSERT_TRUE(game.view.runUntilIdle());
        ASSERT_EQ(game.state().phase, Phase::Editing);
        const std::vector<std::string> lines = messagesWritten(game.view);
        EXPECT_GT(lines.size(), 20u);
        for (const std::string& line : lines)
            EXPECT_FALSE(hasJapanese(line)) << line;
        EXPECT_TRUE(game.message() == "Game over!  Black wins!" ||
                    game.message() == "Game over!  White wins!" ||
                    game.message() == "Game over!  It's a draw!")
            << game.message();
        EXPECT_EQ(game.message2(), "No match on: click the squares to edit the board.");
        EXPECT_EQ(game.turn(), "EDIT");
    }
}

// A match between the computers is heard at some 15 English characters a second at most, over
// any ten seconds: every tenth move and the result.
TEST(English, ASpectatorMatchAtAListenersPace) {
    for (const Command item : {Command::DogVsOwner, Command::OwnerVsDog}) {
        for (const int digit : {0, 5}) {
            SCOPED_TRACE(std::string(name(item)) + " digit " + std::to_string(digit));
            const Said said = spectatorMatch(item, digit, false);
            ASSERT_GE(said.size(), 3u);
            EXPECT_LE(busiestTenSeconds(said), 150);
            EXPECT_EQ(said[1].second.rfind("Move 10. Black ", 0), 0u) << said[1].second;
            EXPECT_NE(said.back().second.find("Game over!"), std::string::npos);
        }
    }
}

// What screen readers hear is English too: a move, a refusal, and every announcement of a
// whole match between the computers.
TEST(English, Announcements) {
    Game game;
    game.command(Command::Humans);
    game.settle();
    EXPECT_EQ(game.view.lastAnnouncement(), "Black to move.");
    game.click('a', 1);
    EXPECT_EQ(game.view.lastAnnouncement(), "a1 cannot be played. Legal moves: c4, d3, e6, f5.");
    game.play('d', 3);
    EXPECT_EQ(game.view.lastAnnouncement(), "Black d3, 1 turned. Black 4, white 1. White to move.");

    Game spectator;
    spectator.stage.toggleEveryMove();
    spectator.view.logging = true;
    spectator.command(Command::OwnerVsDog);
    ASSERT_TRUE(spectator.view.runUntilIdle());
    int heard = 0;
    for (const std::string& entry : spectator.view.log) {
        if (!entry.starts_with("announce ")) continue;
        ++heard;
        EXPECT_FALSE(hasJapanese(entry)) << entry;
    }
    EXPECT_GT(heard, 20);
}

// A board with a digit of no side on it, which the board key names.
void withUnknownDisc(Game& g) {
    g.set({"1110009", "", "", "00021000", "00012000"});
}

void twoMoves(Game& g) {
    g.command(Command::Humans);
    g.settle();
    g.play('d', 3);
    g.play('c', 3);
}

// The keys for the ear answer in English too, in the words of the squares' names.
TEST(English, KeysForTheEar) {
    struct Case {
        const char* name;
        void (*setup)(Game&);
        void (*ask)(Stage&);
        const char* heard;
    };
    const Case cases[] = {
        {"status at start-up", [](Game&) {}, [](Stage& s) { s.askStatus(); },
         "No match on: editing the board. Black 2, white 2. Have fun with Rumona! No match on: "
         "click the squares to edit the board."},
        {"status against the dog", [](Game& g) { g.command(Command::DogFirstWhite); },
         [](Stage& s) { s.askStatus(); },
         "White to move. Black 2, white 2. Rival: Mukuru, playing black."},
        {"status of two computers", [](Game& g) { g.command(Command::DogVsOwner); },
         [](Stage& s) { s.askStatus(); },
         "Black to move. Black 2, white 2. Watching: Mukuru on black, Mukuru's owner on white."},
        {"legal outside a match", [](Game&) {}, [](Stage& s) { s.askLegalSquares(); },
         "No match on: nowhere to play."},
        {"legal for black",
         [](Game& g) {
             g.command(Command::Humans);
             g.settle();
         },
         [](Stage& s) { s.askLegalSquares(); }, "Black can play c4, d3, e6, f5."},
        {"legal for a side that must pass",
         [](Game& g) {
             g.set({"21000000"});
             g.command(Command::Humans);
         },
         [](Stage& s) { s.askLegalSquares(); }, "Black has nowhere to play."},
        {"the board", withUnknownDisc, [](Stage& s) { s.askBoard(); },
         "a1 to c1 black, d1 to f1 empty, g1 unknown disc 9, h1 empty. a2 to h3 empty. a4 to c4 "
         "empty, d4 white, e4 black, f4 to h4 empty. a5 to c5 empty, d5 black, e5 white, f5 to "
         "h5 empty. a6 to h8 empty."},
        {"a row", [](Game&) {}, [](Stage& s) { s.askRow(8); }, "a8 to h8 empty."},
        {"a column", [](Game&) {}, [](Stage& s) { s.askColumn(4); },
         "d1 to d3 empty, d4 white, d5 black, d6 to d8 empty."},
        {"the last move before any", [](Game&) {}, [](Stage& s) { s.askLastMove(); },
         "No move yet."},
        {"the last move", twoMoves, [](Stage& s) { s.askLastMove(); },
         "White c3, 1 turned. Black 3, white 3."},
        {"the moves", twoMoves, [](Stage& s) { s.askHistory(); }, "Black d3, White c3."},
        {"the spectator key", [](Game&) {}, [](Stage& s) { s.toggleEveryMove(); },
         "Watching: every move spoken."},
        {"an edge", [](Game&) {}, [](Stage& s) { s.sayEdge(); }, "edge"},
    };
    for (const Case& c : cases) {
        Game game;
        c.setup(game);
        const std::int64_t before = game.view.announcements;
        c.ask(game.stage);
        EXPECT_EQ(game.view.announcements - before, 1) << c.name;
        EXPECT_EQ(game.view.lastAnnouncement(), c.heard) << c.name;
    }
}

TEST(English, MissionBanners) {
    struct Case {
        int mission;
        const char* title;
        const char* objective;
    };
    const Case cases[] = {
        {1, "MISSION 1", "DEFEAT ME."},
        {2, "MISSION 2", "TAKE ALL 64 DISCS."},
        {3, "MISSION 3", "TAKE 15 DISCS OR MORE."},
        {6, "MISSION 6", "WIPE OUT ALL WHITE."},
        {7, "MISSION 7", "DEFEAT ME."},
    };
    for (const Case& c : cases) {
        Game game;
        game.reachMission(c.mission);
        EXPECT_EQ(game.message(), c.title);
        EXPECT_EQ(game.message2(), c.objective);
    }
    // A lost mission and the end of a whole run.
    Game lost;
    lost.reachMission(1);
    lost.set({"22222222", "22222222", "22222222", "22222222", "22222222", "22222222", "22222222",
              "2222222"});
    ASSERT_TRUE(lost.view.runUntilIdle());
    EXPECT_EQ(lost.message(), "Mission failed.");
    EXPECT_EQ(lost.message2(), "No match on: click the squares to edit the board.");
    Game won;
    won.reachMission(7);
    won.set({"11111111", "11111111", "11111111", "11111111", "11111111", "11111111", "11111111",
             "11111111"});
    ASSERT_TRUE(won.view.runUntilIdle());
    EXPECT_EQ(won.message(), "ALL MISSIONS COMPLETE!");
    EXPECT_EQ(won.message2(), "You play Reversi like a pro.");
}

// The board slots' messages, with the slot's number where the English puts it. The slots are
// files in the working folder, so the test works in a folder of its own.
TEST(English, SlotMessagesCarryTheirNumber) {
    const ScratchFolder folder("rumona-english-slots");
    ASSERT_TRUE(folder.entered());
    Game game;
    game.command(Command::Save, 2);
    game.command(Command::Load, 2);
    EXPECT_EQ(game.message(), "Board loaded from slot 2.");
    game.command(Command::Load, 3);
    EXPECT_EQ(game.message(), "Could not load slot 3.");
}

}  // namespace
}  // namespace rumona::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The standard choice by locale, with nothing else in the environment to override it.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANGUAGE", "en", 1);
    setenv("LANG", "en_US.UTF-8", 1);
    if (std::setlocale(LC_ALL, "") == nullptr) {
        std::fprintf(stderr, "en_US.UTF-8 is not generated on this machine: scripts/setup test\n");
        return 1;
    }
    if (!rumona::bindCatalogues(RUMONA_LOCALE_DIR)) {
        std::fprintf(stderr, "gettext refused the catalogues of %s\n", RUMONA_LOCALE_DIR);
        return 1;
    }
    // As the program does before play: the game's texts are answered from then on without
    // asking gettext.
    rumona::warmTexts();
    const rumona::test::ScratchFolder folder("rumona-englishtests");
    if (!folder.entered()) {
        std::fprintf(stderr, "no scratch folder to work in\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
