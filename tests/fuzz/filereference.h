// What a board file holds, read the plain way: the whole file split into lines, which end at LF,
// at CR LF or at a lone CR (the last line needs no end); a row keeps a line's first eight
// characters; a file of fewer than eight lines repeats its last line, and one with no line at
// all gives empty rows.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace rumona::test {

struct FileRows {
    std::array<std::string, 8> rows;
    // Where the eighth line's text ends and where its line end ends (equal without a line end,
    // and both the file's size when it has fewer than eight lines): a reader has to read up to
    // the first and must not read past the second.
    std::size_t eighttext = 0;
    std::size_t eighthend = 0;
};

inline FileRows readreference(std::string_view bytes) {
    FileRows result;
    std::string last;
    std::size_t at = 0;
    int lines = 0;
    while (lines < 8 && at < bytes.size()) {
        const std::size_t start = at;
        while (at < bytes.size() && bytes[at] != '\n' && bytes[at] != '\r')
            ++at;
        last = std::string(bytes.substr(start, std::min<std::size_t>(at - start, 8)));
        result.eighttext = at;
        if (at < bytes.size()) {
            at += bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
        }
        result.eighthend = at;
        result.rows[lines++] = last;
    }
    for (int i = lines; i < 8; ++i)
        result.rows[i] = last;
    if (lines < 8) result.eighttext = result.eighthend = bytes.size();
    return result;
}

// The cell a character of a row stands for.
inline int cellof(const std::string& row, std::size_t column) {
    if (column >= row.size()) return 0;
    const char ch = row[column];
    return ch >= '0' && ch <= '9' ? ch - '0' : 0;
}

}  // namespace rumona::test
