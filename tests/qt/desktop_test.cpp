// The program at home on a desktop: the drawn frames of the splash and the version dialog,
// centring with a window manager's frame, places kept across a hide, the splash's timer, the
// command line and the program's names, and the squares as buttons for the mouse and for
// accessibility tools.
#include <QAccessible>
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "qt/language.h"
#include "qt/program.h"
#include "qt/windowsystem.h"
#include "qttest.h"
#include "view/texts.h"

using namespace rumona;
using namespace rumona::qt;
using namespace rumona::qttest;

namespace {

// Every pixel of the outermost ring of an image of a window drawn at one pixel per pixel.
bool ringIs(const QImage& image, QColor colour) {
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, 0) != colour) return false;
        if (image.pixelColor(x, image.height() - 1) != colour) return false;
    }
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(0, y) != colour) return false;
        if (image.pixelColor(image.width() - 1, y) != colour) return false;
    }
    return true;
}

// The value of a "Key=value" line of a desktop file.
QString desktopEntry(const QString& path, const QString& key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    const QString prefix = key + QLatin1Char('=');
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(prefix)) return line.mid(prefix.size());
    }
    return QString();
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT

  private:
    FixedClock clock;

  private slots:
    void framesAreDrawnAroundTheClientArea_data() {
        QTest::addColumn<bool>("splash");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QColor>("inside");
        QTest::newRow("splash") << true << QSize(263, 124) << QColor(Qt::white);
        QTest::newRow("version dialog")
            << false << QSize(241, 163) << QApplication::palette().color(QPalette::Window);
    }

    void framesAreDrawnAroundTheClientArea() {
        QFETCH(bool, splash);
        QFETCH(QSize, client);
        QFETCH(QColor, inside);
        Program program(clock);
        FramedWindow* window = program.splash();
        if (!splash) {
            QMetaObject::invokeMethod(&program.splash()->gameOpen(), "timeout");
            program.mainwindow()->action(QStringLiteral("versioninfo"))->trigger();
            // It opens once the menu that asked has closed.
            QTRY_VERIFY(program.version() && program.version()->isVisible());
            window = program.version();
        }
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // No title bar from the window system; the window itself is a one-pixel frame around
        // a client area of the laid-out size.
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window->client()->geometry(), QRect(QPoint(1, 1), client));
        QCOMPARE(window->size(), client + QSize(2, 2));
        QCOMPARE(window->minimumSize(), window->maximumSize());

        const QImage image = window->grab().toImage();
        QCOMPARE(image.size(), client + QSize(2, 2));
        QVERIFY(ringIs(image, FramedWindow::borderColour));
        // The frame stands out from the client area, whatever its colour.
        QVERIFY(FramedWindow::borderColour != inside);
        for (const QPoint at : {QPoint(1, client.height()), QPoint(client.width(), 1)}) {
            QCOMPARE(image.pixelColor(at), inside);
        }
    }

    void centringCountsTheFrame_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QPoint>("at");
        // Worked out by hand: the outer top is (screen height - outer height) / 2 and the client
        // area lies the frame's top below it; likewise across.
        QTest::newRow("no window manager")
            << QRect(0, 0, 1280, 1024) << QSize(329, 356) << QMargins() << QPoint(475, 334);
        QTest::newRow("title bar of 37") << QRect(0, 0, 1280, 1024) << QSize(329, 356)
                                         << QMargins(0, 37, 0, 0) << QPoint(475, 352);
        QTest::newRow("frame all round, second screen")
            << QRect(1280, 0, 1920, 1080) << QSize(265, 126) << QMargins(4, 30, 6, 4)
            << QPoint(1280 + 822 + 4, 460 + 30);
        // An odd screen and an even window, where centring on the screen's middle pixel would
        // come out one further right and lower.
        QTest::newRow("odd screen, even window")
            << QRect(0, 0, 1365, 767) << QSize(330, 356) << QMargins() << QPoint(517, 205);
        QTest::newRow("larger than the screen") << QRect(0, 0, 200, 100) << QSize(241, 163)
                                                << QMargins(0, 37, 0, 0) << QPoint(-20, -50 + 37);
    }

    void centringCountsTheFrame() {
        QFETCH(QRect, screen);
        QFETCH(QSize, client);
        QFETCH(QMargins, frame);
        QFETCH(QPoint, at);
        const QRect placed = centredClient(screen, client, frame);
        QCOMPARE(placed, QRect(at, client));
        // The outer rectangle is centred to within a pixel either way.
        const QRect outer = placed.marginsAdded(frame);
        QVERIFY(qAbs((outer.left() - screen.left()) - (screen.right() - outer.right())) <= 1);
        QVERIFY(qAbs((outer.top() - screen.top()) - (screen.bottom() - outer.bottom())) <= 1);
    }

    void placeIsKeptAcrossAHide() {
        Program program(clock);
        QMetaObject::invokeMethod(&program.splash()->gameOpen(), "timeout");
        StageWindow* w = program.mainwindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect place = w->geometry();
        w->action(QStringLiteral("versioninfo"))->trigger();
        QTRY_VERIFY(program.version() && program.version()->isVisible());
        QVERIFY(!w->isVisible());
        // What a reparenting window manager does to a withdrawn window: it leaves it where its
        // frame stood.
        w->move(w->pos() - QPoint(0, 37));
        QTest::mouseClick(program.version()->okButton(), Qt::LeftButton);
        QVERIFY(w->isVisible());
        QCOMPARE(w->geometry(), place);
    }

    void splashTimerIsPrecise() {
        QElapsedTimer sinceStart;
        sinceStart.start();
        Program program(clock);
        QTimer& gameOpen = program.splash()->gameOpen();
        // The timer was started when the splash was shown, inside the constructor.
        const qint64 shown =
            sinceStart.elapsed() - (gameOpen.interval() - gameOpen.remainingTime());
        // A coarse timer may be 5 % off, a tenth of a second either way.
        QCOMPARE(gameOpen.timerType(), Qt::PreciseTimer);
        QCOMPARE(gameOpen.interval(), 2000);
        QVERIFY(gameOpen.isSingleShot());
        QVERIFY(gameOpen.isActive());
        connect(&gameOpen, &QTimer::timeout, this, [&] {
            qInfo("the splash's tick came %lld ms after its show",
                  static_cast<long long>(sinceStart.elapsed() - shown));
        });

        // While the splash stands, the main window is built, started up and centred, hidden.
        QTRY_VERIFY(program.mainwindow() != nullptr);
        QVERIFY(program.splash() != nullptr && program.splash()->isVisible());
        StageWindow* w = program.mainwindow();
        QVERIFY(!w->isVisible());
        QCOMPARE(w->square(27)->picture(), 2);

        QTRY_VERIFY_WITH_TIMEOUT(w->isVisible(), 5000);
        QVERIFY(program.splash() == nullptr);
        QCOMPARE(program.mainwindow(), w);
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                                   << QStringLiteral("^rumona 3\\.0\\n$") << QStringLiteral("^$");
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0
                            << QStringLiteral("^rumona 3\\.0\\n$") << QStringLiteral("^$");
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0
                                << QStringLiteral(
                                       "^Usage: \\S*rumona \\[options\\]\\n(.*\\n)*.*"
                                       "-v, --version.*\\n")
                                << QStringLiteral("^$");
        QTest::newRow("-h with a Qt option")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-h")}
            << 0 << QStringLiteral("^Usage: ") << QStringLiteral("^$");
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--bogus")} << 1 << QStringLiteral("^$")
            << QStringLiteral("^rumona: Unknown option 'bogus'\\.\\n.*--help");
        QTest::newRow("an argument") << QStringList{QStringLiteral("position.dat")} << 1
                                     << QStringLiteral("^$") << QStringLiteral("'position\\.dat'");
    }

    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // No display of any kind: the answers must not need one.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        QProcess rumona;
        rumona.setProcessEnvironment(environment);
        rumona.start(QStringLiteral(RUMONA_PROGRAM), arguments);
        QVERIFY(rumona.waitForFinished(10000));
        const QString printed = QString::fromUtf8(rumona.readAllStandardOutput());
        const QString complained = QString::fromUtf8(rumona.readAllStandardError());
        QCOMPARE(rumona.exitStatus(), QProcess::NormalExit);
        QVERIFY2(rumona.exitCode() == status, qPrintable(complained));
        QVERIFY2(QRegularExpression(out).match(printed).hasMatch(), qPrintable(printed));
        QVERIFY2(QRegularExpression(err).match(complained).hasMatch(), qPrintable(complained));
    }

    void namesMatchTheMenuEntry() {
        // The application object of this test took its names from the test; the program's
        // are set on top.
        nameProgram();
        const QString entry = QStringLiteral(RUMONA_DESKTOP_FILE);
        // A Wayland shell looks the app id up as <id>.desktop; on X11 it matches the window
        // class, which Qt takes from the application name.
        QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
                 QFileInfo(entry).fileName());
        QCOMPARE(desktopEntry(entry, QStringLiteral("StartupWMClass")),
                 QCoreApplication::applicationName());
        QCOMPARE(desktopEntry(entry, QStringLiteral("Exec")), QCoreApplication::applicationName());
        // Written out on purpose, as a yardstick outside the build: a version that does not
        // come through from project(VERSION) fails here. Bump it with the release.
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("3.0"));
    }

    void squaresAreAccessibleButtons() {
        StageWindow w(clock);
        w.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto press = [](QWidget* square) {
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(square);
            QVERIFY(button);
            QCOMPARE(button->role(), QAccessible::Button);
            QAccessibleActionInterface* actions = button->actionInterface();
            QVERIFY(actions);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            actions->doAction(QAccessibleActionInterface::pressAction());
        };
        const auto name = [](QWidget* square) {
            return QAccessible::queryAccessibleInterface(square)->text(QAccessible::Name);
        };

        // A press is a primary click: in edit mode it takes a1 a step on, and a second one more.
        QCOMPARE(name(w.square(0)), QStringLiteral("a1 空き"));
        press(w.square(0));
        QTRY_COMPARE(w.square(0)->picture(), 1);
        QCOMPARE(name(w.square(0)), QStringLiteral("a1 黒"));
        press(w.square(0));
        QTRY_COMPARE(w.square(0)->picture(), 2);
        QCOMPARE(name(w.square(0)), QStringLiteral("a1 白"));

        // In a match it makes the move: black on d3 turns d4.
        w.action(QStringLiteral("humans"))->trigger();
        QTRY_COMPARE(w.label(Text::Turn)->text(), qText(blackTurn.text));
        press(w.square(19));
        QTRY_COMPARE(w.label(Text::Turn)->text(), qText(whiteTurn.text));
        QCOMPARE(name(w.square(19)), QStringLiteral("d3 黒"));
        QCOMPARE(name(w.square(27)), QStringLiteral("d4 黒"));
    }

    void doubleClickCountsTwice_data() {
        QTest::addColumn<QString>("match");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("black");
        QTest::addColumn<QString>("white");
        // d3 from empty: two steps in edit mode; in a match the first click makes black's move
        // and the second comes while it is being made, so it is ignored.
        QTest::newRow("edit mode") << QString() << 2 << QStringLiteral("2") << QStringLiteral("3");
        QTest::newRow("in a match")
            << QStringLiteral("humans") << 1 << QStringLiteral("4") << QStringLiteral("1");
    }

    void doubleClickCountsTwice() {
        QFETCH(QString, match);
        QFETCH(int, slot);
        QFETCH(QString, black);
        QFETCH(QString, white);
        StageWindow w(clock);
        w.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        int clicks = 0;
        connect(w.square(19), &QAbstractButton::clicked, this, [&] { ++clicks; });
        if (!match.isEmpty()) {
            w.action(match)->trigger();
            QTRY_COMPARE(w.label(Text::Turn)->text(), qText(blackTurn.text));
        }
        // Through the window, as the window system delivers it.
        const QPoint at = w.square(19)->mapTo(&w, w.square(19)->rect().center());
        QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(clicks, 2);
        if (!match.isEmpty()) QTRY_COMPARE(w.label(Text::Turn)->text(), qText(whiteTurn.text));
        QCOMPARE(w.square(19)->picture(), slot);
        QCOMPARE(w.label(Text::BlackCount)->text(), black);
        QCOMPARE(w.label(Text::WhiteCount)->text(), white);
    }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
