// The text layer's own reader of compiled catalogues, on catalogues built here byte by byte:
// written in either byte order, and damaged in the ways a file on disk can be. A damaged one
// must not crash the reader nor translate anything. englishtests read the build's own.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "text/catalogue.h"

namespace rumona {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// As msgfmt writes one: the header, the two tables, then the texts, each with its NUL; no
// hash table. The entries are written in the order given; msgfmt's is that of their bytes, as
// `sample` is (白 is E7 99 BD, 黒 E9 BB 92).
struct MoFile {
    std::string bytes;
    bool bigEndian = false;

    void put(std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            const int shift = bigEndian ? 24 - 8 * i : 8 * i;
            bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> shift & 0xFF);
        }
    }

    MoFile(const Entries& entries, bool big) : bigEndian(big) {
        const auto count = static_cast<std::uint32_t>(entries.size());
        const std::uint32_t originals = 28;
        const std::uint32_t translations = originals + 8 * count;
        bytes.assign(translations + 8 * count, '\0');
        put(0, 0x950412de);
        put(4, 0);
        put(8, count);
        put(12, originals);
        put(16, translations);
        put(20, 0);
        put(24, 0);
        for (std::uint32_t i = 0; i < count; ++i) {
            for (const auto& [table, text] : {std::pair{originals, entries[i].first},
                                              std::pair{translations, entries[i].second}}) {
                put(table + 8 * i, static_cast<std::uint32_t>(text.size()));
                put(table + 8 * i + 4, static_cast<std::uint32_t>(bytes.size()));
                bytes += text;
                bytes += '\0';
            }
        }
    }

    Catalogue read() const { return Catalogue(std::span<const char>(bytes.data(), bytes.size())); }
};

const Entries sample = {
    {"", "Language: en\nContent-Type: text/plain; charset=UTF-8\n"},
    {"turn\x04黒", "BLK"},
    {"白", "White"},
    {"黒", "Black"},
    {"黒の番です。", "Black to move."},
};

TEST(Catalogue, FindsEveryEntryInEitherByteOrder) {
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        const MoFile file(sample, big);
        const Catalogue catalogue = file.read();
        ASSERT_TRUE(catalogue.valid());
        for (const auto& [original, translation] : sample) {
            const char* found = catalogue.find(original);
            ASSERT_NE(found, nullptr) << original;
            EXPECT_EQ(std::string(found), translation);
        }
        // A key is matched whole: neither a part of an entry nor one that runs past it.
        for (const char* absent : {"黒の", "黒の番です。。", "turn", "turn\x04白", "緑", "\x04黒"})
            EXPECT_EQ(catalogue.find(absent), nullptr) << absent;
    }
}

// A catalogue not in byte order, as msgfmt would not write one, is still read whole.
TEST(Catalogue, FindsEntriesOutOfOrder) {
    const Entries shuffled = {{"白", "White"}, {"", "Language: en\n"}, {"黒", "Black"}};
    const MoFile file(shuffled, false);  // the catalogue reads its bytes in place
    const Catalogue catalogue = file.read();
    ASSERT_TRUE(catalogue.valid());
    for (const auto& [original, translation] : shuffled)
        EXPECT_EQ(std::string(catalogue.find(original)), translation);
    EXPECT_EQ(catalogue.find("緑"), nullptr);
}

// A plural entry is found by its singular and answers with its first form.
TEST(Catalogue, APluralEntryGivesItsFirstForm) {
    const Entries plural = {{"", "Language: en\n"},
                            {std::string("石\0石たち", 11), std::string("stone\0stones", 12)}};
    const MoFile file(plural, false);  // the catalogue reads its bytes in place
    const Catalogue catalogue = file.read();
    ASSERT_TRUE(catalogue.valid());
    ASSERT_NE(catalogue.find("石"), nullptr);
    EXPECT_EQ(std::string(catalogue.find("石")), "stone");
}

void expectNothingRead(const std::string& bytes) {
    const Catalogue catalogue(std::span<const char>(bytes.data(), bytes.size()));
    EXPECT_FALSE(catalogue.valid());
    for (const auto& entry : sample)
        EXPECT_EQ(catalogue.find(entry.first), nullptr) << entry.first;
}

// Cut anywhere, the file loses at least its last text's NUL, so no cut is read.
TEST(Catalogue, ATruncatedFileTranslatesNothing) {
    const MoFile file(sample, false);
    for (std::size_t size = 0; size < file.bytes.size(); ++size) {
        SCOPED_TRACE(size);
        expectNothingRead(file.bytes.substr(0, size));
    }
}

TEST(Catalogue, ADamagedFileTranslatesNothing) {
    struct Damage {
        const char* what;
        std::size_t at;
        std::uint32_t value;
    };
    const std::uint32_t translations = 28 + 8 * static_cast<std::uint32_t>(sample.size());
    const Damage damages[] = {
        {"no magic", 0, 0x12345678},
        {"a later major revision", 4, 0x00020000},
        {"more entries than the file holds", 8, 0x20000000},
        {"a count whose tables overflow 32 bits", 8, 0xFFFFFFFF},
        {"the originals past the end", 12, 0xFFFFFFF0},
        {"the translations past the end", 16, 0x7FFFFFFF},
        {"an original past the end", 28 + 8 + 4, 0xFFFFFFFF},
        {"an original's length past the end", 28 + 8, 0xFFFFFFFF},
        {"a length that wraps its offset", 28 + 16, 0xFFFFFFFF - 10},
        {"a translation past the end", translations + 8 + 4, 0x10000000},
        {"a length that misses the NUL", translations + 8, 1},
    };
    for (const bool big : {false, true}) {
        for (const Damage& damage : damages) {
            SCOPED_TRACE(std::string(damage.what) + (big ? ", big-endian" : ""));
            MoFile file(sample, big);
            file.put(damage.at, damage.value);
            expectNothingRead(file.bytes);
        }
    }
    // A text that runs into the next without its NUL.
    MoFile file(sample, false);
    file.bytes[file.bytes.size() - 1] = 'x';
    expectNothingRead(file.bytes);
}

}  // namespace
}  // namespace rumona
