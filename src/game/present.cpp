// The presentation steps that many handlers share.
#include <charconv>

#include "game/designs.h"
#include "game/stage.h"
#include "view/texts.h"

namespace rumona {

namespace {

void writeCount(View& view, Text label, int count) {
    // to_chars writes no terminator, so the text's length comes from the end pointer it returns.
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    view.setText(label, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

}  // namespace

void Stage::drawBoard() {
    for (int i = 0; i < 64; ++i) {
        const Square s = squarePos(i);
        view.showPicture(i, state.board(s.row, s.column));
    }
}

void Stage::showCounts() {
    const Counts counts = countPieces(state.board);
    writeCount(view, Text::BlackCount, counts.black);
    writeCount(view, Text::WhiteCount, counts.white);
    // askStatus reads this copy, since during a move's flips the board is already ahead of the
    // counts in the window.
    shownCounts = counts;
}

void Stage::showLine(Text line, std::string_view utf8) {
    view.setText(line, utf8);
    // Message2 is kept in slot 1 and any other label in slot 0, so askStatus says the first line
    // first.
    ShownLine& kept = shownLines[line == Text::Message2 ? 1 : 0];
    const std::string_view values[] = {utf8};
    kept.size = fillInto(kept.bytes, "%s", values);
    // New text starts unmarked, so markVerdict must come after showLine for the same line, as in
    // judgeMission; the other way round the mark is lost.
    verdictLines[line == Text::Message2 ? 1 : 0] = false;
}

void Stage::markVerdict(Text line) {
    verdictLines[line == Text::Message2 ? 1 : 0] = true;
    // One stale flag serves both lines.
    verdictStale = false;
}

// The board the verdict judged is gone: the lines still show it, the status no longer says it.
void Stage::boardEdited() {
    verdictStale = true;
}

void Stage::blackLook() {
    view.setTurnColours({0, 0, 0}, {255, 255, 255});
    view.setText(Text::Turn, translate(blackTurn));
}

void Stage::whiteLook() {
    view.setTurnColours({255, 255, 255}, {0, 0, 0});
    view.setText(Text::Turn, translate(whiteTurn));
}

void Stage::editLook() {
    view.setTurnColours({192, 192, 192}, {0, 0, 128});
    view.setText(Text::Turn, translate(editTurn));
}

void Stage::sideLook(int side) {
    // A value that is neither side leaves the look as it was.
    if (side == black) blackLook();
    if (side == white) whiteLook();
}

void Stage::setPointers(Pointer pointer) {
    for (int i = 0; i < 64; ++i)
        view.setPointer(i, pointer);
}

void Stage::hideHints() {
    for (int i = 0; i < 64; ++i)
        view.showHint(i, false);
}

void Stage::defaultColours() {
    showDesign(defaultDesign);
}

void Stage::design(int index) {
    // designOf indexes with number - 1 unchecked, so 0 or 6 has to stop here.
    if (index < 1 || index > designCount) return;
    showDesign(index);
}

void Stage::showDesign(int number) {
    view.setBoardColour(designOf(number).board);
    view.setWindowColour(designOf(number).window);
}

void Stage::setPosition(const Rows& rows) {
    // The board is replaced first because both calls after it read it. Verdicts are left alone:
    // resetBoard and loadBoard call boardEdited themselves.
    state.board = positionOf(rows);
    drawBoard();
    showCounts();
}

}  // namespace rumona
