// The user's language on the Qt side. Every text is marked with translate() from
// src/text/translate.h, as the core's are (not with Qt's tr, see po/README.md), and comes back
// as UTF-8 for Qt to take.
#pragma once

#include <QString>
#include <string_view>

#include "text/translate.h"

namespace rumona::qt {

inline QString qText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// After the application object has set the locale from the environment: binds the catalogues,
// those of the build (a locale folder beside the program) when run from the build, else those
// in `installed`, absolute or relative to the program's folder. Gives the folder it bound.
QString bindUserCatalogues(const QString& installed);

// The same, then looks every core text up once, so that play finds them all cached, and names
// the program in the user's language. Gives the folder it bound.
QString speakUsersLanguage(const QString& installed);

// The built-in help page for the catalogue in use: help_<language>.html where there is one,
// else the Japanese help.html.
QString helpPage();

}  // namespace rumona::qt
