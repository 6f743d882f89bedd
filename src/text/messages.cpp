#include "text/messages.h"

#include "text/translate.h"

#ifndef __EMSCRIPTEN__

#include <libintl.h>

namespace rumona {

const char* catalogueText(const char* key) {
    const char* found = dgettext(textDomainName, key);
    return found == key ? nullptr : found;
}

bool bindCatalogueFolder(const char* dir) {
    return bindtextdomain(textDomainName, dir) != nullptr &&
           bind_textdomain_codeset(textDomainName, "UTF-8") != nullptr;
}

}  // namespace rumona

#else

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/catalogue.h"

namespace rumona {

namespace {

// A catalogue file read once and kept for the rest of the program, as gettext keeps what it
// maps: the texts handed out point into its bytes.
struct LoadedFile {
    std::string path;
    std::vector<char> bytes;
    Catalogue catalogue;

    LoadedFile(std::string where, std::vector<char> read)
        : path(std::move(where)), bytes(std::move(read)), catalogue(bytes) {}
};

struct Messages {
    std::string folder;
    bool bound = false;
    std::vector<std::unique_ptr<LoadedFile> > loaded;
    // The catalogue chosen for the locale and LANGUAGE below, and the binding it was chosen in.
    const Catalogue* chosen = nullptr;
    bool choiceMade = false;
    std::string locale;
    std::string language;
    bool languageSet = false;
};

Messages& messages() {
    static Messages kept;
    return kept;
}

const Catalogue* catalogueAt(const std::string& path) {
    Messages& m = messages();
    for (const auto& file : m.loaded) {
        if (file->path == path) return file->catalogue.valid() ? &file->catalogue : nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    m.loaded.push_back(std::make_unique<LoadedFile>(path, std::move(bytes)));
    const Catalogue& catalogue = m.loaded.back()->catalogue;
    return catalogue.valid() ? &catalogue : nullptr;
}

// gettext's order for one name, ll_CC.codeset@modifier: the whole of it, then without the
// modifier, the codeset and the territory in turn.
const Catalogue* catalogueFor(std::string_view name) {
    std::string tried(name);
    for (const char cut : {'\0', '@', '.', '_'}) {
        if (cut != '\0') {
            const std::size_t at = tried.find(cut);
            if (at == std::string::npos) continue;
            tried.erase(at);
        }
        if (tried.empty()) continue;
        const std::string path =
            messages().folder + "/" + tried + "/LC_MESSAGES/" + textDomainName + ".mo";
        if (const Catalogue* found = catalogueAt(path)) return found;
    }
    return nullptr;
}

// As gettext chooses: none under the C locale whatever LANGUAGE says, else the first language
// of LANGUAGE that has a catalogue, else the locale's own.
const Catalogue* choose(std::string_view locale, const char* language) {
    if (!messages().bound || locale.empty() || locale == "C" || locale == "POSIX") return nullptr;
    if (language == nullptr || *language == '\0') return catalogueFor(locale);
    std::string_view list = language;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view name = list.substr(0, colon);
        if (const Catalogue* found = catalogueFor(name)) return found;
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
    return nullptr;
}

const Catalogue* current() {
    Messages& m = messages();
    const char* locale = std::setlocale(LC_MESSAGES, nullptr);
    const char* language = std::getenv("LANGUAGE");
    const std::string_view localeName = locale != nullptr ? locale : "";
    const bool same = m.choiceMade && m.locale == localeName &&
                      m.languageSet == (language != nullptr) &&
                      (language == nullptr || m.language == language);
    if (!same) {
        m.chosen = choose(localeName, language);
        m.locale = localeName;
        m.languageSet = language != nullptr;
        m.language = language != nullptr ? language : "";
        m.choiceMade = true;
    }
    return m.chosen;
}

}  // namespace

const char* catalogueText(const char* key) {
    const Catalogue* catalogue = current();
    return catalogue != nullptr ? catalogue->find(key) : nullptr;
}

bool bindCatalogueFolder(const char* dir) {
    Messages& m = messages();
    m.folder = dir;
    m.bound = true;
    m.choiceMade = false;
    return true;
}

}  // namespace rumona

#endif
