// Where the controls of the main window, the splash and the version dialog stand, in twips
// (twips.h turns them into pixels). Every view builds its windows from these tables, the fit
// tool measures texts against them, and rumona-layout writes them out for the end-to-end tests,
// so that a place is written once.
#pragma once

#include <array>

#include "face/twips.h"

namespace rumona::face::layout {

// A control's place in its window's client area, under the control's object name.
struct Place {
    const char* name;
    int left;
    int top;
    int width;
    int height;
    constexpr Rect pixels() const { return twipRect(left, top, width, height); }
};

struct Extent {
    int width;
    int height;
    constexpr Size pixels() const { return {px(width), px(height)}; }
};

// Eight by eight controls of one size, a1 at the top left and h8 at the bottom right, each
// named by `prefix` and its index 0 to 63, row by row.
struct Grid {
    const char* prefix;
    int left;   // of a1
    int top;    // of a1
    int pitch;  // from one column or row to the next
    int size;   // each control's width and height
    constexpr Rect pixels(int index) const {
        return twipRect(left + pitch * (index % 8), top + pitch * (index / 8), size, size);
    }
};

// ---- the main window ------------------------------------------------------------------------

namespace stage {

inline constexpr Extent client{4935, 4995};

inline constexpr Place board{"board", 120, 120, 3870, 3855};
inline constexpr Place messageFrame{"messageframe", 120, 4200, 4695, 735};
// A square is 510 twips (34 pixels) at a pitch of 480 (32), so that the borders of neighbours
// lie side by side and the pictures inside them meet.
inline constexpr Grid squares{"square", 120, 120, 480, 510};
// The strip under the board, as if it stood on a base, and the four dots on the grid.
inline constexpr Place baseStrip{"basestrip", 120, 3960, 3865, 135};
inline constexpr std::array<Place, 4> dots{{
    {"dot0", 1018, 1022, 135, 135},
    {"dot1", 1018, 2942, 135, 135},
    {"dot2", 2942, 1020, 135, 135},
    {"dot3", 2938, 2942, 135, 135},
}};

// The side column: each heading over the control it names.
inline constexpr Place turnHeading{"turnheading", 4080, 120, 735, 255};
inline constexpr Place turn{"turn", 4080, 480, 735, 375};
inline constexpr Place blackHeading{"blackheading", 4080, 1080, 735, 255};
inline constexpr Place blackCount{"blackcount", 4080, 1440, 735, 375};
inline constexpr Place whiteHeading{"whiteheading", 4080, 2040, 735, 255};
inline constexpr Place whiteCount{"whitecount", 4080, 2400, 735, 375};
inline constexpr Place portraitHeading{"portraitheading", 4080, 3000, 735, 255};
inline constexpr Place portrait{"portrait", 4200, 3360, 495, 495};

// The two message lines, inside the message frame.
inline constexpr Place message{"message", 240, 4320, 4455, 255};
inline constexpr Place message2{"message2", 240, 4560, 4455, 255};

// The hint circles, in front of the middle of their squares.
inline constexpr Grid hints{"hint", 240, 240, 480, 255};

// Every place above but the grids'.
inline constexpr std::array<const Place*, 17> places{
    &board,      &messageFrame,    &baseStrip, &dots[0],      &dots[1],    &dots[2],
    &dots[3],    &turnHeading,     &turn,      &blackHeading, &blackCount, &whiteHeading,
    &whiteCount, &portraitHeading, &portrait,  &message,      &message2,
};

}  // namespace stage

// ---- the splash -----------------------------------------------------------------------------

namespace splash {

inline constexpr Extent client{3945, 1860};
// The logo at its picture's size, 261 by 130 pixels, standing 120 twips above the client area
// so that its top rows are cut off.
inline constexpr Place logo{"logo", 0, -120, 3915, 1950};
// It stands this many milliseconds from its show to the main window's.
inline constexpr int showTime = 2000;

}  // namespace splash

// ---- the version dialog ---------------------------------------------------------------------

namespace version {

inline constexpr Extent client{3615, 2445};
// The lines by row; row 2 is left blank. They stand 2895 twips (193 pixels) wide, but for the
// e-mail address, narrower, the line over the web address and the address itself, wider.
inline constexpr std::array<Place, 6> lines{{
    {"line0", 120, 120, 2895, 255},
    {"line1", 120, 360, 2895, 255},
    {"line3", 120, 960, 2895, 255},
    {"line4", 120, 1200, 1935, 255},
    {"line5", 120, 1440, 3135, 255},
    {"line6", 120, 1680, 3495, 255},
}};
inline constexpr Place okButton{"okbutton", 120, 2040, 3375, 375};

}  // namespace version

// ---- the help window ------------------------------------------------------------------------

namespace help {

// In pixels: the window's size before the screen's room bounds it. It holds no controls of
// the layout's, only its page.
inline constexpr Size preferred{560, 620};

}  // namespace help

}  // namespace rumona::face::layout
