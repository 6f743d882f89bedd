#include "qt/program.h"
#include "face/texts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QTimer>

#include "qt/fonts.h"
#include "qt/language.h"

namespace rumona::qt {

namespace {

// The platform's own style, but with the menus' items that cannot be used now reachable by the
// keyboard, as on Windows: a player who cannot see that a menu is greyed out during a match
// hears it said, where otherwise the keys would pass over it without a word. The mouse and the
// look are as before: a disabled item is drawn greyed out whether the keys are on it or not.
class MenuKeysStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

void nameProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("rumona"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RUMONA_VERSION));
    QGuiApplication::setApplicationDisplayName(qText(programName));
    // The installed menu entry is org.example.rumona.desktop; on X11 it names the window class.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.rumona"));
}

QString startApplication(const QString& installedCatalogues) {
    const QString folder = speakUsersLanguage(installedCatalogues);
    QApplication::setFont(applicationFont());
    QApplication::setStyle(new MenuKeysStyle);
    // Hidden windows would keep the process alive; it ends when the main window is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    return folder;
}

Program::Program(Clock& clock) : clock(clock) {
    splashWindow = std::make_unique<Splash>();
    connect(splashWindow.get(), &Splash::timeUp, this, &Program::openMainWindow);
    // The main window is built, laid out and centred behind the splash once the splash is on
    // the screen, so that at the splash's end it only has to be shown.
    connect(splashWindow.get(), &Splash::painted, this, &Program::buildMainWindow,
            Qt::QueuedConnection);
    splashWindow->show();
}

Program::~Program() = default;

void Program::buildMainWindow() {
    if (mainWin) return;
    mainWin = std::make_unique<StageWindow>(clock);
    // Once the menu that asked has closed and given the focus back: hidden at once, the main
    // window would have it handed on to the next square when it comes back.
    connect(mainWin.get(), &StageWindow::versionAsked, this, &Program::showVersion,
            Qt::QueuedConnection);
    connect(mainWin.get(), &StageWindow::helpAsked, this, &Program::showHelp);
    connect(mainWin.get(), &StageWindow::closed, this, &Program::closeMainWindow);
    mainWin->open();
    // Once the main window's start-up has told screen readers of every square: Orca, flooded,
    // would drop what came before.
    if (splashWindow) splashWindow->announce();
}

void Program::openMainWindow() {
    // The splash goes with its timer; deleting it inside its own timeout would pull the ground
    // from under the signal, so it is deleted later.
    if (splashWindow) splashWindow.release()->deleteLater();
    buildMainWindow();
    mainWin->show();
}

void Program::showVersion() {
    // The focus comes back to where it was: left to Qt, a square's would go on to the next
    // square when the window is activated again.
    focusBeforeVersion = mainWin->focusWidget();
    mainWin->hide();
    if (!versionDialog) {
        versionDialog = std::make_unique<VersionDialog>(mainWin.get());
        connect(versionDialog.get(), &VersionDialog::dismissed, this, [this] {
            if (!mainWin) return;
            mainWin->show();
            // With the keyboard, as the dialog had it; no window manager need give it back.
            mainWin->activateWindow();
            if (focusBeforeVersion) focusBeforeVersion->setFocus(Qt::ActiveWindowFocusReason);
        });
    }
    versionDialog->show();
    // A window manager gives no focus of its own to a utility window such as the dialog.
    versionDialog->activateWindow();
}

void Program::showHelp() {
    if (!helpWindow) {
        helpWindow = std::make_unique<HelpWindow>();
        helpWindow->open();
        // The keyboard goes back to the main window, if it shows: no window manager need give
        // it back.
        connect(helpWindow.get(), &HelpWindow::closed, this, [this] {
            if (mainWin && mainWin->isVisible()) mainWin->activateWindow();
        });
    }
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
}

void Program::closeMainWindow() {
    if (versionDialog) versionDialog->hide();
    if (helpWindow) helpWindow->hide();
    versionDialog.reset();
    helpWindow.reset();
    emit ended();
}

}  // namespace rumona::qt
