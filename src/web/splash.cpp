// The splash: the title logo drawn from the face's shapes and texts, as the desktop draws it,
// over the window for its two seconds.
#include "web/splash.h"
#include "face/layout.h"
#include "face/pictures.h"
#include "face/texts.h"
#include "web/library.h"

namespace rumona::web {

namespace {

namespace logo = face::logo;

int packed(Rgb c) {
    return (c.r << 16) | (c.g << 8) | c.b;
}

// Only the left edge moves by dx, so one box can serve a whole row of shapes.
void shape(bool ellipse, logo::Box b, double dx, Rgb fill, Rgb outline, int width) {
    jsLogoShape(ellipse ? 1 : 0, b.left + dx, b.top, b.width, b.height, packed(fill),
                packed(outline), width);
}

// The offset is added to both left and top, which shifts the text diagonally; right goes over as 1
// or 0.
void text(std::string_view utf8, logo::Box b, double offset, double points, Rgb colour, int alpha,
          bool right) {
    jsLogoText(utf8.data(), utf8.size(), b.left + offset, b.top + offset, b.width, b.height, points,
               packed(colour), alpha, right ? 1 : 0);
}

}  // namespace

void showSplash() {
    namespace at = face::layout::splash;
    const face::Size client = at::client.pixels();
    const face::Rect place = at::logo.pixels();
    jsPlace("splash", 0, 0, client.width, client.height);
    jsPlace(at::logo.name, place.x, place.y, place.width, place.height);

    // The drawing runs from back to front: canvas, strip, base, pieces, then texts, so a later
    // item lies over an earlier one where they overlap.
    jsLogoCanvas(logo::width, logo::height, packed(logo::background));
    shape(false, logo::strip, 0, logo::olive, Rgb{}, logo::outline);
    shape(false, logo::base, 0, face::maroon, Rgb{}, logo::outline);
    // Piece i stands i pitches right of the first, so piece 0 is at firstPiece itself and piece 2
    // two pitches along.
    for (int i = 0; i < logo::pieceCount; ++i) {
        const Rgb piece = logo::whitePiece(i) ? Rgb{255, 255, 255} : Rgb{};
        shape(true, logo::firstPiece, i * logo::piecePitch, piece, logo::pieceOutline, 1);
    }
    // The shadow is the same title in the same box, shifted and with its own alpha; it comes first
    // so that the opaque title covers it.
    text(logo::title, logo::titleBox, logo::shadowOffset, logo::titlePoints, logo::shadow,
         logo::shadowAlpha, false);
    text(logo::title, logo::titleBox, 0, logo::titlePoints, face::maroon, 255, false);
    text(logo::version, logo::versionBox, 0, logo::versionPoints, logo::versionColour, 255, true);

    // Held in a variable because jsSplash takes a bare pointer into its bytes.
    const FilledText name = fill(translate(logoName), RUMONA_VERSION);
    jsSplash(at::showTime, name.bytes, name.size);
}

}  // namespace rumona::web
