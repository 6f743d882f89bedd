#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <array>
#include <cstdio>
#include <string_view>

#include "face/texts.h"
#include "qt/fonts.h"
#include "qt/language.h"
#include "qt/program.h"
#include "qt/systemclock.h"

namespace {

// The options every Qt program takes (the platform, its plugins, the style, X11's display and
// name). QApplication takes them off the command line itself, but the command line is read
// before there is one, so they are known here too and not mistaken for unknown options.
struct QtOption {
    const char* name;
    bool value;
};
constexpr std::array<QtOption, 16> qtOptions{{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"name", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
}};

enum class Asked { Play, Answer, Error };

// Reads the command line without a display, so that --help, --version and a mistake are
// answered at once, even where no window could be opened.
Asked readCommandLine(QCommandLineParser& parser, int argc, char** argv) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    for (const QtOption& o : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name));
        if (o.value) option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments)) return Asked::Error;
    if (!parser.positionalArguments().isEmpty()) return Asked::Error;
    for (const char* asked : {"help", "help-all", "version"}) {
        if (parser.isSet(QString::fromLatin1(asked))) return Asked::Answer;
    }
    return Asked::Play;
}

}  // namespace

int main(int argc, char** argv) {
    rumona::qt::nameProgram();

    QCommandLineParser parser;
    switch (readCommandLine(parser, argc, argv)) {
        case Asked::Play: break;
        case Asked::Answer: {
            // The help or the version, printed by Qt, which then ends the program. The plain
            // application sets the locale from the environment, so the description can follow it.
            const QCoreApplication plain(argc, argv);
            rumona::qt::bindUserCatalogues(QStringLiteral(RUMONA_LOCALE_DIR));
            parser.setApplicationDescription(
                rumona::qt::qText(rumona::translate(rumona::programSummary)));
            parser.process(plain);
            return 0;
        }
        case Asked::Error: {
            const QString error = !parser.errorText().isEmpty()
                                      ? parser.errorText()
                                      : QStringLiteral("Unexpected argument '%1'.")
                                            .arg(parser.positionalArguments().value(0));
            std::fprintf(stderr, "rumona: %s\nTry 'rumona --help' for more information.\n",
                         qPrintable(error));
            return 1;
        }
    }

    // The platform is Qt's and the user's choice (QT_QPA_PLATFORM): native Wayland in a Wayland
    // session where Qt's Wayland plugin is installed, X11 elsewhere.
    // It also sets the locale from the environment, setlocale(LC_ALL, ""), by which gettext
    // chooses the language the standard way: LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
    QApplication app(argc, argv);
    rumona::qt::startApplication(QStringLiteral(RUMONA_LOCALE_DIR));

    rumona::qt::SystemClock clock;
    rumona::qt::Program program(clock);
    QObject::connect(&program, &rumona::qt::Program::ended, &app, &QApplication::quit);
    return QApplication::exec();
}
