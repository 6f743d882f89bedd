// Japanese fonts by family, with fallbacks for machines without the Windows fonts.
#pragma once

#include <QFont>
#include <QStringList>

namespace rumona::qt {

inline QFont japanesefont(bool proportional, qreal points, bool bold) {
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
    return japanesefont(false, points, bold);
}
inline QFont pgothic(qreal points, bool bold) {
    return japanesefont(true, points, bold);
}

}  // namespace rumona::qt
