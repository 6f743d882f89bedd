// The fuzzer's checks on the inputs that matter most, so every test run makes them too; the
// fuzzer itself (scripts/fuzz) searches for more.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "fuzz/boardfilecheck.h"

namespace rumona::test {
namespace {

using namespace std::string_literals;

const std::string startfile =
    "00000000\r\n00000000\r\n00000000\r\n00021000\r\n00012000\r\n00000000\r\n00000000\r\n00000000\r"
    "\n";

struct Case {
    const char* name;
    std::string bytes;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class BoardFileBytes : public ::testing::TestWithParam<Case> {};

TEST_P(BoardFileBytes, ReadExactlyToTheEighthLine) {
    EXPECT_EQ(checkboardfile(GetParam().bytes), "");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BoardFileBytes,
    ::testing::Values(
        Case{"saved", startfile},
        // A file that goes on after its eighth line: the rest is not the board's to read.
        Case{"ninelines", startfile + "22222222\r\n"},
        Case{"longtail", startfile + std::string(10000, '1')},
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
        Case{"oddcells", "39393939\n45674567\n8\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardFileBytes, RandomBytes) {
    std::mt19937 rng(7);
    static constexpr std::string_view alphabet = "0123456789\r\n\r\n x";
    for (int n = 0; n < 2000; ++n) {
        std::string bytes(rng() % (n % 10 == 0 ? 9000 : 120), '\0');
        for (char& ch : bytes) {
            ch = rng() % 16 == 0 ? static_cast<char>(rng()) : alphabet[rng() % alphabet.size()];
        }
        ASSERT_EQ(checkboardfile(bytes), "") << ::testing::PrintToString(bytes);
    }
}

}  // namespace
}  // namespace rumona::test
