// The game's pictures as data every view draws from: the pictures by number and the window
// icon as pixels, and the splash's title logo as the shapes and texts it is drawn from, since
// its lettering takes the view's own font.
#pragma once

#include <array>
#include <string_view>

#include "face/colours.h"
#include "view/view.h"

namespace rumona::face {

// A picture's pixels in the XPM format, which reads as C: its width, height and palette, then
// one string of palette characters a row. "None" is clear; every other colour is opaque.
using Xpm = const char* const*;

struct NumberedPicture {
    Picture number;  // as View::showPicture gives it
    Xpm pixels;
};

// Every picture the squares and the portrait show, 32 by 32 pixels; the other numbers show
// nothing.
extern const std::array<NumberedPicture, 8> pictures;
using rumona::pictureCount;  // the numbers 0 to 8, as the view counts them

// The window icon, 32 by 32 pixels.
extern const Xpm icon;

// The pointer over the squares while a human is to move, 32 by 32 pixels: an arrow pointing up,
// black in a white outline, for a view whose system has no such pointer of its own (the page's).
// Its hot spot, the pixel that points, is the arrow's tip.
extern const Xpm upArrow;
struct HotSpot {
    int x;
    int y;
};
inline constexpr HotSpot upArrowTip{9, 1};

// ---- the title logo -------------------------------------------------------------------------

namespace logo {

// A box in the logo's pixels; the pieces stand at fractions of a pixel.
struct Box {
    double left;
    double top;
    double width;
    double height;
};

inline constexpr int width = 261;
inline constexpr int height = 130;
inline constexpr Rgb background{255, 255, 255};

// A strip of board with a row of pieces on it, on a base in the colour of the window's own
// strip under the board. Both are outlined in black, two pixels wide.
inline constexpr Rgb olive{128, 128, 0};
inline constexpr int outline = 2;
inline constexpr Box strip{14, 80, 233, 30};
inline constexpr Box base{14, 110, 233, 8};

// Eight pieces, each white where its place is one past a multiple of three, black elsewhere,
// in a dark grey outline one pixel wide.
inline constexpr int pieceCount = 8;
inline constexpr Box firstPiece{20, 83, 24, 24};
inline constexpr double piecePitch = 28.5;
inline constexpr Rgb pieceOutline{40, 40, 40};
constexpr bool whitePiece(int index) {
    return index % 3 == 1;
}

// The name in maroon bold over a faint shadow three pixels down and to the right, centred in
// its box; the version in teal bold, right-aligned and centred on its line.
inline constexpr std::string_view title = "ルモナ";
inline constexpr double titlePoints = 30;
inline constexpr Box titleBox{0, 11, 261, 60};
inline constexpr int shadowOffset = 3;
inline constexpr Rgb shadow{0, 0, 0};
inline constexpr int shadowAlpha = 60;                                  // of 255
inline constexpr std::string_view version = "Version " RUMONA_VERSION;  // from project(VERSION)
inline constexpr double versionPoints = 8;
inline constexpr Box versionBox{0, 62, 255, 16};
inline constexpr Rgb versionColour{0, 128, 128};

}  // namespace logo

}  // namespace rumona::face
