// The page's start: the language, the window built from the face's tables, and the game. What
// the player does comes back through the exported calls at the end.
#include <sys/stat.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "face/colours.h"
#include "face/layout.h"
#include "face/menus.h"
#include "face/pictures.h"
#include "face/texts.h"
#include "files/boardfile.h"
#include "game/coretexts.h"
#include "web/library.h"
#include "web/pageview.h"
#include "web/splash.h"

namespace rumona::web {

namespace {

namespace at = face::layout;

void place(const at::Place& p) {
    const face::Rect r = p.pixels();
    jsPlace(p.name, r.x, r.y, r.width, r.height);
}

void grid(const at::Grid& g) {
    for (int i = 0; i < 64; ++i) {
        char name[24];
        const std::size_t prefix = std::strlen(g.prefix);
        std::memcpy(name, g.prefix, prefix);
        const int digits = i < 10 ? 1 : 2;
        if (digits == 2) name[prefix] = static_cast<char>('0' + i / 10);
        name[prefix + static_cast<std::size_t>(digits) - 1] = static_cast<char>('0' + i % 10);
        name[prefix + static_cast<std::size_t>(digits)] = '\0';
        const face::Rect r = g.pixels(i);
        jsPlace(name, r.x, r.y, r.width, r.height);
    }
}

void caption(const char* name, std::string_view text, bool address = false) {
    jsCaption(name, text.data(), text.size(), address ? 1 : 0);
}

int xpmLines(face::Xpm pixels) {
    int width = 0;
    int height = 0;
    int colours = 0;
    std::sscanf(pixels[0], "%d %d %d", &width, &height, &colours);
    return 1 + colours + height;
}

void buildWindow(std::string_view language) {
    const std::string_view title = translate(programName);
    const face::Size client = at::stage::client.pixels();
    jsWindow(client.width, client.height, language.data(), title.data(), title.size());
    for (const at::Place* p : at::stage::places)
        place(*p);
    grid(at::stage::squares);
    grid(at::stage::hints);
    caption(at::stage::turnHeading.name, translate(turnCaption));
    caption(at::stage::blackHeading.name, translate(blackCountHeading));
    caption(at::stage::whiteHeading.name, translate(whiteCountHeading));
    caption(at::stage::portraitHeading.name, translate(rivalHeading));
    for (const face::NamedColour& c : face::namedColours)
        jsColour(c.name, (c.colour.r << 16) | (c.colour.g << 8) | c.colour.b);

    for (const face::NumberedPicture& picture : face::pictures)
        jsPicture(picture.number, picture.pixels, xpmLines(picture.pixels));
    jsPicture(-1, face::icon, xpmLines(face::icon));
    jsPointerPicture(static_cast<int>(Pointer::UpArrow), face::upArrow, xpmLines(face::upArrow),
                     face::upArrowTip.x, face::upArrowTip.y);

    for (const face::MenuRow& row : face::menuRows) {
        const bool files = row.kind == face::MenuRow::BoardFiles;
        const std::string_view text = row.caption.empty() ? row.caption : translate(row.caption);
        // The board files' rows are one item a slot, as the desktop makes them.
        for (int n = 1; n <= (files ? boardSlots : 1); ++n) {
            const std::string_view digit = face::slotDigits[static_cast<std::size_t>(n - 1)];
            const FilledText filled = fill(text, digit);
            const std::string_view shown = files ? filled.text() : text;
            jsMenuRow(row.depth, row.kind, row.name, shown.data(), shown.size(),
                      static_cast<int>(row.command), files ? n : row.index,
                      static_cast<int>(row.action));
        }
    }
}

// The help in the catalogue's language, as the desktop chooses it: help_en.html for English,
// help.html where the texts are the Japanese they are written in. It opens in a dialog of the
// desktop help window's size, under the same caption.
void nameHelpPage() {
    const std::string_view language = catalogueLanguage();
    char path[64] = "help/help.html";
    if (!language.empty() && language.size() < 32)
        std::snprintf(path, sizeof path, "help/help_%.*s.html", static_cast<int>(language.size()),
                      language.data());
    jsHelpPage(path);
    const face::Size size = at::help::preferred;
    jsPlace("helpdialog", 0, 0, size.width, size.height);
    caption("helptitle", translate(helpCaption));
    caption("helpclose", translate(closeCaption));
}

void buildVersionDialog() {
    const face::Size client = at::version::client.pixels();
    jsPlace("versiondialog", 0, 0, client.width, client.height);
    for (const at::Place& p : at::version::lines)
        place(p);
    place(at::version::okButton);
    const FilledText version = fill(translate(versionLine), RUMONA_VERSION);
    struct Line {
        std::string_view text;
        bool address;
    };
    const std::array<Line, 6> lines{{
        {translate(productLine), false},
        {version.text(), false},
        {translate(mailLine), false},
        {mailAddress, true},
        {translate(webLine), false},
        {webAddress, true},
    }};
    for (std::size_t i = 0; i < lines.size(); ++i)
        caption(at::version::lines[i].name, lines[i].text, lines[i].address);
    caption(at::version::okButton.name, translate(okCaption));
}

// The language the page asks for, "en" or "ja": English from its catalogue, Japanese as the
// code writes it. The C library's environment is the page's own, so it is set here.
std::string_view chooseLanguage(int argc, char** argv) {
    const bool english = argc > 1 && std::string_view(argv[1]) == "en";
    if (english) {
        setenv("LANGUAGE", "en", 1);
        setenv("LC_ALL", "en_US.UTF-8", 1);
    } else {
        unsetenv("LANGUAGE");
        setenv("LC_ALL", "C.UTF-8", 1);
    }
    std::setlocale(LC_ALL, "");
    bindCatalogues("/locale");
    warmTexts();
    return english ? "en" : "ja";
}

}  // namespace

Stage& stage() {
    static PageClock clock;
    static PageView view;
    static Stage game(view, clock);
    return game;
}

}  // namespace rumona::web

