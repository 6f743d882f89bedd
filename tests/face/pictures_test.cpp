// The pictures' data as any view reads it: every picture the game numbers is there once, and
// each is a whole 32 by 32 picture of its own palette, so that no view shows a torn one.
#include "face/pictures.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace rumona::face {
namespace {

// The faults of one XPM: its header, its palette and its rows.
std::string faultsOf(Xpm xpm) {
    std::istringstream header(xpm[0]);
    int width = 0;
    int height = 0;
    int colours = 0;
    int perPixel = 0;
    header >> width >> height >> colours >> perPixel;
    if (width != 32 || height != 32 || perPixel != 1 || colours < 1)
        return std::string("header ") + xpm[0];
    std::set<char> palette;
    for (int i = 1; i <= colours; ++i) {
        const std::string entry = xpm[i];
        if (entry.size() < 5 || entry.substr(1, 3) != " c ") return "palette entry " + entry;
        const std::string value = entry.substr(4);
        if (value != "None" && (value.size() != 7 || value[0] != '#'))
            return "palette value " + value;
        if (!palette.insert(entry[0]).second) return "palette key twice " + entry;
    }
    for (int y = 0; y < height; ++y) {
        const std::string row = xpm[1 + colours + y];
        if (static_cast<int>(row.size()) != width) return "row " + std::to_string(y);
        for (const char c : row) {
            if (palette.count(c) == 0) return "row " + std::to_string(y) + " key " + c;
        }
    }
    return {};
}

TEST(Pictures, EveryNumberedPictureOnceAndWhole) {
    std::set<int> numbers;
    for (const NumberedPicture& picture : pictures) {
        EXPECT_TRUE(numbers.insert(picture.number).second) << picture.number;
        EXPECT_GT(picture.number, NoPicture);
        EXPECT_LT(picture.number, pictureCount);
        EXPECT_EQ(faultsOf(picture.pixels), "") << picture.number;
    }
    for (const Picture number : {BlackPiece, WhitePiece, TurningBlack, TurningWhite, SmilePortrait,
                                 OwnerPortrait, DogPortrait, RobotPortrait})
        EXPECT_EQ(numbers.count(number), 1u) << number;
    EXPECT_EQ(faultsOf(icon), "");
}

// The up arrow points where its hot spot is: the hot spot is its topmost black pixel, with
// nothing but clear pixels or the outline above it, so a redrawn arrow cannot leave it behind.
TEST(Pictures, TheUpArrowPointsWithItsTip) {
    ASSERT_EQ(faultsOf(upArrow), "");
    const auto pixel = [](int x, int y) { return upArrow[1 + 3 + y][x]; };
    ASSERT_STREQ(upArrow[1], ". c None");
    ASSERT_STREQ(upArrow[2], "# c #000000");
    EXPECT_EQ(pixel(upArrowTip.x, upArrowTip.y), '#');
    for (int y = 0; y < upArrowTip.y; ++y) {
        for (int x = 0; x < 32; ++x)
            EXPECT_NE(pixel(x, y), '#') << x << ", " << y;
    }
    for (int x = 0; x < 32; ++x) {
        if (x != upArrowTip.x) {
            EXPECT_NE(pixel(x, upArrowTip.y), '#') << x;
        }
    }
}

}  // namespace
}  // namespace rumona::face
