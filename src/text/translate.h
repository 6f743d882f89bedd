// The user's language. Every text the user reads is written here in Japanese, which is also its
// message id in the GNU gettext catalogues of the text domain "rumona" (po/): translate() looks
// it up in the catalogue of the user's locale and gives the Japanese back where there is none.
// gettext's run-time is part of the C library, so the core needs no toolkit for this; in
// WebAssembly the text layer reads the catalogues itself (text/messages.h).
//
// xgettext gathers the texts by the two names below (po/CMakeLists.txt), so both are called
// with the string literal itself.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace rumona {

inline constexpr const char* textDomainName = "rumona";

// A Japanese text that needs more than one translation, told apart by a context.
struct ContextText {
    std::string_view context;
    std::string_view text;
};

// Marks a text in a table, to be translated where it is shown; the text itself, unchanged.
template <std::size_t N>
constexpr std::string_view translatable(const char (&text)[N]) {
    return {text, N - 1};
}
template <std::size_t M, std::size_t N>
constexpr ContextText translatable(const char (&context)[M], const char (&text)[N]) {
    return {{context, M - 1}, {text, N - 1}};
}

// The text in the user's language: the catalogue's translation, else the text itself. The
// empty text stays empty (gettext would answer it with the catalogue's header). The result
// lives as long as the program: either the text or the loaded catalogue's own bytes. A kept
// text (keepAnswers) is answered as gettext answered it once for the locale in force, so that
// play allocates nothing; any other text is asked of gettext on each call.
std::string_view translate(std::string_view text);
std::string_view translate(ContextText text);
std::string_view translate(std::string_view context, std::string_view text);

// Room for the texts whose answers are kept.
inline constexpr std::size_t maxKeptTexts = 128;

// Asks gettext for each of the texts now and keeps its answers, for translate() to give without
// asking it again; after a change of the locale of messages, of LANGUAGE or of the binding it
// asks again by itself, at the first kept text it is given. The texts must live as long as the
// program; those past maxKeptTexts are asked of gettext on each call. Replaces any texts kept
// before.
void keepAnswers(std::span<const ContextText> texts);

// Whether the catalogue in use holds the text, even one whose translation is the same.
bool catalogued(std::string_view text);
bool catalogued(ContextText text);

// Points gettext at the folder of compiled catalogues (<dir>/<lang>/LC_MESSAGES/rumona.mo)
// and asks for UTF-8 whatever the locale's own encoding. Call after setlocale(LC_ALL, "");
// false if gettext refused.
bool bindCatalogues(const char* localeDir);

// The language of the catalogue in use, as its header's Language field names it ("en"), or
// empty where texts come back as they are written. For choosing pages that are not texts of
// the catalogue, such as the help; looked up when asked, so not for use during play.
std::string_view catalogueLanguage();

// A text with one %s, filled in a buffer of its own: the number as the game writes it goes
// where the catalogue's text has its placeholder, and %% stands for a per cent sign.
struct FilledText {
    char bytes[192];
    std::size_t size;
    std::string_view text() const { return {bytes, size}; }
};
FilledText fill(std::string_view pattern, std::string_view value);

// A text with several values, written into `out`: each %s takes the next value, and %N$s the
// N-th, so that a translation may put them in the order its grammar wants (msgfmt --check
// accepts that order). A placeholder without a value stays as it is written. What does not fit
// is cut before the character that would not fit whole. The number of bytes written.
std::size_t fillInto(std::span<char> out, std::string_view pattern,
                     std::span<const std::string_view> values);

}  // namespace rumona