int main(int argc, char** argv) {
    // emscripten starts with a umask that leaves a new file unreadable, even to itself.
    umask(022);
    const std::string_view language = rumona::web::chooseLanguage(argc, argv);
    rumona::web::buildWindow(language);
    rumona::web::buildVersionDialog();
    rumona::web::nameHelpPage();
    rumona::web::stage().startup();
    rumona::web::showSplash();
    return 0;
}

// ---- what the player does, called by the page ----------------------------------------------
extern "C" {

void pageClick(int square) {
    if (square >= 0 && square < 64) rumona::web::stage().squareClicked(square);
}

// The board files live in the page's store: a load takes the slot's bytes into the file the
// game reads, and a save's file goes into the store as it takes the slot's place.
void pageCommand(int command, int index) {
    if (command < 0 || command >= rumona::commandCount) return;
    const auto item = static_cast<rumona::Command>(command);
    const bool slot = item == rumona::Command::Save || item == rumona::Command::Load;
    const bool inRange = index >= 1 && index <= rumona::boardSlots;
    const rumona::SlotName path = inRange ? rumona::slotName(index) : rumona::SlotName{};
    if (slot && inRange) jsSlotFetch(index, path.path, item == rumona::Command::Save ? 1 : 0);
    rumona::web::stage().command(item, index);
    if (item == rumona::Command::Save && inRange) jsSlotSaved(index, path.path);
}

// S, L, B, 1 to 8, M, H and V, as the desktop's window takes them: the status, the legal
// squares, the board, one row, the last move, the moves before it and the pace of a match
// between the computers; a to h in lower case, the page's Shift with a column letter, one
// column; E, an arrow key that would leave the board, and A one that moves within it.
void pageKey(int key) {
    rumona::Stage& game = rumona::web::stage();
    if (key >= 'a' && key <= 'h') {
        game.askColumn(key - 'a' + 1);
    } else if (key == 'M') {
        game.askLastMove();
    } else if (key == 'H') {
        game.askHistory();
    } else if (key == 'V') {
        game.toggleEveryMove();
    } else if (key == 'E') {
        game.sayEdge();
    } else if (key == 'A') {
        game.otherKey();
    } else if (key == 'S') {
        game.askStatus();
    } else if (key == 'L') {
        game.askLegalSquares();
    } else if (key == 'B') {
        game.askBoard();
    } else if (key >= '1' && key <= '8') {
        game.askRow(key - '0');
    }
}

void pageProceed() {
    rumona::web::stage().proceed();
}
}
