// The presentation steps that many handlers share.
#include <charconv>

#include "game/stage.h"
#include "view/texts.h"

namespace rumona {

namespace {

constexpr Rgb defaultboard{128, 128, 0};
constexpr Rgb defaultwindow{255, 255, 192};

struct DesignColours {
    Rgb board;
    Rgb window;
};

// Ordered by design number: design(1) takes entry 0, whose colours equal the defaults above.
constexpr std::array<DesignColours, 5> designs{{
    {{128, 128, 0}, {255, 255, 192}},    // 濃い黄色
    {{255, 255, 0}, {0, 0, 0}},          // 薄い黄色
    {{0, 128, 0}, {128, 128, 128}},      // 緑色
    {{0, 255, 0}, {128, 128, 0}},        // 黄緑色
    {{192, 192, 192}, {128, 255, 255}},  // 灰色
}};

// to_chars writes no terminating zero, so the length comes from the end pointer it returns; eight
// bytes are ample for a count of at most 64.
void writecount(View& view, Text label, int count) {
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    view.settext(label, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

}  // namespace

void Stage::drawboard() {
    for (int i = 0; i < 64; ++i) {
        const Square s = squarepos(i);
        view.showpicture(i, state.board(s.row, s.column));
    }
}

// Keeps the counts as shown: during a flip the board already runs ahead of them, and askstatus()
// must repeat what the window says.
void Stage::showcounts() {
    const Counts counts = countpieces(state.board);
    writecount(view, Text::blackcount, counts.black);
    writecount(view, Text::whitecount, counts.white);
    showncounts = counts;
}

// Any line but message2 is kept in entry 0. The bytes are copied because callers pass views of
// temporaries, such as the filled mission title, which are gone by the time askstatus() reads
// them.
void Stage::showline(Text line, std::string_view utf8) {
    view.settext(line, utf8);
    ShownLine& kept = shownlines[line == Text::message2 ? 1 : 0];
    const std::string_view values[] = {utf8};
    kept.size = fillinto(kept.bytes, "%s", values);
}

void Stage::blacklook() {
    view.setturncolours({0, 0, 0}, {255, 255, 255});
    view.settext(Text::turn, translate(blackturn));
}

void Stage::whitelook() {
    view.setturncolours({255, 255, 255}, {0, 0, 0});
    view.settext(Text::turn, translate(whiteturn));
}

void Stage::editlook() {
    view.setturncolours({192, 192, 192}, {0, 0, 128});
    view.settext(Text::turn, translate(editturn));
}

// A side that is neither black nor white leaves the turn label as it is.
void Stage::sidelook(int side) {
    if (side == black) blacklook();
    if (side == white) whitelook();
}

void Stage::setpointers(Pointer pointer) {
    for (int i = 0; i < 64; ++i)
        view.setpointer(i, pointer);
}

void Stage::hidehints() {
    for (int i = 0; i < 64; ++i)
        view.showhint(i, false);
}

void Stage::defaultcolours() {
    view.setboardcolour(defaultboard);
    view.setwindowcolour(defaultwindow);
}

void Stage::design(int index) {
    if (index < 1 || index > 5) return;
    view.setboardcolour(designs[index - 1].board);
    view.setwindowcolour(designs[index - 1].window);
}

// The board is replaced first, as drawing and counting both read it; the phase and the side to
// move stay as they were.
void Stage::setposition(const Rows& rows) {
    state.board = positionof(rows);
    drawboard();
    showcounts();
}

}  // namespace rumona
