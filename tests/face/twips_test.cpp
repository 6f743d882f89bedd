#include "face/twips.h"

#include <gtest/gtest.h>

#include "face/layout.h"

namespace rumona::face {
namespace {

TEST(Twips, RoundToTheNearestPixel) {
    // Worked out by hand, 15 twips to the pixel; no place falls on a half pixel.
    const struct {
        const char* name;
        int twips;
        int pixels;
    } cases[] = {
        {"0", 0, 0},
        {"7, below the half", 7, 0},
        {"8, above the half", 8, 1},
        {"22", 22, 1},
        {"23", 23, 2},
        {"a dot's 1018", 1018, 68},
        {"the base strip's 3865", 3865, 258},
        {"the client area's 4995", 4995, 333},
        {"-7", -7, 0},
        {"-8", -8, -1},
        {"the logo's -120", -120, -8},
        {"-128", -128, -9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(px(c.twips), c.pixels) << c.name;
}

// A grid's control stands at its column and row by the pitch, each rounded on its own place.
TEST(Twips, GridsStepByTheirPitch) {
    namespace stage = layout::stage;
    EXPECT_EQ(stage::squares.pixels(0), (Rect{8, 8, 34, 34}));
    EXPECT_EQ(stage::squares.pixels(9), (Rect{40, 40, 34, 34}));
    EXPECT_EQ(stage::squares.pixels(63), (Rect{232, 232, 34, 34}));
    EXPECT_EQ(stage::hints.pixels(7), (Rect{240, 16, 17, 17}));
    EXPECT_EQ(layout::splash::logo.pixels(), (Rect{0, -8, 261, 130}));
}

}  // namespace
}  // namespace rumona::face
