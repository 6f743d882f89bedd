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
    if (written > 0) size = start + written;
}

}  // namespace rumona
