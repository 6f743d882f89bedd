#include <QApplication>

#include "ui/qt/fonts.h"
#include "ui/qt/program.h"
#include "ui/qt/systemclock.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rumona"));
    QApplication::setApplicationDisplayName(QStringLiteral("ルモナ"));
    QApplication::setFont(rumona::qt::pgothic(9, false));
    // Hidden windows would keep the process alive; it ends when the main window is closed.
    QApplication::setQuitOnLastWindowClosed(false);

    rumona::qt::SystemClock clock;
    rumona::qt::Program program(clock);
    QObject::connect(&program, &rumona::qt::Program::ended, &app, &QApplication::quit);
    return QApplication::exec();
}
