#include "ui/qt/program.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

namespace rumona::qt {

void nameprogram() {
    QCoreApplication::setApplicationName(QStringLiteral("rumona"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RUMONA_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("ルモナ"));
    // The installed menu entry is org.example.rumona.desktop; on X11 it names the window class.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.rumona"));
}

Program::Program(Clock& clock, std::function<bool()> starthelp)
    : clock(clock), starthelp(std::move(starthelp)) {
    startgame = std::make_unique<Splash>([this] { openstage(); });
    // The main window is built, laid out and centred behind the splash once the splash is on
    // the screen, so that at the splash's end it only has to be shown.
    connect(startgame.get(), &Splash::painted, this, &Program::buildstage, Qt::QueuedConnection);
    startgame->show();
}

Program::~Program() = default;

void Program::buildstage() {
    if (window) return;
    window = std::make_unique<StageWindow>(clock);
    window->onversion = [this] { showversion(); };
    window->onhelp = [this] { showhelp(); };
    window->onclose = [this] {
        if (versionin) versionin->hide();
        if (helpwindow) helpwindow->hide();
        versionin.reset();
        helpwindow.reset();
        emit ended();
    };
    window->open();
}

void Program::openstage() {
    // The splash goes with its timer; deleting it inside its own timeout would pull the ground
    // from under the signal, so it is deleted later.
    if (startgame) startgame.release()->deleteLater();
    buildstage();
    window->show();
}

void Program::showversion() {
    window->hide();
    if (!versionin) {
        versionin = std::make_unique<VersionDialog>(window.get(), [this] {
            if (window) window->show();
        });
    }
    versionin->show();
    // A window manager gives no focus of its own to a utility window such as the dialog.
    versionin->activateWindow();
}

void Program::showhelp() {
    if (starthelp && starthelp()) return;
    if (!helpwindow) {
        helpwindow = std::make_unique<HelpWindow>();
        centreonscreen(helpwindow.get());
    }
    helpwindow->show();
    helpwindow->raise();
    helpwindow->activateWindow();
}

}  // namespace rumona::qt
