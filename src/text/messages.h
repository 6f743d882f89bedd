// Where the text layer gets its catalogue's answers: from the C library's gettext on the
// desktop, and in WebAssembly, whose C library's gettext cannot be used (text/catalogue.h), from
// the catalogue files it reads itself, chosen as gettext chooses them.
#pragma once

namespace rumona {

// The catalogue's text for the key, which ends in a NUL, or null where it has none. The empty
// key gives the catalogue's header.
const char* catalogueText(const char* key);

// Takes the compiled catalogues from <dir>/<language>/LC_MESSAGES/rumona.mo, in UTF-8.
bool bindCatalogueFolder(const char* dir);

}  // namespace rumona
