#include "board/squarename.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace rumona {
namespace {

// The letters run left to right and the digits top to bottom, as the squares' indices do.
TEST(SquareName, NamesEachSquareByItsEdges) {
    const struct {
        int index;
        const char* name;
    } cases[] = {{0, "a1"}, {7, "h1"}, {19, "d3"}, {37, "f5"}, {56, "a8"}, {63, "h8"}};
    for (const auto& c : cases)
        EXPECT_EQ(squareName(squarePos(c.index)).text(), c.name) << c.index;
    std::set<std::string> names;
    for (int i = 0; i < 64; ++i)
        names.insert(std::string(squareName(squarePos(i)).text()));
    EXPECT_EQ(names.size(), 64u);
}

}  // namespace
}  // namespace rumona
