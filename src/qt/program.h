// The program's windows and how they hand over to one another: the splash opens the main
// window, the help menu opens the version dialog and the help, and closing the main window
// ends everything.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "qt/stagewindow.h"
#include "qt/windows.h"
#include "view/view.h"

namespace rumona::qt {

// The program's names: "rumona" for the command line and X11's window class, the version, the
// name shown to the user, and the desktop file by which a Wayland shell finds the program's menu
// entry and icon. Set before the application object exists, so --version can answer without one.
void nameProgram();

// What the program sets up once the application object exists: the user's language (see
// speakUsersLanguage in language.h), the application's font, and an end only when the main
// window is closed, not whenever no window shows. Gives the folder of catalogues it bound.
QString startApplication(const QString& installedCatalogues);

class Program : public QObject {
    Q_OBJECT
  public:
    explicit Program(Clock& clock);
    ~Program() override;

    Splash* splash() const { return splashWindow.get(); }
    StageWindow* mainwindow() const { return mainWin.get(); }
    VersionDialog* version() const { return versionDialog.get(); }
    HelpWindow* help() const { return helpWindow.get(); }

    void buildMainWindow();  // the main window, hidden, ready to be shown
    void openMainWindow();   // what the splash's timer does
    void showVersion();
    void showHelp();
    void closeMainWindow();  // what closing the main window does

  signals:
    void ended();

  private:
    Clock& clock;
    std::unique_ptr<Splash> splashWindow;
    std::unique_ptr<StageWindow> mainWin;
    std::unique_ptr<VersionDialog> versionDialog;
    std::unique_ptr<HelpWindow> helpWindow;
    QPointer<QWidget> focusBeforeVersion;  // in the main window, as the version dialog opened
};

}  // namespace rumona::qt
