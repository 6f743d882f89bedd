#include "text/translate.h"

#include <libintl.h>

#include <cstring>

namespace rumona {

namespace {

// gettext wants a key ending in a NUL, which a view need not have; the key is copied here, on
// the stack, so that a lookup allocates nothing. No text of the game comes near this size.
struct Key {
    char bytes[256];
    bool fits = false;

    Key(std::string_view context, std::string_view text) {
        // A context goes before the text, joined by EOT, as gettext's own pgettext does it.
        const std::size_t size = context.empty() ? text.size() : context.size() + 1 + text.size();
        if (size >= sizeof bytes) return;
        char* end = bytes;
        if (!context.empty()) {
            std::memcpy(end, context.data(), context.size());
            end += context.size();
            *end++ = '\004';
        }
        std::memcpy(end, text.data(), text.size());
        end[text.size()] = '\0';
        fits = true;
    }
};

// The catalogue's text for the key, or null when gettext hands the key itself back.
const char* lookup(const Key& key) {
    if (!key.fits) return nullptr;
    const char* found = dgettext(textdomainname, key.bytes);
    return found == key.bytes ? nullptr : found;
}

}  // namespace

std::string_view translate(std::string_view context, std::string_view text) {
    if (text.empty()) return text;
    const char* found = lookup(Key(context, text));
    return found != nullptr ? std::string_view(found) : text;
}

std::string_view translate(std::string_view text) {
    return translate({}, text);
}

std::string_view translate(ContextText text) {
    return translate(text.context, text.text);
}

bool catalogued(std::string_view text) {
    return !text.empty() && lookup(Key({}, text)) != nullptr;
}

bool catalogued(ContextText text) {
    return !text.text.empty() && lookup(Key(text.context, text.text)) != nullptr;
}

bool bindcatalogues(const char* localedir) {
    return bindtextdomain(textdomainname, localedir) != nullptr &&
           bind_textdomain_codeset(textdomainname, "UTF-8") != nullptr;
}

std::string_view cataloguelanguage() {
    // gettext answers the empty text with the header of the catalogue it found, or with the
    // empty text itself where it found none.
    const std::string_view header = dgettext(textdomainname, "");
    constexpr std::string_view field = "Language:";
    std::size_t start = 0;
    while (start < header.size()) {
        std::size_t end = header.find('\n', start);
        if (end == std::string_view::npos) end = header.size();
        std::string_view line = header.substr(start, end - start);
        if (line.starts_with(field)) {
            line.remove_prefix(field.size());
            while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
                line.remove_prefix(1);
            while (!line.empty() &&
                   (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
                line.remove_suffix(1);
            return line;
        }
        start = end + 1;
    }
    return {};
}

FilledText fill(std::string_view pattern, std::string_view value) {
    FilledText filled{};
    std::size_t size = 0;
    const auto put = [&](std::string_view part) {
        const std::size_t room = sizeof filled.bytes - size;
        const std::size_t n = part.size() < room ? part.size() : room;
        std::memcpy(filled.bytes + size, part.data(), n);
        size += n;
    };
    bool placed = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            if (pattern[i + 1] == '%') {
                put("%");
                ++i;
                continue;
            }
            if (pattern[i + 1] == 's' && !placed) {
                put(value);
                placed = true;
                ++i;
                continue;
            }
        }
        put(pattern.substr(i, 1));
    }
    filled.size = size;
    return filled;
}

}  // namespace rumona
