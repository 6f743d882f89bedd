// The fuzzer's checks on the inputs that matter most, so every test run makes them too; the
// fuzzer itself (scripts/fuzz) searches for more.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "fuzz/boardfilecheck.h"

namespace rumona::test {
namespace {

using namespace std::string_literals;

const std::string startFile =
    "00000000\r\n00000000\r\n00000000\r\n00021000\r\n00012000\r\n00000000\r\n00000000\r\n00000000\r"
    "\n";

struct Case {
    const char* name;
    std::string bytes;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class BoardFileBytes : public ::testing::TestWithParam<Case> {};

TEST_P(BoardFileBytes, RowsAsTheFileHoldsThem) {
    EXPECT_EQ(checkBoardFile(GetParam().bytes), "");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BoardFileBytes,
    ::testing::Values(
        Case{"saved", startFile},
        // A file that goes on after its eighth line: the rest is not the board's.
        Case{"ninelines", startFile + "22222222\r\n"},
        Case{"longtail", startFile + std::string(10000, '1')},
        Case{"eighthendsincr", "1\n2\n3\n4\n5\n6\n7\n8\r9\n"},
        Case{"eighthendsincrlf", "1\r2\r3\r4\r5\r6\r7\r8\r\n9"},
        Case{"eighthendsincrcr", "1\r2\r3\r4\r5\r6\r7\r8\r\r9"}, Case{"empty", ""},
        Case{"lonecr", "\r"}, Case{"nolineend", "12121212"},
        Case{"threelines", "11111111\r\n22222222\r\n00000000\r\n"},
        Case{"longlines", std::string(5000, '2') + "\n" + std::string(5000, '1')},
        // A CR as the last byte of the reader's 4096-byte block, its LF in the next.
        Case{"crlfacrossblocks",
             std::string(4095, '1') + "\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n"},
        Case{"eighthcracrossblocks",
             "2\n2\n2\n2\n2\n2\n2\n" + std::string(4081, '1') + "\r\n22222222\r\n"},
        Case{"nulsandhighbytes",
             "1\0"
             "2\xff\x80\n\0\0\n"s},
        Case{"oddcells", "39393939\n45674567\n8\n"},
        Case{"widecharacters",
             "あ1111111\r\n１1\r\n\xF0\x9F\x98\x80"
             "2\xC3\xA9"
             "1\r\n"},
        Case{"brokensequences",
             "\xE3\x81"
             "1\xE3\x81\x82"
             "2\n\xED\xA0\x80"
             "1\n\xC0\xAF\xF4\x90\n"},
        // "あ" takes the last byte of the first 4096-byte block and the first two of the next.
        Case{"characteracrossblocks", std::string(4095, '1') + "\nあ2222222\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardFileBytes, RandomBytes) {
    std::mt19937 rng(7);
    static constexpr std::string_view alphabet = "0123456789\r\n\r\n x";
    // Whole and cut-off pieces of UTF-8 between the digits, so rows meet characters of every
    // length, broken ones and ones across the reader's blocks.
    static constexpr std::array<std::string_view, 6> wide{
        "あ", "１", "é", "\xF0\x9F\x98\x80", "\xE3\x81", "\xED\xA0\x80"};
    for (int n = 0; n < 2000; ++n) {
        const std::size_t size = rng() % (n % 10 == 0 ? 9000 : 120);
        std::string bytes;
        while (bytes.size() < size) {
            const unsigned pick = rng() % 16;
            if (pick == 0) {
                bytes += static_cast<char>(rng());
            } else if (pick <= 2) {
                bytes += wide[rng() % wide.size()];
            } else {
                bytes += alphabet[rng() % alphabet.size()];
            }
        }
        ASSERT_EQ(checkBoardFile(bytes), "") << ::testing::PrintToString(bytes);
    }
}

}  // namespace
}  // namespace rumona::test
