/*
 * Passes the game's view and clock calls on to the page's js functions, with colours packed into
 * one int and text as a pointer and a length. The arrays pictures and playable are the state that
 * showPicture and setPlayable share: a change to either sends the square again, named from both.
 * The constructor looks up the translated names that setText and showPortrait read later, so the
 * language has to be chosen before a PageView is built.
 */
#include "web/pageview.h"

#include <charconv>
#include <cstddef>
#include <cstring>

#include "board/squarename.h"
#include "face/texts.h"
#include "view/texts.h"
#include "web/library.h"

namespace rumona::web {

namespace {

// Red goes to bits 16 to 23, green to 8 to 15, blue to the lowest eight, so parts must be 0 to
// 255: {1, 2, 3} gives 65536 + 512 + 3 = 66051.
int packed(Rgb c) {
    return (c.r << 16) | (c.g << 8) | c.b;
}

// A square's name as screen readers hear it, "d3 空き": its letter and digit, then what it
// holds; a picture without a word of its own is a piece that is not known, with its number.
struct SquareLabel {
    char bytes[96];
    std::size_t size = 0;
    void add(std::string_view part) {
        // Bytes that no longer fit are dropped: with 90 held, a part of 10 adds 6. No terminating
        // zero is written, so size must travel with bytes.
        const std::size_t n = std::min(part.size(), sizeof bytes - size);
        std::memcpy(bytes + size, part.data(), n);
        size += n;
    }
};

SquareLabel spokenName(int index, int picture, bool playable) {
    SquareLabel label;
    label.add(squareName(squarePos(index)).text());
    label.add(" ");
    if (picture >= 0 && static_cast<std::size_t>(picture) < squareWords.size()) {
        label.add(translate(squareWords[static_cast<std::size_t>(picture)]));
    } else {
        // Twelve bytes hold the longest 32-bit int, -2147483648, at 11 characters; to_chars adds
        // no zero, hence the end pointer.
        char digits[12];
        const char* end = std::to_chars(digits, digits + sizeof digits, picture).ptr;
        label.add(fill(translate(unknownPiece),
                       std::string_view(digits, static_cast<std::size_t>(end - digits)))
                      .text());
    }
    if (!playable) return label;
    // The finished name is filled into a translated phrase, which decides the word order; a second
    // label is needed because the first is still being read.
    SquareLabel said;
    said.add(fill(translate(playableName), std::string_view(label.bytes, label.size)).text());
    return said;
}

}  // namespace

int PageClock::secondsDigit() {
    return jsSecondsDigit();
}

std::uint32_t PageClock::seed() {
    return jsTimeSeed();
}

// The names are kept as views, so the text translate returns has to outlive this object.
PageView::PageView() {
    portraitNames[0] = translate(noRivalName);
    portraitNames[SmilePortrait] = translate(humanRivalName);
    portraitNames[OwnerPortrait] = translate(ownerRivalName);
    portraitNames[DogPortrait] = translate(dogRivalName);
    portraitNames[RobotPortrait] = translate(robotRivalName);
    rivalName = translate(rivalHeading);
    countNames = {translate(blackCountName), translate(whiteCountName)};
    turnNames = {{
        {translate(blackTurn), translate(blackTurnName)},
        {translate(whiteTurn), translate(whiteTurnName)},
        {translate(editTurn), translate(editTurnName)},
    }};
    turnHeading = translate(turnCaption);
}

void PageView::showPicture(int square, int picture) {
    // Kept so that setPlayable can send it again; square must be 0 to 63, as the index is not
    // checked.
    pictures[static_cast<std::size_t>(square)] = picture;
    const SquareLabel name =
        spokenName(square, picture, playable[static_cast<std::size_t>(square)]);
    jsShowPicture(square, picture, name.bytes, name.size);
}

// The picture again, under its new name.
void PageView::setPlayable(int square, bool shown) {
    // Set before the call below, which reads the flag to build the name.
    playable[static_cast<std::size_t>(square)] = shown;
    showPicture(square, pictures[static_cast<std::size_t>(square)]);
}

void PageView::showHint(int square, bool shown) {
    jsShowHint(square, shown ? 1 : 0);
}

void PageView::setHintWidth(int square, int pixels) {
    jsHintWidth(square, pixels);
}

void PageView::setPointer(int square, Pointer pointer) {
    jsPointer(square, static_cast<int>(pointer));
}

void PageView::setText(Text label, std::string_view utf8) {
    // A side control says what it is, as its heading does for the eye; a message line is its
    // text.
    SquareLabel name;
    if (label == Text::BlackCount || label == Text::WhiteCount) {
        name.add(fill(countNames[label == Text::BlackCount ? 0 : 1], utf8).text());
    } else if (label == Text::Turn) {
        name.add(turnHeading);
        name.add(" ");
        name.add(utf8);
        // A caption found here swaps the heading and text for its own spoken name; any other text
        // keeps them as the fallback.
        for (const TurnName& t : turnNames) {
            if (t.caption == utf8) {
                name = {};
                name.add(t.name);
            }
        }
    } else {
        jsText(static_cast<int>(label), utf8.data(), utf8.size(), utf8.data(), utf8.size());
        return;
    }
    jsText(static_cast<int>(label), utf8.data(), utf8.size(), name.bytes, name.size);
}

void PageView::setTurnColours(Rgb background, Rgb text) {
    jsTurnColours(packed(background), packed(text));
}

void PageView::showPortrait(int picture) {
    // A number outside the table still reaches the script, under the general rival name.
    const bool known = picture >= 0 && picture < pictureCount;
    const std::string_view name =
        known ? portraitNames[static_cast<std::size_t>(picture)] : rivalName;
    jsPortrait(picture, name.data(), name.size());
}

void PageView::setBoardColour(Rgb colour) {
    jsBoardColour(packed(colour));
}

void PageView::setWindowColour(Rgb colour) {
    jsWindowColour(packed(colour));
}

void PageView::showMenus(const MenuState& menus) {
    for (int i = 0; i < menuCount; ++i) {
        const Menu item = static_cast<Menu>(i);
        jsMenuEnabled(name(item).data(), menus.enabled(item) ? 1 : 0);
    }
}

void PageView::announce(std::string_view utf8) {
    jsAnnounce(utf8.data(), utf8.size());
}

void PageView::schedule(int milliseconds) {
    // Zero and negative delays become 1; 20 stays 20.
    jsSchedule(milliseconds < 1 ? 1 : milliseconds);
}

void PageView::cancel() {
    jsCancel();
}

}  // namespace rumona::web
