// The windows around the main window and how they hand over: the splash, the version dialog,
// the help, the colour designs, and the close that ends the program.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "face/texts.h"
#include "game/designs.h"
#include "qt/geometry.h"
#include "qt/language.h"
#include "qt/program.h"
#include "qt/windowsystem.h"
#include "qttest.h"
#include "view/texts.h"

using namespace rumona;
using namespace rumona::qt;
using namespace rumona::qttest;

namespace {

// The splash's own timer, fired now instead of two seconds from now.
StageWindow* passSplash(Program& program) {
    Splash* splash = program.splash();
    if (splash == nullptr) return nullptr;
    if (splash->gameOpen().interval() != 2000) return nullptr;
    QMetaObject::invokeMethod(&splash->gameOpen(), "timeout");
    return program.mainwindow();
}

bool timersIdle(StageWindow* w) {
    return !w->stepTimer().isActive();
}

// Everything of the main window a design must leave alone.
QStringList matchState(StageWindow* w) {
    QStringList state;
    for (int i = 0; i < 64; ++i) {
        state << QStringLiteral("%1:%2:%3:%4")
                     .arg(i)
                     .arg(w->square(i)->picture())
                     .arg(w->square(i)->cursor().shape())
                     .arg(w->hint(i)->isVisible());
    }
    for (Text t : {Text::Message, Text::Message2, Text::Turn, Text::BlackCount, Text::WhiteCount}) {
        state << w->label(t)->text();
    }
    state << w->label(Text::Turn)->palette().color(QPalette::Window).name();
    state << QString::number(w->portrait()->pixmap().cacheKey());
    for (QAction* a : w->findChildren<QAction*>()) {
        state << a->objectName() +
                     (a->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
    }
    state << QStringLiteral("%1/%2").arg(w->stepTimer().isActive()).arg(w->stepTimer().interval());
    return state;
}

}  // namespace

class WindowsTest : public QObject {
    Q_OBJECT

  private:
    FixedClock clock;

    QColor boardColour(StageWindow* w) { return w->boardRect()->fill(); }
    QColor windowColour(StageWindow* w) { return w->client()->palette().color(QPalette::Window); }

  private slots:
    void splashOpensTheStage() {
        Program program(clock);
        QPointer<Splash> splash = program.splash();
        QVERIFY(splash);
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        // The main window is made ready behind the splash, and only shown at its end.
        QTRY_VERIFY(program.mainwindow() != nullptr);
        QVERIFY(!program.mainwindow()->isVisible());

        const Qt::WindowFlags flags = splash->windowFlags();
        QCOMPARE(splash->windowType(), Qt::SplashScreen);
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(splash->windowTitle().isEmpty());
        // The client area keeps its size; the drawn frame lies around it.
        QCOMPARE(splash->client()->geometry(), QRect(1, 1, 263, 124));
        QCOMPARE(splash->frameGeometry().size(), QSize(265, 126));
        QCOMPARE(splash->minimumSize(), splash->maximumSize());
        const QRect outer = splash->frameGeometry();
        QCOMPARE(outer.topLeft(), centredOn(splash->screen()->geometry(), outer.size()));

        QCOMPARE(splash->logo()->parentWidget(), splash->client());
        QCOMPARE(splash->logo()->geometry(), QRect(0, -8, 261, 130));
        QCOMPARE(splash->logo()->pixmap().size(), QSize(261, 130));
        // The logo stops two pixels short of the right and lower edges; the background shows.
        QCOMPARE(paintedAt(splash->client(), QPoint(262, 123)), QColor(Qt::white));

        QTimer& gameOpen = splash->gameOpen();
        QCOMPARE(gameOpen.interval(), 2000);
        QVERIFY(gameOpen.isActive());
        StageWindow* w = passSplash(program);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->square(27)->picture(), 2);  // the start-up has run
        QVERIFY(program.splash() == nullptr);
        QVERIFY(splash.isNull() || !splash->isVisible());
        QTRY_VERIFY(splash.isNull());
    }

