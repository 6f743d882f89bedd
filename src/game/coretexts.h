// Every text of the game, from the tables of each of its parts: handed to translate() before
// play, and walked by the tests that hold the catalogues to the code.
#pragma once

#include <span>

#include "text/translate.h"

namespace rumona {

// Each text once per table entry, none empty; a text without context has an empty one.
std::span<const ContextText> coreTexts();

// Whether a text of the game is one that only screen readers hear, which no control shows and
// which so has no room to fit.
bool heardOnly(const ContextText& text);

// Has translate() ask gettext for every text of the game now, after setlocale and
// bindCatalogues, and answer them from then on without asking it: gettext's own lookups would
// allocate during play. translate() asks again by itself after a change of the locale of
// messages, of LANGUAGE or of the binding; warming only moves the first asking to a time of the
// caller's choosing, such as start-up.
void warmTexts();

}  // namespace rumona
