// How much a listener hears, and how fast: the characters of what is said, without spaces and
// signs of punctuation, and the most of them said in any ten seconds of the fake's virtual time.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/startedgame.h"

namespace rumona::test {

// A character a listener hears: neither a space nor a sign of punctuation, in ASCII, among the
// Japanese signs (、。「」（）！ and their kin) or the typographic quotes.
inline std::int64_t heardCharacters(std::string_view utf8) {
    std::int64_t count = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? byte : byte & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += length;
        const bool ascii = c < 0x80 && (c == ' ' || (c > ' ' && c < 0x7F && !std::isalnum(c)));
        const bool japanese = (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF0F) ||
                              (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
                              (c >= 0xFF5B && c <= 0xFF65);
        const bool quotes = c >= 0x2018 && c <= 0x2026;
        if (!ascii && !japanese && !quotes) ++count;
    }
    return count;
}

// Each announcement with the virtual time it was made at.
using Said = std::vector<std::pair<std::int64_t, std::string>>;

// The most characters heard in any ten seconds.
inline std::int64_t busiestTenSeconds(const Said& said) {
    std::int64_t most = 0;
    for (std::size_t first = 0; first < said.size(); ++first) {
        std::int64_t sum = 0;
        for (std::size_t n = first; n < said.size() && said[n].first < said[first].first + 10'000;
             ++n)
            sum += heardCharacters(said[n].second);
        most = std::max(most, sum);
    }
    return most;
}

// What was said, and when, in a whole match between the computers.
inline Said spectatorMatch(Command item, int digit, bool everyMove) {
    Game game;
    game.clock.digit = digit;
    if (everyMove) game.stage.toggleEveryMove();
    Said said;
    std::int64_t heard = game.view.announcements;
    game.view.afterTick = [&] {
        game.checkInvariants();
        for (; heard < game.view.announcements; ++heard)
            said.emplace_back(game.view.now, std::string(game.view.announcement(heard)));
    };
    game.command(item);
    game.settle();
    EXPECT_EQ(game.state().phase, Phase::Editing);
    return said;
}

}  // namespace rumona::test
