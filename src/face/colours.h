// The colours of the windows' fixed parts, which no design changes: the one place both views
// take them from. Each has a name too, for a view that styles its parts by names (the page).
#pragma once

#include <array>

#include "view/view.h"

namespace rumona::face {

// The maroon of the strip under the board, in the window and in the logo, and of the logo's
// name.
inline constexpr Rgb maroon{128, 0, 0};
// The green of the headings over the side's controls.
inline constexpr Rgb headingColour{0, 128, 0};
// The rings that show where the side to move can play.
inline constexpr Rgb hintColour{255, 0, 0};
// The silver outline of the message lines' black frame.
inline constexpr Rgb messageFrameOutline{192, 192, 192};
// The ring of the square that has the keyboard's focus.
inline constexpr Rgb focusRing{0, 120, 215};
// The one line of pixels round the windows that draw their own frame: the splash, the version
// dialog.
inline constexpr Rgb frameBorder{96, 96, 96};
// The version dialog's lines in teal, the two addresses among them in olive.
inline constexpr Rgb dialogText{0, 128, 128};
inline constexpr Rgb addressText{128, 128, 0};

struct NamedColour {
    const char* name;
    Rgb colour;
};
inline constexpr std::array<NamedColour, 8> namedColours{{
    {"maroon", maroon},
    {"heading", headingColour},
    {"hint", hintColour},
    {"message-frame", messageFrameOutline},
    {"focus-ring", focusRing},
    {"frame-border", frameBorder},
    {"dialog-text", dialogText},
    {"address", addressText},
}};

}  // namespace rumona::face
