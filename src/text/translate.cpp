#include "text/translate.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <span>

#include "text/messages.h"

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

// The catalogue's text for the key, or null where it has none.
const char* lookup(const Key& key) {
    return key.fits ? catalogueText(key.bytes) : nullptr;
}

// A name gettext chooses the language by, kept to tell whether it has changed since. One too
// long to keep never counts as unchanged: a fresh answer is better than a stale one.
struct KeptName {
    char bytes[256]{};
    std::size_t size = 0;
    bool present = false;
    bool fits = false;

    void keep(const char* name) {
        present = name != nullptr;
        size = present ? std::strlen(name) : 0;
        fits = size < sizeof bytes;
        if (present && fits) std::memcpy(bytes, name, size);
    }
    bool same(const char* name) const {
        if (name == nullptr) return !present;
        return present && fits && std::strlen(name) == size && std::memcmp(bytes, name, size) == 0;
    }
};

// gettext's answers for the kept texts, by their place among them. Its own lookups are no fit
// for play: glibc allocates on every lookup that finds nothing (under every locale but C and
// POSIX on 2.36, under every one on 2.41) and on the first of each that finds a text. So each
// kept text is looked up once, and play reads the answer here. They hold while the locale of
// messages and LANGUAGE are those they were found under, and the catalogues are not bound
// again; setlocale may change the one, the environment the other, at any time.
struct KeptAnswers {
    std::span<const ContextText> texts;
    std::array<const char*, maxKeptTexts> found{};  // null: the catalogue lacks the text
    bool filled = false;
    KeptName locale;
    KeptName language;
};

constinit KeptAnswers answers;

void answerKeptTexts() {
    const std::span<const ContextText> texts = answers.texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        answers.found[i] = lookup(Key(texts[i].context, texts[i].text));
    answers.locale.keep(std::setlocale(LC_MESSAGES, nullptr));
    answers.language.keep(std::getenv("LANGUAGE"));
    answers.filled = true;
}

bool answersStillHold() {
    return answers.filled && answers.locale.same(std::setlocale(LC_MESSAGES, nullptr)) &&
           answers.language.same(std::getenv("LANGUAGE"));
}

// The text's place among the kept texts, found by its bytes: a caller's view need not point
// into the table that lists it. Their count for a text that is none of them.
std::size_t keptPlace(std::string_view context, std::string_view text) {
    const std::span<const ContextText> texts = answers.texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].text == text && texts[i].context == context) return i;
    }
    return texts.size();
}

// gettext's answer for the text: from the table for a kept text, else asked afresh.
const char* answer(std::string_view context, std::string_view text) {
    const std::size_t place = keptPlace(context, text);
    if (place == answers.texts.size()) return lookup(Key(context, text));
    if (!answersStillHold()) answerKeptTexts();
    return answers.found[place];
}

}  // namespace

std::string_view translate(std::string_view context, std::string_view text) {
    if (text.empty()) return text;
    const char* found = answer(context, text);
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

bool bindCatalogues(const char* localeDir) {
    // Even a refused binding may have changed where gettext looks.
    answers.filled = false;
    return bindCatalogueFolder(localeDir);
}

void keepAnswers(std::span<const ContextText> texts) {
    answers.texts = texts.first(std::min(texts.size(), maxKeptTexts));
    answerKeptTexts();
}

std::string_view catalogueLanguage() {
    // gettext answers the empty text with the header of the catalogue it found, or with the
    // empty text itself where it found none.
    const char* found = catalogueText("");
    const std::string_view header = found != nullptr ? found : "";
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

std::size_t fillInto(std::span<char> out, std::string_view pattern,
                     std::span<const std::string_view> values) {
    std::size_t size = 0;
    bool full = false;
    const auto put = [&](std::string_view part) {
        if (full) return;
        std::size_t n = part.size();
        if (n > out.size() - size) {
            // A cut inside a character would leave bytes that are no UTF-8; the rest of the
            // text is dropped, so nothing after the cut can seem to follow on from it.
            n = out.size() - size;
            while (n > 0 && (static_cast<unsigned char>(part[n]) & 0xC0) == 0x80)
                --n;
            full = true;
        }
        std::memcpy(out.data() + size, part.data(), n);
        size += n;
    };
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < pattern.size()) {
        // The text up to the next directive goes in whole, so a cut falls between characters.
        const std::size_t percent = std::min(pattern.find('%', i), pattern.size());
        put(pattern.substr(i, percent - i));
        i = percent;
        if (i == pattern.size()) break;
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            put("%");
            i += 2;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == 's' && next < values.size()) {
            put(values[next++]);
            i += 2;
            continue;
        }
        // %N$s: the value by its place, counted from 1.
        std::size_t end = i + 1;
        std::size_t place = 0;
        while (end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9' &&
               place <= values.size())
            place = place * 10 + static_cast<std::size_t>(pattern[end++] - '0');
        if (end > i + 1 && end + 1 < pattern.size() && pattern[end] == '$' &&
            pattern[end + 1] == 's' && place >= 1 && place <= values.size()) {
            put(values[place - 1]);
            i = end + 2;
            continue;
        }
        put("%");
        ++i;
    }
    return size;
}

FilledText fill(std::string_view pattern, std::string_view value) {
    FilledText filled{};
    filled.size = fillInto(filled.bytes, pattern, std::span<const std::string_view>(&value, 1));
    return filled;
}

}  // namespace rumona
