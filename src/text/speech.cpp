#include "text/speech.h"

#include <span>

#include "text/translate.h"

namespace rumona {

void Speech::say(std::string_view sentence) {
    // As it is, per cent signs and all: only a pattern's placeholders are read.
    if (!sentence.empty()) add("%s", &sentence, 1);
}

void Speech::say(std::string_view pattern, std::string_view value) {
    add(pattern, &value, 1);
}

void Speech::say(std::string_view pattern, std::string_view first, std::string_view second) {
    const std::string_view values[] = {first, second};
    add(pattern, values, 2);
}

void Speech::add(std::string_view pattern, const std::string_view* values, std::size_t count) {
    if (pattern.empty()) return;
    std::size_t start = size;
    if (start > 0) {
        if (start == bytes.size()) return;
        bytes[start++] = ' ';
    }
    const std::size_t written = fillInto(std::span<char>(bytes).subspan(start), pattern,
                                         std::span<const std::string_view>(values, count));
    // A sentence with no room left at all leaves no space behind it either.
    if (written == 0) return;
    // A screen reader would pause at every space of a run: each is said as one, from the space
    // between two sentences on, and none opens the announcement.
    std::size_t out = size;
    for (std::size_t in = size; in < start + written; ++in) {
        const char c = bytes[in];
        if (c == ' ' && (out == 0 || bytes[out - 1] == ' ')) continue;
        bytes[out++] = c;
    }
    size = out;
}

}  // namespace rumona
