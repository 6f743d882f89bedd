// What a screen reader is to say next, gathered sentence by sentence in a buffer of its own, so
// that a whole announcement is put together during play without allocating. The game says the
// parts of one step of play as they happen (a move, the counts after it, whose turn it is) and
// hands them over as one announcement, which a screen reader speaks without the pauses and the
// "notification" that it puts between two.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace rumona {

class Speech {
  public:
    // Room for the longest announcement of the game: the board read aloud when no two squares
    // side by side hold the same, each square a run of its own (some 1,420 bytes in Japanese,
    // with a hand-edited file's digits on every square), and a move of the computer with its two
    // lines of chatter several times over.
    static constexpr std::size_t room = 2048;

    // A sentence in the user's language, as it is; or a pattern, whose placeholders take the
    // values as fillInto() puts them. Sentences are kept apart by a space; an empty one adds
    // nothing. What does not fit is left out, never half a character of it. A run of spaces,
    // within a sentence or where two meet, is kept as one, and the text ends in none.
    void say(std::string_view sentence);
    void say(std::string_view pattern, std::string_view value);
    void say(std::string_view pattern, std::string_view first, std::string_view second);

    std::string_view text() const {
        return {bytes.data(), size > 0 && bytes[size - 1] == ' ' ? size - 1 : size};
    }
    bool empty() const { return size == 0; }
    void clear() { size = 0; }

  private:
    void add(std::string_view pattern, const std::string_view* values, std::size_t count);

    std::array<char, room> bytes{};
    std::size_t size = 0;
};

}  // namespace rumona
