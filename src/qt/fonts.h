// Japanese fonts by family, with fallbacks for machines without the Windows fonts.
#pragma once

#include <QFont>
#include <QStringList>

namespace rumona::qt {

inline QFont japaneseFont(bool proportional, qreal points, bool bold) {
    QFont font;
    QStringList families;
    if (proportional) {
        families << QStringLiteral("ＭＳ Ｐゴシック") << QStringLiteral("MS PGothic");
    } else {
        families << QStringLiteral("ＭＳ ゴシック") << QStringLiteral("MS Gothic");
    }
    families << QStringLiteral("Noto Sans CJK JP") << QStringLiteral("IPAPGothic")
             << QStringLiteral("IPAGothic") << QStringLiteral("Noto Sans CJK");
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

inline QFont gothic(qreal points, bool bold) {
    return japaneseFont(false, points, bold);
}
inline QFont pGothic(qreal points, bool bold) {
    return japaneseFont(true, points, bold);
}

// The font of every control that names none of its own: the menus, the message lines, the
// version dialog's button. The program sets it for the whole application (startApplication in
// program.h); the main window takes it as its own too, so that it looks the same where no one
// set it, as in the tests of the binding.
inline QFont applicationFont() {
    return pGothic(9, false);
}

}  // namespace rumona::qt
