#include "text/catalogue.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace rumona {

namespace {

constexpr std::uint32_t magic = 0x950412de;
constexpr std::uint32_t magicSwapped = 0xde120495;
constexpr std::size_t headerSize = 28;

}  // namespace

Catalogue::Catalogue(std::span<const char> file) : bytes(file) {
    if (bytes.size() < headerSize) return;
    const std::uint32_t first = word(0);
    if (first != magic && first != magicSwapped) return;
    swapped = first == magicSwapped;
    // Major revisions 0 and 1 share the tables read here; a later one may not.
    if (word(4) >> 16 > 1) return;
    const std::uint32_t entries = word(8);
    originals = word(12);
    translations = word(16);
    // Every entry is checked once here, so that a lookup can trust the tables.
    const std::uint64_t size = bytes.size();
    const std::uint64_t tableBytes = std::uint64_t{entries} * 8;
    if (originals + tableBytes > size || translations + tableBytes > size) return;
    for (std::uint32_t i = 0; i < entries; ++i) {
        for (const std::uint32_t table : {originals, translations}) {
            const std::uint64_t length = word(table + std::size_t{i} * 8);
            const std::uint64_t offset = word(table + std::size_t{i} * 8 + 4);
            if (offset + length >= size || bytes[offset + length] != '\0') return;
        }
    }
    count = entries;
    // msgfmt writes the originals in byte order, which a binary search needs; a catalogue
    // written otherwise is searched from end to end.
    for (std::uint32_t i = 1; i < count && sorted; ++i)
        sorted = original(i - 1) < original(i);
}

std::uint32_t Catalogue::word(std::size_t offset) const {
    unsigned char b[4];
    std::memcpy(b, bytes.data() + offset, 4);
    if (swapped) {
        std::swap(b[0], b[3]);
        std::swap(b[1], b[2]);
    }
    return std::uint32_t{b[3]} << 24 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[1]} << 8 | b[0];
}

// The text to match: a plural entry's original is its singular, a NUL, then its plural.
std::string_view Catalogue::original(std::uint32_t i) const {
    const std::uint32_t length = word(originals + std::size_t{i} * 8);
    const char* text = bytes.data() + word(originals + std::size_t{i} * 8 + 4);
    // The entry's own NUL, checked when it was read, ends the search at the latest.
    return {text, std::min<std::size_t>(std::strlen(text), length)};
}

const char* Catalogue::translation(std::uint32_t i) const {
    return bytes.data() + word(translations + std::size_t{i} * 8 + 4);
}

const char* Catalogue::find(std::string_view key) const {
    if (sorted) {
        std::uint32_t low = 0;
        std::uint32_t high = count;
        while (low < high) {
            const std::uint32_t middle = low + (high - low) / 2;
            const int order = original(middle).compare(key);
            if (order == 0) return translation(middle);
            if (order < 0) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return nullptr;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        if (original(i) == key) return translation(i);
    }
    return nullptr;
}

}  // namespace rumona
