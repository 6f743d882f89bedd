// Every text the core shows, from the tables of each subsystem: warmed once before play, and
// walked by the tests that hold the catalogues to the code.
#pragma once

#include <span>

#include "text/translate.h"

namespace rumona {

// Each text once per table entry, none empty; a text without context has an empty one.
std::span<const ContextText> coretexts();

// Looks every core text up once. glibc's gettext keeps each translation it finds in a cache
// that it allocates on the first lookup, so warming after setlocale and bindcatalogues leaves
// nothing to allocate during play. A later setlocale empties that cache: warm again after it.
void warmtexts();

}  // namespace rumona
