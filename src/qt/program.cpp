#include "qt/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>

#include "game/coretexts.h"
#include "qt/fonts.h"
#include "qt/language.h"

namespace rumona::qt {

void nameprogram() {
    QCoreApplication::setApplicationName(QStringLiteral("rumona"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RUMONA_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("ルモナ"));
    // The installed menu entry is org.example.rumona.desktop; on X11 it names the window class.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.rumona"));
}

QString bindusercatalogues(const QString& installed) {
    // The build puts its catalogues in <build>/locale, beside the program. Installed, the
    // program's own folder holds no such folder (though /usr/bin holds a program of that name).
    const QDir programfolder(QCoreApplication::applicationDirPath());
    const QString beside = programfolder.filePath(QStringLiteral("locale"));
    const QString folder = QFileInfo(beside).isDir()
                               ? beside
                               : QDir::cleanPath(programfolder.absoluteFilePath(installed));
    bindcatalogues(QFile::encodeName(folder).constData());
    return folder;
}

QString speakuserslanguage(const QString& installed) {
    const QString folder = bindusercatalogues(installed);
    warmtexts();
    // TRANSLATORS: the program's name, as the window's caption and the desktop shows it.
    QGuiApplication::setApplicationDisplayName(qtext(translate("ルモナ")));
    return folder;
}

QString startapplication(const QString& installedcatalogues) {
    const QString folder = speakuserslanguage(installedcatalogues);
    QApplication::setFont(applicationfont());
    // Hidden windows would keep the process alive; it ends when the main window is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    return folder;
}

Program::Program(Clock& clock) : clock(clock) {
    splashwindow = std::make_unique<Splash>();
    connect(splashwindow.get(), &Splash::timeup, this, &Program::openmainwindow);
    // The main window is built, laid out and centred behind the splash once the splash is on
    // the screen, so that at the splash's end it only has to be shown.
    connect(splashwindow.get(), &Splash::painted, this, &Program::buildmainwindow,
            Qt::QueuedConnection);
    splashwindow->show();
}

Program::~Program() = default;

void Program::buildmainwindow() {
    if (mainwin) return;
    mainwin = std::make_unique<StageWindow>(clock);
    connect(mainwin.get(), &StageWindow::versionasked, this, &Program::showversion);
    connect(mainwin.get(), &StageWindow::helpasked, this, &Program::showhelp);
    connect(mainwin.get(), &StageWindow::closed, this, &Program::closemainwindow);
    mainwin->open();
}

void Program::openmainwindow() {
    // The splash goes with its timer; deleting it inside its own timeout would pull the ground
    // from under the signal, so it is deleted later.
    if (splashwindow) splashwindow.release()->deleteLater();
    buildmainwindow();
    mainwin->show();
}

void Program::showversion() {
    mainwin->hide();
    if (!versiondialog) {
        versiondialog = std::make_unique<VersionDialog>(mainwin.get());
        connect(versiondialog.get(), &VersionDialog::dismissed, this, [this] {
            if (mainwin) mainwin->show();
        });
    }
    versiondialog->show();
    // A window manager gives no focus of its own to a utility window such as the dialog.
    versiondialog->activateWindow();
}

void Program::showhelp() {
    if (!helpwindow) {
        helpwindow = std::make_unique<HelpWindow>();
        helpwindow->open();
    }
    helpwindow->show();
    helpwindow->raise();
    helpwindow->activateWindow();
}

void Program::closemainwindow() {
    if (versiondialog) versiondialog->hide();
    if (helpwindow) helpwindow->hide();
    versiondialog.reset();
    helpwindow.reset();
    emit ended();
}

}  // namespace rumona::qt
