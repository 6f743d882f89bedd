#include "qt/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "face/texts.h"
#include "game/coretexts.h"

namespace rumona::qt {

QString bindUserCatalogues(const QString& installed) {
    // The build puts its catalogues in <build>/locale, beside the program. Installed, the
    // program's own folder holds no such folder (though /usr/bin holds a program of that name).
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString beside = programFolder.filePath(QStringLiteral("locale"));
    const QString folder = QFileInfo(beside).isDir()
                               ? beside
                               : QDir::cleanPath(programFolder.absoluteFilePath(installed));
    bindCatalogues(QFile::encodeName(folder).constData());
    return folder;
}

QString speakUsersLanguage(const QString& installed) {
    const QString folder = bindUserCatalogues(installed);
    warmTexts();
    QGuiApplication::setApplicationDisplayName(qText(translate(programName)));
    return folder;
}

QString helpPage() {
    // Each language names its page by the catalogue's Language field: en, or en_GB falling
    // back to en.
    const QString language = qText(catalogueLanguage());
    for (const QString& name : {language, language.section(u'_', 0, 0)}) {
        if (name.isEmpty()) continue;
        const QString page = QStringLiteral(":/help/help_%1.html").arg(name);
        if (QFile::exists(page)) return page;
    }
    return QStringLiteral(":/help/help.html");
}

}  // namespace rumona::qt
