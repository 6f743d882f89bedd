// The texts of po/rumona.pot, the template xgettext makes from the code: every text the code
// marks, the Qt binding's included, which no list in the core holds. A test of the core holds
// the core's list to it, and the English tests look each text up in the catalogue.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace rumona::test {

struct TemplateEntry {
    std::string context;
    std::string text;
    std::string references;
};

// The entries of the template at `path`, the header left out.
inline std::vector<TemplateEntry> templateEntries(const char* path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<TemplateEntry> entries;
    TemplateEntry entry;
    std::string* open = nullptr;  // the field a continued string goes on
    const auto unquote = [](std::string_view quoted) {
        std::string out;
        for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
            if (quoted[i] == '\\' && i + 2 < quoted.size()) {
                ++i;
                out += quoted[i] == 'n' ? '\n' : quoted[i];
            } else {
                out += quoted[i];
            }
        }
        return out;
    };
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#: ", 0) == 0) {
            entry.references += line.substr(3) + " ";
        } else if (line.rfind("msgctxt ", 0) == 0) {
            entry.context = unquote(std::string_view(line).substr(8));
            open = &entry.context;
        } else if (line.rfind("msgid ", 0) == 0) {
            entry.text = unquote(std::string_view(line).substr(6));
            open = &entry.text;
        } else if (line.rfind("msgstr ", 0) == 0) {
            if (!entry.text.empty()) entries.push_back(entry);
            entry = {};
            open = nullptr;
        } else if (!line.empty() && line[0] == '"' && open != nullptr) {
            *open += unquote(line);
        }
    }
    return entries;
}

}  // namespace rumona::test