    void centringIsNotClamped() {
        // A screen smaller than the window: the window reaches past both edges.
        const QRect screen(0, 0, 200, 100);
        const QSize outer(263, 124);
        const QPoint at = centred(screen, outer);
        QCOMPARE(at, centredOn(screen, outer));
        QVERIFY(at.x() < 0 && at.x() + outer.width() > screen.width());
        QVERIFY(at.y() < 0 && at.y() + outer.height() > screen.height());
    }

    void versionDialog() {
        Program program(clock);
        StageWindow* w = passSplash(program);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(program.version() == nullptr);

        w->action(QStringLiteral("versioninfo"))->trigger();
        // It opens once the menu that asked has closed.
        QTRY_VERIFY(program.version() && program.version()->isVisible());
        VersionDialog* v = program.version();
        QVERIFY(v);
        QVERIFY(QTest::qWaitForWindowExposed(v));
        QVERIFY(!w->isVisible());

        const Qt::WindowFlags flags = v->windowFlags();
        for (Qt::WindowType hint :
             {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
              Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint}) {
            QVERIFY(!(flags & hint));
        }
        // A utility window, which task bars leave out, transient for the main window.
        QCOMPARE(v->windowType(), Qt::Tool);
        QCOMPARE(v->windowHandle()->transientParent(), w->windowHandle());
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(v->windowTitle().isEmpty());
        QCOMPARE(v->client()->size(), QSize(241, 163));
        QCOMPARE(v->minimumSize(), v->maximumSize());

        const QColor teal(0, 128, 128);
        const QColor olive(128, 128, 0);
        struct Line {
            int index;
            QString pattern;
            QColor colour;
        };
        const std::array<Line, 6> lines{{
            {0, QStringLiteral("^<製品名>  ルモナ$"), teal},
            {1, QStringLiteral("^<ﾊﾞｰｼﾞｮﾝ>  3\\.0$"), teal},
            {3, QStringLiteral("^質問、意見は以下のアドレスまで$"), teal},
            {4, QStringLiteral("^[\\w.+-]+@([\\w-]+\\.)*example\\.(com|org)$"), olive},
            {5, QStringLiteral("^このソフトの最新版は以下のページで$"), teal},
            {6, QStringLiteral("^https?://([\\w-]+\\.)*example\\.(com|org|net)(/\\S*)?$"), olive},
        }};
        for (const Line& l : lines) {
            QLabel* label = v->line(l.index);
            QVERIFY(label);
            QCOMPARE(label->objectName(), QStringLiteral("line%1").arg(l.index));
            QVERIFY2(QRegularExpression(l.pattern).match(label->text()).hasMatch(),
                     qPrintable(label->text()));
            QCOMPARE(label->palette().color(QPalette::WindowText), l.colour);
            QCOMPARE(label->parentWidget(), v->client());
        }
        QCOMPARE(v->okButton()->text(), qText(okCaption));

        // To a screen reader a dialog named by the menu item that opened it, untitled as it is,
        // with all its lines, from the top, for its description: read as it opens. A line is a
        // paragraph of that text, not a label, which Orca would read or leave out by its number
        // of words.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(v);
        QCOMPARE(face->role(), QAccessible::Dialog);
        QCOMPARE(face->text(QAccessible::Name), w->action(QStringLiteral("versioninfo"))->text());
        QStringList shown;
        for (const Line& l : lines) {
            shown << v->line(l.index)->text();
            QAccessibleInterface* line = QAccessible::queryAccessibleInterface(v->line(l.index));
            QCOMPARE(line->role(), QAccessible::Paragraph);
            QCOMPARE(line->text(QAccessible::Name), v->line(l.index)->text());
        }
        QCOMPARE(face->text(QAccessible::Description), shown.join(QLatin1Char(' ')));

        // Each line and the button stand where the layout puts them: inside the client area,
        // in order from the top, the button last.
        std::vector<const layout::Place*> places;
        for (const layout::Place& p : layout::version::lines)
            places.push_back(&p);
        places.push_back(&layout::version::okButton);
        const QRect area(QPoint(0, 0), v->client()->size());
        int above = -1;
        for (const layout::Place* p : places) {
            auto* control = v->client()->findChild<QWidget*>(QString::fromLatin1(p->name));
            QVERIFY2(control, p->name);
            QCOMPARE(control->geometry(), pixels(*p));
            QVERIFY2(area.contains(pixels(*p)), p->name);
            QVERIFY2(pixels(*p).top() > above, p->name);
            above = pixels(*p).top();
        }

        // Centred when first loaded, and only then.
        const QRect outer = v->frameGeometry();
        QCOMPARE(outer.topLeft(), centredOn(v->screen()->geometry(), outer.size()));
        const QPoint moved = v->pos() + QPoint(-37, 23);
        v->move(moved);
        QTest::mouseClick(v->okButton(), Qt::LeftButton);
        QVERIFY(!v->isVisible());
        QVERIFY(w->isVisible());

        w->action(QStringLiteral("versioninfo"))->trigger();
        QTRY_VERIFY(program.version() && program.version()->isVisible());
        QCOMPARE(program.version(), v);
        QVERIFY(v->isVisible());
        QVERIFY(!w->isVisible());
        QCOMPARE(v->pos(), moved);

        // Closed by the window system, it gives the main window back as its button does.
        v->close();
        QVERIFY(!v->isVisible());
        QVERIFY(w->isVisible());

        // Escape and Return close it too, and the key goes no further: the main window's
        // focused square stays where it was.
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            w->square(19)->setFocus();
            w->action(QStringLiteral("versioninfo"))->trigger();
            QTRY_VERIFY(v->isVisible());
            v->okButton()->setFocus();
            QTest::keyClick(v->okButton(), key);
            QVERIFY2(!v->isVisible(), qPrintable(QKeySequence(key).toString()));
            QVERIFY(w->isVisible());
            QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(),
                     w->square(19)->objectName());
        }
    }

    void matchGoesOnBehindTheVersionDialog() {
        Program program(clock);
        StageWindow* w = passSplash(program);
        QVERIFY(w);
        w->action(QStringLiteral("dogvsowner"))->trigger();
        w->action(QStringLiteral("versioninfo"))->trigger();
        QTRY_VERIFY(program.version() && program.version()->isVisible());
        QVERIFY(!w->isVisible());
        const auto pieces = [w] {
            return w->label(Text::BlackCount)->text().toInt() +
                   w->label(Text::WhiteCount)->text().toInt();
        };
        QTRY_VERIFY(pieces() >= 6);
        QVERIFY(!w->isVisible());
        QTest::mouseClick(program.version()->okButton(), Qt::LeftButton);
        QVERIFY(w->isVisible());
    }

    // The help is the program's own window: opened from the menu, beside the main window,
    // sized for the screen and centred on its free area, and the same window each time, where
    // it was left.
    void help() {
        Program program(clock);
        StageWindow* w = passSplash(program);
        QVERIFY(w);
        QVERIFY(program.help() == nullptr);
        w->action(QStringLiteral("helpcontents"))->trigger();
        HelpWindow* help = program.help();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QVERIFY(w->isVisible());
        QCOMPARE(help->windowType(), Qt::Window);
        QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("ミッション")));
        // The page is built with the version put in, not its placeholder.
        QVERIFY(help->browser()->toPlainText().contains(
            QStringLiteral("（バージョン " RUMONA_VERSION "）")));

        const QRect free = help->screen()->availableGeometry();
        const QRect outer = help->frameGeometry();
        const QMargins frame(
            help->geometry().left() - outer.left(), help->geometry().top() - outer.top(),
            outer.right() - help->geometry().right(), outer.bottom() - help->geometry().bottom());
        QCOMPARE(help->size(), helpSize(free, frame));
        QVERIFY2(free.contains(outer), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(outer.x())
                                                      .arg(outer.y())
                                                      .arg(outer.width())
                                                      .arg(outer.height())));
        QCOMPARE(outer.topLeft(), centredOn(free, outer.size()));

        const QPoint moved = help->pos() + QPoint(-29, 17);
        help->move(moved);
        help->hide();
        w->action(QStringLiteral("helpcontents"))->trigger();
        QCOMPARE(program.help(), help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->pos(), moved);
    }

    // The help's own size where the screen has room for the whole window, frame and all, and
    // as much as fits where it has not; worked out by hand.
    void helpSizeFitsTheScreen_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("size");
        QTest::newRow("room, no frame") << QRect(0, 0, 1024, 768) << QMargins() << QSize(560, 620);
        QTest::newRow("room, title bar of 37")
            << QRect(0, 0, 1024, 768) << QMargins(0, 37, 0, 0) << QSize(560, 620);
        QTest::newRow("just room below a panel")
            << QRect(0, 27, 1280, 657) << QMargins(0, 37, 0, 0) << QSize(560, 620);
        QTest::newRow("a frame all round on a low screen")
            << QRect(0, 0, 1280, 640) << QMargins(4, 30, 4, 4) << QSize(560, 606);
        // 1024 x 768 at twice the scale: 512 x 384 pixels of the window's own.
        QTest::newRow("twice the scale")
            << QRect(0, 0, 512, 384) << QMargins(0, 19, 0, 0) << QSize(512, 365);
        QTest::newRow("narrow, second screen")
            << QRect(1024, 0, 480, 800) << QMargins(2, 20, 2, 2) << QSize(476, 620);
    }

    void helpSizeFitsTheScreen() {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QSize, size);
        QCOMPARE(helpSize(available, frame), size);
        QVERIFY(size.grownBy(frame).width() <= available.width());
        QVERIFY(size.grownBy(frame).height() <= available.height());
    }

    // The help's links answer the keyboard: it opens with the focus in the text, Tab and
    // Shift+Tab select one link after the other, and Enter follows the selected one. A screen
    // reader learns which through the text's selection; Qt gives it no link objects of their own.
    void helpLinksTakeTheKeyboard() {
        Program program(clock);
        StageWindow* w = passSplash(program);
        QVERIFY(w);
        w->action(QStringLiteral("helpcontents"))->trigger();
        HelpWindow* help = program.help();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTextBrowser* browser = help->browser();
        QTRY_VERIFY(browser->hasFocus());

        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(browser);
        QVERIFY(face && face->textInterface());
        const auto selectedLink = [&] {
            const QTextCursor cursor = browser->textCursor();
            int start = -1;
            int end = -1;
            face->textInterface()->selection(0, &start, &end);
            const QString heard = face->textInterface()->text(start, end);
            return QStringList{cursor.selectedText(), cursor.charFormat().anchorHref(), heard};
        };
        struct Step {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            QString text;
            QString href;
        };
        const std::array<Step, 4> steps{{
            {Qt::Key_Tab, {}, QStringLiteral("画面の見かた"), QStringLiteral("#screen")},
            {Qt::Key_Tab, {}, QStringLiteral("リバーシのルール"), QStringLiteral("#rules")},
            {Qt::Key_Tab, {}, QStringLiteral("コマの打ち方"), QStringLiteral("#play")},
            {Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("リバーシのルール"),
             QStringLiteral("#rules")},
        }};
        for (const Step& step : steps) {
            QTest::keyClick(help->windowHandle(), step.key, step.modifiers);
            QCOMPARE(selectedLink(), (QStringList{step.text, step.href, step.text}));
            QVERIFY(browser->hasFocus());
        }

        // Enter brings the section the link names to the top of the view.
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
        QTest::keyClick(help->windowHandle(), Qt::Key_Return);
        // The page's empty anchors name the block that follows them: the section's heading.
        QTextCursor target(browser->document());
        for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
            if (b.charFormat().anchorNames().contains(QStringLiteral("rules")))
                target.setPosition(b.position());
        }
        QVERIFY(target.position() > 0);
        QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
        const int top = browser->cursorRect(target).top();
        QVERIFY2(top >= 0 && top < browser->fontMetrics().height(),
                 qPrintable(QString::number(top)));
        // And the caret goes there with it, where a screen reader reads on.
        QCOMPARE(browser->textCursor().position(), target.position());
        QVERIFY(!browser->textCursor().hasSelection());
    }

    // The help reads as a document: a read-only text whose caret stands at its top as it opens,
    // read by a screen reader line by line as it shows, a table's row as one line, cell after
    // cell; each line as many characters as its range, as Orca reads it by its start and its
    // length. Down moves on a line, and Escape closes it.
    void helpReadsLineByLine() {
        Program program(clock);
        StageWindow* w = passSplash(program);
        QVERIFY(w);
        w->action(QStringLiteral("helpcontents"))->trigger();
        HelpWindow* help = program.help();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTextBrowser* browser = help->browser();
        QTRY_VERIFY(browser->hasFocus());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(browser);
        QCOMPARE(face->role(), QAccessible::EditableText);
        QVERIFY(face->state().readOnly && !face->state().editable && face->state().multiLine);
        QAccessibleTextInterface* text = face->textInterface();
        QCOMPARE(text->cursorPosition(), 0);
        const auto lineAt = [text](int offset) {
            int start = -1;
            int end = -1;
            return text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        };
        QCOMPARE(lineAt(0), QStringLiteral("ルモナ ヘルプ"));
        QTest::keyClick(help->windowHandle(), Qt::Key_Down);
        const QString second = lineAt(text->cursorPosition());
        QVERIFY2(second.startsWith(QStringLiteral("ルモナは、")), qPrintable(second));
        // The lines cover the page without a gap: each starts where the one before it ended.
        int start = -1;
        int end = -1;
        text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, QStringLiteral("ルモナ ヘルプ").size() + 1);

        const QString page = text->text(0, text->characterCount());
        const auto lineOf = [&](const QString& inside) { return lineAt(page.indexOf(inside)); };
        QCOMPARE(lineOf(QStringLiteral("画面の見かた")), QStringLiteral("画面の見かた"));
        QCOMPARE(lineOf(QStringLiteral("初めに打つ（黒）")),
                 QStringLiteral("初めに打つ（黒） 黒 あなた"));
        QCOMPARE(lineOf(QStringLiteral("あなたの色")),
                 QStringLiteral("メニュー あなたの色 先に打つのは"));
        for (int offset = 0; offset < text->characterCount(); offset += 97) {
            int from = -1;
            int to = -1;
            const QString line = text->textAtOffset(offset, QAccessible::LineBoundary, &from, &to);
            QVERIFY2(from <= offset && offset < to, qPrintable(QString::number(offset)));
            QCOMPARE(text->text(from, from + line.size()), line);
            QVERIFY(!line.contains(QLatin1Char('\n')));
        }

        QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QVERIFY(w->isVisible());
    }

    // F10 opens the menu bar at its first menu that can be used: the matches' outside a match,
    // the tools' during one, when the matches' is disabled.
    void f10OpensTheMenuBar() {
        Program program(clock);
        StageWindow* w = passSplash(program);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QMenuBar* bar = w->menuBar();
        QTest::keyClick(w->windowHandle(), Qt::Key_F10);
        QTRY_VERIFY(bar->activeAction() != nullptr);
        QCOMPARE(bar->activeAction()->objectName(), QStringLiteral("matches"));
        bar->setActiveAction(nullptr);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        w->action(QStringLiteral("humans"))->trigger();
        QVERIFY(!w->action(QStringLiteral("matches"))->isEnabled());
        QTest::keyClick(w->windowHandle(), Qt::Key_F10);
        QTRY_VERIFY(bar->activeAction() != nullptr);
        QCOMPARE(bar->activeAction()->objectName(), QStringLiteral("control"));
        bar->setActiveAction(nullptr);
    }

    void designs_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("board");
        QTest::addColumn<QColor>("window");
        // The colours of the game's table, which designs_test holds to what a user sees; here the
        // point is that the window, its palette and its pixels, follows the table.
        const std::array<const char*, designCount> rows{"1 濃い黄色", "2 薄い黄色", "3 緑色",
                                                        "4 黄緑色", "5 灰色"};
        for (int n = 1; n <= designCount; ++n) {
            QTest::newRow(rows[static_cast<std::size_t>(n - 1)])
                << n << rgb(designOf(n).board) << rgb(designOf(n).window);
        }
    }

    void designs() {
        QFETCH(int, index);
        QFETCH(QColor, board);
        QFETCH(QColor, window);
        StageWindow w(clock);
        w.open();
        // Start from another design, so that each one is seen to change both colours.
        w.action(QStringLiteral("design%1").arg(index % 5 + 1))->trigger();
        QVERIFY(boardColour(&w) != board && windowColour(&w) != window);

        w.action(QStringLiteral("design%1").arg(index))->trigger();
        QCOMPARE(boardColour(&w), board);
        QCOMPARE(windowColour(&w), window);
        // What the user sees: the board through an empty square, the window right of the labels.
        const QPoint emptySquare = w.square(0)->geometry().center();
        QCOMPARE(paintedAt(w.client(), emptySquare), board);
        QCOMPARE(paintedAt(w.client(), QPoint(325, 5)), window);

        for (int invalid : {int{0}, int{6}}) {
            w.game().command(Command::Design, invalid);
            QCOMPARE(boardColour(&w), board);
            QCOMPARE(windowColour(&w), window);
        }
    }

    void startupColoursAreDesignOne() {
        StageWindow w(clock);
        w.open();
        const QColor board = boardColour(&w);
        const QColor window = windowColour(&w);
        QCOMPARE(board, rgb(designOf(defaultDesign).board));
        QCOMPARE(window, rgb(designOf(defaultDesign).window));
        QCOMPARE(paintedAt(w.client(), QPoint(325, 5)), window);
        w.action(QStringLiteral("design2"))->trigger();
        w.action(QStringLiteral("design1"))->trigger();
        QCOMPARE(boardColour(&w), board);
        QCOMPARE(windowColour(&w), window);
    }

    void designDuringAMatchChangesOnlyTheColours() {
        StageWindow w(clock);
        w.open();
        w.show();
        w.action(QStringLiteral("dogfirstblack"))->trigger();
        QTRY_VERIFY(timersIdle(&w));
        QCOMPARE(w.label(Text::Turn)->text(), qText(blackTurn.text));
        const QStringList before = matchState(&w);
        w.action(QStringLiteral("design3"))->trigger();
        QCOMPARE(boardColour(&w), rgb(designOf(3).board));
        QCOMPARE(windowColour(&w), rgb(designOf(3).window));
        QCOMPARE(matchState(&w), before);

        // And the match goes on: black on d3, then the dog answers.
        QTest::mouseClick(w.square(19), Qt::LeftButton);
        QTRY_COMPARE(w.label(Text::Turn)->text(), qText(whiteTurn.text));
        QTRY_COMPARE(w.label(Text::Turn)->text(), qText(blackTurn.text));
        QTRY_VERIFY(timersIdle(&w));
        QCOMPARE(
            w.label(Text::BlackCount)->text().toInt() + w.label(Text::WhiteCount)->text().toInt(),
            6);
    }

    void closingTheStageEndsTheProgram_data() {
        QTest::addColumn<bool>("version");
        QTest::addColumn<QString>("match");
        QTest::newRow("after the version dialog") << true << QString();
        QTest::newRow("while the computers play each other")
            << false << QStringLiteral("dogvsowner");
        QTest::newRow("version dialog, then a match") << true << QStringLiteral("dogfirstblack");
    }

    void closingTheStageEndsTheProgram() {
        QFETCH(bool, version);
        QFETCH(QString, match);
        Program program(clock);
        StageWindow* w = passSplash(program);
        QVERIFY(w);
        QPointer<VersionDialog> dialog;
        if (version) {
            w->action(QStringLiteral("versioninfo"))->trigger();
            QTRY_VERIFY(program.version() && program.version()->isVisible());
            dialog = program.version();
            QVERIFY(dialog);
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
            QVERIFY(w->isVisible());
        }
        w->action(QStringLiteral("helpcontents"))->trigger();
        QPointer<HelpWindow> help = program.help();
        QVERIFY(help && help->isVisible());
        if (!match.isEmpty()) {
            w->action(match)->trigger();
            QVERIFY(!timersIdle(w));
            if (match == QStringLiteral("dogvsowner"))
                QTRY_VERIFY(w->game().snapshot().phase == Phase::Turning);
        }

        QSignalSpy ended(&program, &Program::ended);
        QVERIFY(w->close());
        QCOMPARE(ended.count(), 1);
        QVERIFY(!w->isVisible());
        QVERIFY(program.version() == nullptr);
        QVERIFY(dialog.isNull() || !dialog->isVisible());
        QVERIFY(help.isNull() || !help->isVisible());
        QVERIFY(timersIdle(w));
        for (QWidget* top : QApplication::topLevelWidgets()) {
            QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
        }
    }
};

// Supplies main() with a QApplication and runs the class. The moc include after it is needed
// because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
