// A compiled GNU gettext catalogue (.mo) read by the text layer itself, for a C library whose
// gettext cannot be used: emscripten's (WebAssembly) fails to map the file, refuses the codeset
// and ignores LANGUAGE. The format: a header of 32-bit words in the writer's byte order (magic,
// revision, count, the offsets of the table of originals and of translations), each table a
// length and an offset per entry, each text ending in a NUL. A text with a context is found as
// "context\x04text", as gettext's pgettext builds it. The hash table is not read.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace rumona {

class Catalogue {
  public:
    // Reads the catalogue in `bytes`, which must outlive it and any text it gives. A file that
    // is not one, or one with any entry outside its bytes or not ending in a NUL, holds no text.
    explicit Catalogue(std::span<const char> bytes);

    bool valid() const { return count > 0; }
    // The translation of the key, or null where there is none; the header for the empty key.
    // A plural entry answers with its first form.
    const char* find(std::string_view key) const;

  private:
    std::uint32_t word(std::size_t offset) const;
    std::string_view original(std::uint32_t i) const;
    const char* translation(std::uint32_t i) const;

    std::span<const char> bytes;
    bool swapped = false;
    bool sorted = true;
    std::uint32_t count = 0;
    std::uint32_t originals = 0;
    std::uint32_t translations = 0;
};

}  // namespace rumona
