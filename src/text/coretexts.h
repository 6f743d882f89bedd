// Every text the core shows, from the tables of each subsystem: warmed once before play, and
// walked by the tests that hold the catalogues to the code.
#pragma once

#include <cstddef>
#include <span>

#include "text/translate.h"

namespace rumona {

// Room for the core's texts; the list is gathered at compile time, which fails where they
// outgrow it.
inline constexpr std::size_t maxcoretexts = 128;

// Each text once per table entry, none empty; a text without context has an empty one.
std::span<const ContextText> coretexts();

// Whether a core text is one that only screen readers hear, which no control shows and which
// so has no room to fit.
bool heardonly(const ContextText& text);

// Asks gettext for every core text now, after setlocale and bindcatalogues, so that play never
// asks it: translate() answers a core text from what it found then, where gettext's own lookups
// would allocate. translate() asks again by itself after a change of the locale of messages,
// of LANGUAGE or of the binding, at the first core text it is given; warming only moves that to
// a time of the caller's choosing, such as start-up.
void warmtexts();

}  // namespace rumona
