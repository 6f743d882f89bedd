// A fixed list of texts, gathered at compile time from the tables of each part of the game: the
// tests hold the catalogues to it, and translate() answers its texts without asking gettext
// during play (translate.h, keepAnswers).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "text/translate.h"

namespace rumona {

// Whether a text is shown on a control, where it must fit, or only heard from a screen reader.
enum class Heard : bool { No, Yes };

struct TextList {
    // Room enough for the game's texts: gathering them at compile time fails where they outgrow
    // it.
    static constexpr std::size_t room = 128;

    std::array<ContextText, room> texts{};
    std::array<Heard, room> heard{};
    std::size_t size = 0;

    // The empty text is none: a remark of one line leaves its second line empty.
    constexpr void add(ContextText text, Heard only = Heard::No) {
        if (text.text.empty()) return;
        texts[size] = text;
        heard[size] = only;
        ++size;
    }
    constexpr void add(std::string_view text, Heard only = Heard::No) {
        add(ContextText{{}, text}, only);
    }
};

}  // namespace rumona
