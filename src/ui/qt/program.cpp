#include "ui/qt/program.h"

#include <QTimer>

namespace rumona::qt {

Program::Program(Clock& clock, std::function<bool()> starthelp)
    : clock(clock), starthelp(std::move(starthelp)) {
    startgame = std::make_unique<Splash>([this] { openstage(); });
    startgame->show();
}

Program::~Program() = default;

void Program::openstage() {
    // The splash goes with its timer; deleting it inside its own timeout would pull the ground
    // from under the signal, so it is deleted later.
    if (startgame) startgame.release()->deleteLater();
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
    window->show();
}

void Program::showversion() {
    window->hide();
    if (!versionin) {
        versionin = std::make_unique<VersionDialog>([this] {
            if (window) window->show();
        });
    }
    versionin->show();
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
