// What a board file holds, read the plain way: the whole file split into lines, which end at LF,
// at CR LF or at a lone CR (the last line needs no end); a row keeps a line's first eight
// characters of UTF-8, where a byte that belongs to no well-formed sequence is a character of
// its own; a file of fewer than eight lines repeats its last line, and one with no line at all
// gives empty rows.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rumona::test {

struct FileRows {
    std::array<std::string, 8> rows;
};

// The bytes of the character at text[at], found by decoding it: a sequence counts only when its
// lead byte announces its length, every following byte is a continuation, and the code point it
// spells is no overlong form, no surrogate and no more than U+10FFFF.
inline std::size_t characterBytes(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    char32_t point = lead;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 1;
    }
    if (at + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 1;
        point = (point << 6) | (next & 0x3F);
    }
    constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < shortest[length] || point > 0x10FFFF) return 1;
    if (point >= 0xD800 && point <= 0xDFFF) return 1;
    return length;
}

// The characters of a text, each as its bytes.
inline std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t n = characterBytes(text, at);
        out.emplace_back(text.substr(at, n));
        at += n;
    }
    return out;
}

inline FileRows readReference(std::string_view bytes) {
    FileRows result;
    std::string last;
    std::size_t at = 0;
    int lines = 0;
    while (lines < 8 && at < bytes.size()) {
        const std::size_t start = at;
        while (at < bytes.size() && bytes[at] != '\n' && bytes[at] != '\r')
            ++at;
        last.clear();
        const std::vector<std::string> line = characters(bytes.substr(start, at - start));
        for (std::size_t c = 0; c < line.size() && c < 8; ++c)
            last += line[c];
        if (at < bytes.size()) {
            at += bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
        }
        result.rows[lines++] = last;
    }
    for (int i = lines; i < 8; ++i)
        result.rows[i] = last;
    return result;
}

// The cell the character in a row's column (from 0) stands for: only a one-byte digit is one.
inline int cellOf(const std::string& row, std::size_t column) {
    const std::vector<std::string> line = characters(row);
    if (column >= line.size() || line[column].size() != 1) return 0;
    const char ch = line[column][0];
    return ch >= '0' && ch <= '9' ? ch - '0' : 0;
}

}  // namespace rumona::test
