// The program's windows and how they hand over to one another: the splash opens the main
// window, the help menu opens the version dialog and the help, and closing the main window
// ends everything.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "qt/stagewindow.h"
#include "qt/windows.h"
#include "view/view.h"

namespace rumona::qt {

// The program's names: "rumona" for the command line and X11's window class, the version, the
// name shown to the user, and the desktop file by which a Wayland shell finds the program's menu
// entry and icon. Set before the application object exists, so --version can answer without one.
void nameprogram();

// What the program sets up once the application object exists: the user's language (see
// speakuserslanguage in language.h), the application's font, and an end only when the main
// window is closed, not whenever no window shows. Gives the folder of catalogues it bound.
QString startapplication(const QString& installedcatalogues);

class Program : public QObject {
    Q_OBJECT
  public:
    explicit Program(Clock& clock);
    ~Program() override;

    Splash* splash() const { return splashwindow.get(); }
    StageWindow* mainwindow() const { return mainwin.get(); }
    VersionDialog* version() const { return versiondialog.get(); }
    HelpWindow* help() const { return helpwindow.get(); }

    void buildmainwindow();  // the main window, hidden, ready to be shown
    void openmainwindow();   // what the splash's timer does
    void showversion();
    void showhelp();
    void closemainwindow();  // what closing the main window does

  signals:
    void ended();

  private:
    Clock& clock;
    std::unique_ptr<Splash> splashwindow;
    std::unique_ptr<StageWindow> mainwin;
    std::unique_ptr<VersionDialog> versiondialog;
    std::unique_ptr<HelpWindow> helpwindow;
};

}  // namespace rumona::qt
