// The main window as the binding builds it: the window, the places and stacking of its
// controls, the menus, the start-up as it shows, and that clicks, keys, menu commands and the
// game's own steps reach it.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "face/texts.h"
#include "game/designs.h"
#include "game/texts.h"
#include "qt/geometry.h"
#include "qt/language.h"
#include "qt/pictures.h"
#include "qt/stagewindow.h"
#include "qttest.h"
#include "support/turncolours.h"
#include "view/texts.h"

using namespace rumona;
using namespace rumona::qt;
using namespace rumona::qttest;

namespace {

// The menu tree as "name caption" lines, indented by depth; a separator reads "-".
void describe(const QList<QAction*>& actions, int depth, QStringList& lines) {
    for (QAction* a : actions) {
        const QString indent(depth * 2, QLatin1Char(' '));
        if (a->isSeparator()) {
            lines << indent + QStringLiteral("-");
            continue;
        }
        lines << indent + a->objectName() + QLatin1Char(' ') + a->text();
        if (a->menu()) describe(a->menu()->actions(), depth + 1, lines);
    }
}

void everyAction(const QList<QAction*>& actions, QList<QAction*>& all) {
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        all << a;
        if (a->menu()) everyAction(a->menu()->actions(), all);
    }
}

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// What a control shows, as screen readers read it apart from its name: through its Text
// interface, or nothing when it has none.
std::optional<QString> accessibleText(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QAccessibleTextInterface* text = face ? face->textInterface() : nullptr;
    if (!text) return std::nullopt;
    return text->text(0, text->characterCount());
}

// Whether screen readers are told that `label` labels `control`, both ways round.
bool labels(QWidget* label, QWidget* control) {
    QAccessibleInterface* labelFace = QAccessible::queryAccessibleInterface(label);
    QAccessibleInterface* controlFace = QAccessible::queryAccessibleInterface(control);
    bool labelled = false;
    bool labelling = false;
    for (const auto& [other, relation] : controlFace->relations(QAccessible::Label))
        labelled = labelled || (other->object() == label && relation == QAccessible::Label);
    for (const auto& [other, relation] : labelFace->relations(QAccessible::Labelled))
        labelling = labelling || (other->object() == control && relation == QAccessible::Labelled);
    return labelled && labelling;
}

// The window with an ear on what it announces: every announcement the game hands it, in
// order, whether or not a screen reader listens.
class ListenedWindow : public StageWindow {
  public:
    using StageWindow::StageWindow;
    void announce(std::string_view utf8) override {
        heard << QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        StageWindow::announce(utf8);
    }
    QStringList heard;
};

}  // namespace

class StageWindowTest : public QObject {
    Q_OBJECT

  private:
    FixedClock clock;
    std::unique_ptr<StageWindow> w;

    int slot(int square) const { return w->square(square)->picture(); }
    QString text(Text t) const { return w->label(t)->text(); }
    bool anyTimer() { return w->stepTimer().isActive(); }
    void allCursors(Qt::CursorShape shape) {
        for (int i = 0; i < 64; ++i)
            QCOMPARE(w->square(i)->cursor().shape(), shape);
    }
    // A click as the window system delivers it: to whatever widget is at that point.
    void clickClient(QPoint at) {
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, w->client()->mapTo(w.get(), at));
    }

  private slots:
    void init() {
        w = std::make_unique<StageWindow>(clock);
        w->open();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void cleanup() { w.reset(); }

    void windowIsFixedAndCentred() {
        QCOMPARE(w->windowTitle(), qText(programName));
        // An outside yardstick: the client area in pixels, as the twips of the layout come to.
        QCOMPARE(w->client()->size(), QSize(329, 333));
        QCOMPARE(w->client()->geometry().topLeft(), QPoint(0, w->menuBar()->height()));
        QCOMPARE(w->size(), QSize(329, w->menuBar()->height() + 333));
        QCOMPARE(w->minimumSize(), w->size());
        QCOMPARE(w->maximumSize(), w->size());

        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);

        const QRect outer = w->frameGeometry();
        QCOMPARE(outer.topLeft(), centredOn(w->screen()->geometry(), outer.size()));
    }

    // Every control the client area shows stands where the layout puts it, under its name, and
    // none stands anywhere else.
    void controlsStandAtTheirPlaces() {
        namespace at = layout::stage;
        QCOMPARE(w->client()->size(), pixels(at::client));
        QHash<QString, QRect> places;
        for (const layout::Place* p : at::places)
            places.insert(QString::fromLatin1(p->name), pixels(*p));
        for (int i = 0; i < 64; ++i) {
            places.insert(QString::fromLatin1(at::squares.prefix) + QString::number(i),
                          pixels(at::squares, i));
            places.insert(QString::fromLatin1(at::hints.prefix) + QString::number(i),
                          pixels(at::hints, i));
        }
        QCOMPARE(places.size(), 17 + 128);
        for (auto p = places.cbegin(); p != places.cend(); ++p) {
            auto* control = w->client()->findChild<QWidget*>(p.key(), Qt::FindDirectChildrenOnly);
            QVERIFY2(control, qPrintable(p.key()));
            QVERIFY2(control->geometry() == p.value(), qPrintable(p.key()));
        }
        const QList<QWidget*> shown =
            w->client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* control : shown) {
            // The announcer stands at no size, and draws nothing.
            if (control->size().isEmpty()) continue;
            QVERIFY2(places.contains(control->objectName()), qPrintable(control->objectName()));
        }
        QCOMPARE(w->square(19)->objectName(), QStringLiteral("square19"));
        QCOMPARE(w->hint(19)->objectName(), QStringLiteral("hint19"));
        QCOMPARE(w->label(Text::Message)->objectName(), QStringLiteral("message"));
        QCOMPARE(w->label(Text::Turn)->objectName(), QStringLiteral("turn"));
        QCOMPARE(w->label(Text::WhiteCount)->objectName(), QStringLiteral("whitecount"));
        QCOMPARE(w->portrait()->objectName(), QStringLiteral("portrait"));
    }

    // What the layout must hold to for the board and the side column to look right, whatever
    // its numbers.
    void layoutHoldsTogether() {
        namespace at = layout::stage;
        const QRect area(QPoint(0, 0), pixels(at::client));
        for (const layout::Place* p : at::places)
            QVERIFY2(area.contains(pixels(*p)), p->name);
        const QRect board = pixels(at::board);
        for (int i = 0; i < 64; ++i) {
            const QRect square = pixels(at::squares, i);
            QVERIFY2(area.contains(square), qPrintable(QString::number(i)));
            // The pictures, one pixel inside the squares' borders, tile the board: each meets
            // its neighbour to the right and the one below, with no gap and no overlap.
            const QRect picture = square.adjusted(1, 1, -1, -1);
            QCOMPARE(picture.size(), QSize(32, 32));
            if (i % 8 < 7) {
                QCOMPARE(pixels(at::squares, i + 1).adjusted(1, 1, -1, -1).topLeft(),
                         picture.topRight() + QPoint(1, 0));
            }
            if (i < 56) {
                QCOMPARE(pixels(at::squares, i + 8).adjusted(1, 1, -1, -1).topLeft(),
                         picture.bottomLeft() + QPoint(0, 1));
            }
            // A hint circle stands inside its square, on its middle.
            const QRect hint = pixels(at::hints, i);
            QVERIFY(square.contains(hint));
            QCOMPARE(hint.center(), square.center());
        }
        // The board frames the squares across, from a1's left border to h1's right one.
        QCOMPARE(board.left(), pixels(at::squares, 0).left());
        QCOMPARE(board.right(), pixels(at::squares, 7).right());
        QCOMPARE(board.top(), pixels(at::squares, 0).top());
        // The dots mark the grid's crossings at the corners of c3, g3, c7 and g7.
        const std::array<int, 4> corners{18, 50, 22, 54};
        for (std::size_t k = 0; k < corners.size(); ++k) {
            QCOMPARE(pixels(at::dots[k]).center(), pixels(at::squares, corners[k]).topLeft());
        }

        // The side column stands right of the board, each heading over the control it names,
        // centred on it, and none on another.
        const std::array<std::pair<const layout::Place*, const layout::Place*>, 4> side{{
            {&at::turnHeading, &at::turn},
            {&at::blackHeading, &at::blackCount},
            {&at::whiteHeading, &at::whiteCount},
            {&at::portraitHeading, &at::portrait},
        }};
        std::vector<QRect> column;
        for (const auto& [heading, control] : side) {
            const QRect over = pixels(*heading);
            const QRect under = pixels(*control);
            QVERIFY2(over.bottom() < under.top(), heading->name);
            QVERIFY2(qAbs(over.center().x() - under.center().x()) <= 1, heading->name);
            column.push_back(over);
            column.push_back(under);
        }
        for (std::size_t a = 0; a < column.size(); ++a) {
            QVERIFY(column[a].left() > board.right());
            for (std::size_t b = a + 1; b < column.size(); ++b)
                QVERIFY2(!column[a].intersects(column[b]),
                         qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
        }

        // The message lines lie inside the message frame's two-pixel border, one under the
        // other, below the board.
        const QRect inside = pixels(at::messageFrame).adjusted(2, 2, -2, -2);
        QVERIFY(inside.contains(pixels(at::message)));
        QVERIFY(inside.contains(pixels(at::message2)));
        QVERIFY(pixels(at::message2).top() > pixels(at::message).top());
        QVERIFY(pixels(at::messageFrame).top() > pixels(at::baseStrip).bottom());
    }

    void stackingAndMouseTransparency() {
        const QObjectList& order = w->client()->children();
        const auto at = [&](const char* name) {
            QObject* o = w->client()->findChild<QWidget*>(QString::fromLatin1(name),
                                                          Qt::FindDirectChildrenOnly);
            return order.indexOf(o);
        };
        int lastSquare = -1;
        int firstHint = order.size();
        for (int i = 0; i < 64; ++i) {
            QVERIFY(at("board") < order.indexOf(w->square(i)));
            lastSquare = std::max(lastSquare, static_cast<int>(order.indexOf(w->square(i))));
            firstHint = std::min(firstHint, static_cast<int>(order.indexOf(w->hint(i))));
        }
        for (const char* name : {"basestrip", "dot0", "dot1", "dot2", "dot3"}) {
            QVERIFY2(at(name) > lastSquare, name);
        }
        QVERIFY(at("message") > at("messageframe"));
        QVERIFY(at("message2") > at("messageframe"));
        for (int i = 0; i < order.size(); ++i) {
            if (!order[i]->objectName().startsWith(QStringLiteral("hint"))) QVERIFY(i < firstHint);
        }

        // Clicks through a shown hint circle, a dot and the base strip reach the square below.
        w->showHint(19, true);
        QVERIFY(w->hint(19)->isVisible());
        const QList<QPoint> through{
            w->hint(19)->geometry().center(),
            w->client()->findChild<QWidget*>(QStringLiteral("dot0"))->geometry().center(),
            w->client()->findChild<QWidget*>(QStringLiteral("basestrip"))->geometry().topLeft() +
                QPoint(60, 1)};
        for (const QPoint& p : through) {
            std::array<int, 64> before{};
            for (int i = 0; i < 64; ++i)
                before[static_cast<std::size_t>(i)] = slot(i);
            clickClient(p);
            int changed = 0;
            for (int i = 0; i < 64; ++i) {
                if (slot(i) == before[static_cast<std::size_t>(i)]) continue;
                ++changed;
                QVERIFY(w->square(i)->geometry().contains(p));
            }
            QCOMPARE(changed, 1);
        }
    }

    void menusReadAsDesigned() {
        QStringList lines;
        describe(w->menuBar()->actions(), 0, lines);
        const QStringList expected{
            QStringLiteral("matches 試合"),
            QStringLiteral("  humans 人間同士"),
            QStringLiteral("  ownermatches ムクルの飼い主（初心者向け）"),
            QStringLiteral("    ownerfirstblack 初めに打つ（黒）"),
            QStringLiteral("    ownersecondwhite 後から打つ（白）"),
            QStringLiteral("    ownerfirstwhite 初めに打つ（白）"),
            QStringLiteral("    ownersecondblack 後から打つ（黒）"),
            QStringLiteral("  dogmatches ムクル（一般向け）"),
            QStringLiteral("    dogfirstblack 初めに打つ（黒）"),
            QStringLiteral("    dogsecondwhite 後から打つ（白）"),
            QStringLiteral("    dogfirstwhite 初めに打つ（白）"),
            QStringLiteral("    dogsecondblack 後から打つ（黒）"),
            QStringLiteral("  spectatormatches 犬 VS その飼い主"),
            QStringLiteral("    dogvsowner ムクル（黒） ＶＳ 飼い主（白）（観戦）"),
            QStringLiteral("    ownervsdog 飼い主（黒） ＶＳ ムクル（白）（観戦）"),
            QStringLiteral("  missions ロボ（ミッションモード）"),
            QStringLiteral("control 機能"),
            QStringLiteral("  resetboard 盤面初期化"),
            QStringLiteral("  stopmatch 試合中止"),
            QStringLiteral("  -"),
            QStringLiteral("  save 盤面保存"),
            QStringLiteral("    save1 Data1"),
            QStringLiteral("    save2 Data2"),
            QStringLiteral("    save3 Data3"),
            QStringLiteral("  load 盤面読み込み"),
            QStringLiteral("    load1 Data1"),
            QStringLiteral("    load2 Data2"),
            QStringLiteral("    load3 Data3"),
            QStringLiteral("designs デザイン"),
            QStringLiteral("  design1 濃い黄色"),
            QStringLiteral("  design2 薄い黄色"),
            QStringLiteral("  design3 緑色"),
            QStringLiteral("  design4 黄緑色"),
            QStringLiteral("  design5 灰色"),
            QStringLiteral("helpmenu ヘルプ"),
            QStringLiteral("  helpcontents 目次"),
            QStringLiteral("  -"),
            QStringLiteral("  versioninfo ﾊﾞｰｼﾞｮﾝ情報"),
        };
        QCOMPARE(lines, expected);

        QList<QAction*> all;
        everyAction(w->menuBar()->actions(), all);
        for (QAction* a : all) {
            QVERIFY2(a->isEnabled() == (a->objectName() != QStringLiteral("stopmatch")),
                     qPrintable(a->objectName()));
            // Commands, not settings: nothing to tick, and no key of their own.
            QVERIFY2(!a->isCheckable() && a->shortcut().isEmpty(), qPrintable(a->objectName()));
        }
    }

    // The game turns these items on and off; each is the one of its name, and only it.
    void gameMenusAreTheItemsOfTheirNames() {
        const std::array<std::pair<Menu, const char*>, menuCount> items{{
            {Menu::Matches, "matches"},
            {Menu::ResetBoard, "resetboard"},
            {Menu::StopMatch, "stopmatch"},
            {Menu::Save, "save"},
            {Menu::Load, "load"},
            {Menu::Designs, "designs"},
        }};
        QList<QAction*> all;
        everyAction(w->menuBar()->actions(), all);
        MenuState shown;  // as the start-up left them
        for (const auto& [item, itemName] : items) {
            QCOMPARE(name(item), std::string_view(itemName));  // the game's name for it
            shown.enable(item, w->action(QString::fromLatin1(itemName))->isEnabled());
        }
        for (const auto& [item, itemName] : items) {
            QHash<QAction*, bool> before;
            for (QAction* a : all)
                before.insert(a, a->isEnabled());
            // The whole state given, the one item in it turned the other way.
            MenuState changed = shown;
            const bool enabled = !shown.enabled(item);
            changed.enable(item, enabled);
            w->showMenus(changed);
            for (QAction* a : all) {
                const bool named = a->objectName() == QLatin1String(itemName);
                QVERIFY2(a->isEnabled() == (named ? enabled : before.value(a)), itemName);
            }
            w->showMenus(shown);
            for (QAction* a : all)
                QVERIFY2(a->isEnabled() == before.value(a), qPrintable(a->objectName()));
        }
    }

    void startupShowsEditMode() {
        for (int i = 0; i < 64; ++i) {
            const int expected = (i == 27 || i == 36) ? 2 : (i == 28 || i == 35) ? 1 : 0;
            QCOMPARE(slot(i), expected);
            QVERIFY(!w->hint(i)->isVisible());
            QCOMPARE(w->hint(i)->width(), 2);
        }
        allCursors(Qt::CrossCursor);
        QCOMPARE(text(Text::BlackCount), QStringLiteral("2"));
        QCOMPARE(text(Text::WhiteCount), QStringLiteral("2"));
        QCOMPARE(text(Text::Turn), QStringLiteral("EDIT"));
        QCOMPARE(text(Text::Message), qText(welcome));
        QCOMPARE(text(Text::Message2), qText(editHint));
        QVERIFY(w->portrait()->pixmap().isNull());

        // The pictures come from the compiled-in resources; a disc square shows its picture
        // one pixel inside the border, an empty one the board through it.
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(Pictures::get().image(k).size(), QSize(32, 32));
        QVERIFY(Pictures::get().image(0).isNull());
        QVERIFY(!Pictures::get().icon().isNull());
        const QImage painted = w->client()->grab().toImage();
        for (int square : {0, 27, 28}) {
            const QPoint middle = w->square(square)->geometry().topLeft() + QPoint(17, 17);
            const QColor expected =
                square == 0 ? rgb(designOf(defaultDesign).board)
                            : Pictures::get().image(slot(square)).toImage().pixelColor(16, 16);
            QCOMPARE(painted.pixelColor(middle), expected);
        }
        QVERIFY(painted.pixelColor(w->square(27)->geometry().center()) !=
                painted.pixelColor(w->square(28)->geometry().center()));

        QLabel* turn = w->label(Text::Turn);
        QCOMPARE(turn->palette().color(QPalette::WindowText), rgb(test::editTurnColours.text));
        QCOMPARE(paintedAt(turn, QPoint(3, 3)), rgb(test::editTurnColours.background));

        QVERIFY(!anyTimer());
    }

    void editClicksCycleTheSquare() {
        struct Step {
            Qt::MouseButton button;
            int slot;
            const char* name;
            const char* black;
        };
        // d3 is square 19, empty at the start.
        const std::array<Step, 5> steps{{
            {Qt::RightButton, 0, "d3 空き", "2"},
            {Qt::LeftButton, 1, "d3 黒", "3"},
            {Qt::MiddleButton, 1, "d3 黒", "3"},
            {Qt::LeftButton, 2, "d3 白", "2"},
            {Qt::LeftButton, 0, "d3 空き", "2"},
        }};
        QCOMPARE(accessibleName(w->square(19)), QStringLiteral("d3 空き"));
        QCOMPARE(accessibleName(w->square(27)), QStringLiteral("d4 白"));
        QCOMPARE(accessibleName(w->square(28)), QStringLiteral("e4 黒"));
        for (const Step& s : steps) {
            QTest::mouseClick(w->square(19), s.button);
            QCOMPARE(slot(19), s.slot);
            QCOMPARE(accessibleName(w->square(19)), QString::fromUtf8(s.name));
            QCOMPARE(text(Text::BlackCount), QString::fromUtf8(s.black));
        }
    }

    void keyboardMovesFocusAndClicks() {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->square(27)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->square(27)->hasFocus());

        struct Move {
            Qt::Key key;
            int to;
        };
        const std::array<Move, 4> moves{
            {{Qt::Key_Right, 28}, {Qt::Key_Down, 36}, {Qt::Key_Left, 35}, {Qt::Key_Up, 27}}};
        for (const Move& m : moves) {
            QTest::keyClick(w->windowHandle(), m.key);
            QVERIFY2(w->square(m.to)->hasFocus(), qPrintable(QString::number(m.to)));
        }
        // The arrows stop at the board's edges: from a corner, beyond it the focus stays.
        w->square(0)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->square(0)->hasFocus());
        const std::array<Move, 4> edges{
            {{Qt::Key_Left, 0}, {Qt::Key_Up, 0}, {Qt::Key_Right, 1}, {Qt::Key_Down, 9}}};
        for (const Move& m : edges) {
            QTest::keyClick(w->windowHandle(), m.key);
            QVERIFY2(w->square(m.to)->hasFocus(), qPrintable(QString::number(m.to)));
        }
        w->square(27)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->square(27)->hasFocus());

        // Square 27 holds white; each key that acts as a click takes it one step on.
        struct Press {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int slot;
        };
        const std::array<Press, 3> presses{{{Qt::Key_Space, {}, 0},
                                            {Qt::Key_Return, {}, 1},
                                            {Qt::Key_Enter, Qt::KeypadModifier, 2}}};
        for (const Press& p : presses) {
            QTest::keyClick(w->windowHandle(), p.key, p.modifiers);
            QCOMPARE(slot(27), p.slot);
        }
    }

    // The game's next step on one precise single-shot timer: a new schedule replaces the one
    // before, a cancel leaves none, and no delay is shorter than a millisecond.
    void scheduleFollowsTheViewOperations() {
        const QTimer& t = w->stepTimer();
        QCOMPARE(t.timerType(), Qt::PreciseTimer);
        QVERIFY(t.isSingleShot());
        // Long delays keep the game's step out of it.
        w->schedule(10000);
        QVERIFY(t.isActive());
        QTest::qWait(30);
        QVERIFY(t.remainingTime() < 10000);
        w->schedule(20000);
        QCOMPARE(t.interval(), 20000);
        QVERIFY(t.remainingTime() > 19000);
        w->cancel();
        QVERIFY(!t.isActive());
        w->schedule(0);
        QCOMPARE(t.interval(), 1);
        w->cancel();
        QVERIFY(!t.isActive());
    }

    void humanMatchPlaysThroughTheRealTimers() {
        w->action(QStringLiteral("humans"))->trigger();
        QVERIFY(w->action(QStringLiteral("stopmatch"))->isEnabled());
        QVERIFY(!w->action(QStringLiteral("matches"))->isEnabled());
        QTRY_VERIFY(!anyTimer());
        QCOMPARE(text(Text::Turn), qText(blackTurn.text));
        QCOMPARE(paintedAt(w->label(Text::Turn), QPoint(3, 3)),
                 rgb(test::blackTurnColours.background));
        allCursors(Qt::UpArrowCursor);
        QCOMPARE(w->portrait()->pixmap().toImage(), Pictures::get().image(SmilePortrait).toImage());

        // Black on d3 turns d4.
        QTest::mouseClick(w->square(19), Qt::LeftButton);
        QTRY_COMPARE(text(Text::Turn), qText(whiteTurn.text));
        QTRY_VERIFY(!anyTimer());
        QCOMPARE(slot(19), 1);
        QCOMPARE(slot(27), 1);
        QCOMPARE(text(Text::BlackCount), QStringLiteral("4"));
        QCOMPARE(text(Text::WhiteCount), QStringLiteral("1"));
        QCOMPARE(accessibleName(w->square(27)), QStringLiteral("d4 黒"));
        allCursors(Qt::UpArrowCursor);
    }

    void startupChangesWhatTheWindowWasBuiltWith() {
        // The window is built neutral: nothing the game shows is there before the start-up,
        // so each value read afterwards is one the start-up wrote.
        StageWindow fresh(clock);
        QLabel* turn = fresh.label(Text::Turn);
        QVERIFY(turn->text().isEmpty());
        QVERIFY(!turn->autoFillBackground());
        QVERIFY(!fresh.boardRect()->fill().isValid());
        const QColor unset = fresh.client()->palette().color(QPalette::Window);
        QVERIFY(unset != rgb(designOf(defaultDesign).window));
        for (int i = 0; i < 64; ++i) {
            QCOMPARE(fresh.square(i)->picture(), 0);
            QVERIFY(fresh.square(i)->cursor().shape() != Qt::CrossCursor);
            QVERIFY(fresh.hint(i)->isVisibleTo(fresh.client()));
            QVERIFY(fresh.hint(i)->width() != 2);
        }
        for (Text t : {Text::Message, Text::Message2, Text::BlackCount, Text::WhiteCount})
            QVERIFY(fresh.label(t)->text().isEmpty());
        QVERIFY(fresh.portrait()->accessibleName().isEmpty());
        QList<QAction*> all;
        everyAction(fresh.menuBar()->actions(), all);
        for (QAction* a : all)
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(!fresh.stepTimer().isActive());

        fresh.open();
        QCOMPARE(turn->text(), QStringLiteral("EDIT"));
        QVERIFY(turn->autoFillBackground());
        QCOMPARE(turn->palette().color(QPalette::Window), rgb(test::editTurnColours.background));
        QCOMPARE(turn->palette().color(turn->foregroundRole()), rgb(test::editTurnColours.text));
        QCOMPARE(fresh.boardRect()->fill(), rgb(designOf(defaultDesign).board));
        QCOMPARE(fresh.client()->palette().color(QPalette::Window),
                 rgb(designOf(defaultDesign).window));
        for (int i = 0; i < 64; ++i) {
            const int expected = (i == 27 || i == 36) ? 2 : (i == 28 || i == 35) ? 1 : 0;
            QCOMPARE(fresh.square(i)->picture(), expected);
            QCOMPARE(fresh.square(i)->cursor().shape(), Qt::CrossCursor);
            QVERIFY(!fresh.hint(i)->isVisibleTo(fresh.client()));
            QCOMPARE(fresh.hint(i)->width(), 2);
        }
        QCOMPARE(fresh.label(Text::BlackCount)->text(), QStringLiteral("2"));
        QCOMPARE(fresh.label(Text::WhiteCount)->text(), QStringLiteral("2"));
        QCOMPARE(fresh.label(Text::Message)->text(), qText(welcome));
        QCOMPARE(fresh.label(Text::Message2)->text(), qText(editHint));
        QCOMPARE(fresh.portrait()->accessibleName(), qText(noRivalName));
        QVERIFY(!fresh.action(QStringLiteral("stopmatch"))->isEnabled());
        QVERIFY(!fresh.stepTimer().isActive());
    }

    void pressReleasedElsewhereIsNotAClick_data() {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<QPoint>("released");  // in the client area
        QTest::addColumn<int>("clicked");      // the square that takes an edit step, or -1
        // d3 (19) and e3 (20) are empty; square 0's corner lies inside the window. An outside
        // yardstick: where a pointer finds a square's middle, in pixels.
        const auto middle = [](int square) {
            return QPoint(8 + 32 * (square % 8) + 17, 8 + 32 * (square / 8) + 17);
        };
        QTest::newRow("released on the square") << 19 << middle(19) << 19;
        QTest::newRow("released on another square") << 19 << middle(20) << -1;
        QTest::newRow("released on the message lines") << 19 << QPoint(100, 300) << -1;
        QTest::newRow("released past the window's edge") << 19 << QPoint(-5, 40) << -1;
        QTest::newRow("pressed elsewhere, released on a square") << 20 << middle(19) << -1;
    }

    void pressReleasedElsewhereIsNotAClick() {
        QFETCH(int, pressed);
        QFETCH(QPoint, released);
        QFETCH(int, clicked);
        std::array<int, 64> before{};
        for (int i = 0; i < 64; ++i)
            before[static_cast<std::size_t>(i)] = slot(i);
        // Through the window, so that the press grabs the mouse as the window system does.
        const QPoint down = w->square(pressed)->geometry().center();
        QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, w->client()->mapTo(w.get(), down));
        QTest::mouseMove(w->windowHandle(), w->client()->mapTo(w.get(), released));
        QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {},
                            w->client()->mapTo(w.get(), released));
        for (int i = 0; i < 64; ++i) {
            const int was = before[static_cast<std::size_t>(i)];
            QVERIFY2(slot(i) == (i == clicked ? (was + 1) % 3 : was),
                     qPrintable(QString::number(i)));
        }
    }

    void stoppedTimerNeverTicks_data() {
        QTest::addColumn<QString>("stop");
        QTest::newRow("left running: the tick comes") << QString();
        QTest::newRow("stopped before the events run") << QStringLiteral("now");
        QTest::newRow("stopped by a tick due before it") << QStringLiteral("tick");
    }

    void stoppedTimerNeverTicks() {
        QFETCH(QString, stop);
        // A human match with black to move: a click on d3 enables the animation, whose first
        // tick puts the black piece on d3.
        w->action(QStringLiteral("humans"))->trigger();
        QTRY_VERIFY(!anyTimer());
        QTimer first;
        bool firstTicked = false;
        first.setTimerType(Qt::PreciseTimer);
        first.setSingleShot(true);
        first.setInterval(1);
        connect(&first, &QTimer::timeout, this, [&] {
            firstTicked = true;
            w->cancel();
        });
        if (stop == QStringLiteral("tick")) first.start();
        w->game().squareClicked(19);
        QVERIFY(anyTimer());
        QCOMPARE(slot(19), 0);

        // Both ticks fall due while no event is handled.
        QThread::msleep(30);
        if (stop == QStringLiteral("now")) w->cancel();
        QTest::qWait(60);
        if (stop.isEmpty()) {
            QCOMPARE(slot(19), 1);
            return;
        }
        QCOMPARE(firstTicked, stop == QStringLiteral("tick"));
        QVERIFY(!anyTimer());
        QCOMPARE(slot(19), 0);
        QCOMPARE(text(Text::BlackCount), QStringLiteral("2"));
    }

    // Each side control is read by its heading and then what it shows, and the heading is tied
    // to it; the turn is read in whole words. The message lines read as they show.
    void sideControlsReadWithTheirHeadings() {
        const auto named = [&](Text t) { return accessibleName(w->label(t)); };
        QCOMPARE(named(Text::BlackCount), QStringLiteral("黒コマ 2"));
        QCOMPARE(named(Text::WhiteCount), QStringLiteral("白コマ 2"));
        QCOMPARE(named(Text::Turn), qText(editTurnName));
        QCOMPARE(named(Text::Message), qText(welcome));
        QCOMPARE(accessibleName(w->portrait()), qText(noRivalName));
        w->action(QStringLiteral("humans"))->trigger();
        QTRY_COMPARE(named(Text::Turn), qText(blackTurnName));
        QTest::mouseClick(w->square(19), Qt::LeftButton);
        QTRY_COMPARE(named(Text::Turn), qText(whiteTurnName));
        QCOMPARE(named(Text::BlackCount), QStringLiteral("黒コマ 4"));
        QCOMPARE(named(Text::WhiteCount), QStringLiteral("白コマ 1"));
        // Beside its name, each reads as it shows, and as what it is.
        const auto shown = [&](Text t) { return accessibleText(w->label(t)); };
        QCOMPARE(shown(Text::Turn), qText(whiteTurn.text));
        QCOMPARE(shown(Text::BlackCount), QStringLiteral("4"));
        QCOMPARE(shown(Text::WhiteCount), QStringLiteral("1"));
        for (const Text t : {Text::Turn, Text::BlackCount, Text::WhiteCount}) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w->label(t));
            QCOMPARE(face->role(), QAccessible::StaticText);
            QVERIFY(face->state().readOnly);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(w->portrait())->role(),
                 QAccessible::Graphic);
        // A caption the game never writes is still read after the heading.
        w->setText(Text::Turn, "？");
        QCOMPARE(named(Text::Turn), QStringLiteral("順番 ？"));
        QCOMPARE(text(Text::Turn), QStringLiteral("？"));

        const struct {
            const char* heading;
            QWidget* control;
        } ties[] = {{"turnheading", w->label(Text::Turn)},
                    {"blackheading", w->label(Text::BlackCount)},
                    {"whiteheading", w->label(Text::WhiteCount)},
                    {"portraitheading", w->portrait()}};
        for (const auto& tie : ties) {
            auto* heading = w->client()->findChild<QLabel*>(QString::fromLatin1(tie.heading));
            QVERIFY2(heading, tie.heading);
            QVERIFY2(labels(heading, tie.control), tie.heading);
            // The tie adds no mnemonic: the heading shows its caption as it did.
            QVERIFY2(!heading->text().contains(QLatin1Char('&')), tie.heading);
        }
        QVERIFY(!labels(w->client()->findChild<QLabel*>(QStringLiteral("turnheading")),
                        w->label(Text::BlackCount)));
    }

    // Under the offscreen platform nothing listens, and an announcement is dropped before
    // anything is made of it.
    void announcementsAreSkippedWithoutAListener() {
        QVERIFY(!QAccessible::isActive());
        w->announce(blackToMove);
        w->action(QStringLiteral("humans"))->trigger();
        QTRY_VERIFY(!anyTimer());
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        for (int i = 0; i < Announcer::turns; ++i)
            QVERIFY(w->announcer()->line(i)->text().isEmpty());
#endif
    }

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // The notifications that carry announcements are notifications to screen readers, each
    // with its text in a label, and to the eye nothing: they stand at no size and draw nothing
    // whatever they hold. Hidden until their first announcement, so the window's show tells of
    // none, they stay visible from then on, as a screen reader reads only what shows.
    void announcementsAreHeardAndNotSeen() {
        Announcer* announcer = w->announcer();
        QCOMPARE(announcer->parentWidget(), w->client());
        QCOMPARE(announcer->geometry(), QRect(0, 0, 0, 0));
        QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
        const QImage before = w->client()->grab().toImage();
        for (int i = 0; i < Announcer::turns; ++i) {
            Notification* notification = announcer->notification(i);
            QLabel* line = announcer->line(i);
            QCOMPARE(line->parentWidget(), notification);
            QVERIFY(!notification->isVisible());
            QCOMPARE(notification->size(), QSize(0, 0));
            QCOMPARE(line->size(), QSize(0, 0));
            QCOMPARE(QAccessible::queryAccessibleInterface(notification)->role(),
                     QAccessible::Notification);
            QCOMPARE(QAccessible::queryAccessibleInterface(line)->role(), QAccessible::StaticText);
            QVERIFY(QAccessible::queryAccessibleInterface(notification)
                        ->text(QAccessible::Name)
                        .isEmpty());
        }
        // In a status bar, where Orca speaks a notification without saying what it is.
        QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::StatusBar);

        // Each announcement takes the next notification in turn, so the one before keeps its
        // text until Orca has read it.
        const QStringList said{qText(blackToMove), qText(whitePasses),
                               QStringLiteral("黒 d3、1 個返りました。"), qText(matchStopped),
                               QStringLiteral("五つ目")};
        for (int k = 0; k < said.size(); ++k) {
            announcer->say(said[k]);
            const int turn = k % Announcer::turns;
            QCOMPARE(announcer->last(), turn);
            QCOMPARE(accessibleName(announcer->line(turn)), said[k]);
            QVERIFY(announcer->notification(turn)->isVisible());
            QVERIFY(announcer->line(turn)->isVisible());
            // The next is still hidden until every one has had its first turn.
            QCOMPARE(announcer->notification((k + 1) % Announcer::turns)->isVisible(),
                     k + 1 >= Announcer::turns);
        }
        QCOMPARE(announcer->line(1)->text(), said[1]);
        QCOMPARE(announcer->line(0)->text(), said[4]);
        QCOMPARE(w->client()->grab().toImage(), before);

        // Hidden with the window, and not shown with it again: its show would have them all
        // spoken once more. The next announcement shows its own.
        w->hide();
        w->show();
        for (int i = 0; i < Announcer::turns; ++i)
            QVERIFY(!announcer->notification(i)->isVisible());
        announcer->say(said[0]);
        QVERIFY(announcer->notification(announcer->last())->isVisible());
    }
#endif

    // The keys for the ear reach the game from a square and from the board around the squares,
    // and each asks once; with a modifier, or held down, a key asks nothing. The focus stays
    // where it was, and the board as it was.
    void keysForTheEarAskTheGame_data() {
        QTest::addColumn<bool>("onASquare");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QStringList>("heard");
        const QString status = QStringLiteral(
            "盤面の編集中です。 黒 2、白 2。 ルモナ を楽しんでください。 "
            "試合中でないのでコマ配置の変更が可能です。");
        const QString board = QStringLiteral(
            "a1 から h3 空き。 a4 から c4 空き, d4 白, e4 黒, f4 から h4 空き。 a5 から c5 空き, "
            "d5 黒, e5 白, f5 から h5 空き。 a6 から h8 空き。");
        const int none = Qt::NoModifier;
        QTest::newRow("S on a square")
            << true << int(Qt::Key_S) << none << false << QStringList{status};
        QTest::newRow("S on the board")
            << false << int(Qt::Key_S) << none << false << QStringList{status};
        QTest::newRow("L on a square")
            << true << int(Qt::Key_L) << none << false << QStringList{qText(noMatchSaid)};
        QTest::newRow("B on the board")
            << false << int(Qt::Key_B) << none << false << QStringList{board};
        QTest::newRow("4 on a square")
            << true << int(Qt::Key_4) << none << false
            << QStringList{QStringLiteral("a4 から c4 空き, d4 白, e4 黒, f4 から h4 空き。")};
        QTest::newRow("5 on the keypad")
            << false << int(Qt::Key_5) << int(Qt::KeypadModifier) << false
            << QStringList{QStringLiteral("a5 から c5 空き, d5 黒, e5 白, f5 から h5 空き。")};
        QTest::newRow("8 on the board") << false << int(Qt::Key_8) << none << false
                                        << QStringList{QStringLiteral("a8 から h8 空き。")};
        QTest::newRow("9, no row") << true << int(Qt::Key_9) << none << false << QStringList{};
        QTest::newRow("Shift+D on a square")
            << true << int(Qt::Key_D) << int(Qt::ShiftModifier) << false
            << QStringList{QStringLiteral("d1 から d3 空き, d4 白, d5 黒, d6 から d8 空き。")};
        QTest::newRow("Shift+A on the board")
            << false << int(Qt::Key_A) << int(Qt::ShiftModifier) << false
            << QStringList{QStringLiteral("a1 から a8 空き。")};
        QTest::newRow("Shift+I, no column")
            << true << int(Qt::Key_I) << int(Qt::ShiftModifier) << false << QStringList{};
        QTest::newRow("M on a square")
            << true << int(Qt::Key_M) << none << false << QStringList{qText(noMoveYet)};
        QTest::newRow("H on the board")
            << false << int(Qt::Key_H) << none << false << QStringList{qText(noMoveYet)};
        QTest::newRow("V on a square")
            << true << int(Qt::Key_V) << none << false << QStringList{qText(everyMoveSaid)};
        QTest::newRow("Shift+S") << true << int(Qt::Key_S) << int(Qt::ShiftModifier) << false
                                 << QStringList{};
        QTest::newRow("Ctrl+B") << false << int(Qt::Key_B) << int(Qt::ControlModifier) << false
                                << QStringList{};
        QTest::newRow("Alt+L") << true << int(Qt::Key_L) << int(Qt::AltModifier) << false
                               << QStringList{};
        QTest::newRow("S held down") << true << int(Qt::Key_S) << none << true << QStringList{};
    }

    void keysForTheEarAskTheGame() {
        QFETCH(bool, onASquare);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, held);
        QFETCH(QStringList, heard);
        w.reset();  // one window at a time has the keyboard
        ListenedWindow listened(clock);
        listened.open();
        listened.show();
        listened.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&listened));
        QWidget* focus = onASquare ? static_cast<QWidget*>(listened.square(27)) : listened.client();
        focus->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focus->hasFocus());
        std::array<int, 64> before{};
        for (int i = 0; i < 64; ++i)
            before[static_cast<std::size_t>(i)] = listened.square(i)->picture();

        const auto mods = Qt::KeyboardModifiers(modifiers);
        if (held) {
            // The repeats of a key held down, as the window system sends them.
            QKeyEvent repeat(QEvent::KeyPress, key, mods, QStringLiteral("s"), true);
            QApplication::sendEvent(focus, &repeat);
        } else {
            QTest::keyClick(listened.windowHandle(), Qt::Key(key), mods);
        }
        QCOMPARE(listened.heard, heard);
        QVERIFY(focus->hasFocus());
        for (int i = 0; i < 64; ++i)
            QCOMPARE(listened.square(i)->picture(), before[static_cast<std::size_t>(i)]);
    }

    // In a match the keys answer for the match, and the arrows, Space and Enter still play.
    void keysForTheEarFollowTheMatch() {
        w.reset();
        ListenedWindow listened(clock);
        listened.open();
        listened.show();
        listened.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&listened));
        listened.action(QStringLiteral("humans"))->trigger();
        QTRY_VERIFY(!listened.stepTimer().isActive());
        // Tab takes the focus from the board around the squares to a1.
        QVERIFY(listened.client()->hasFocus());
        QTest::keyClick(listened.windowHandle(), Qt::Key_Tab);
        QVERIFY(listened.square(0)->hasFocus());
        listened.heard.clear();
        QTest::keyClick(listened.windowHandle(), Qt::Key_L);
        QCOMPARE(listened.heard, QStringList{QStringLiteral("黒の置ける場所: c4, d3, e6, f5。")});
        // From a1 to d3 (19), and Space plays it.
        for (const Qt::Key key :
             {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
            QTest::keyClick(listened.windowHandle(), key);
        QVERIFY(listened.square(19)->hasFocus());
        QTest::keyClick(listened.windowHandle(), Qt::Key_Space);
        QTRY_COMPARE(listened.label(Text::Turn)->text(), qText(whiteTurn.text));
        QTRY_VERIFY(!listened.stepTimer().isActive());
        listened.heard.clear();
        QTest::keyClick(listened.windowHandle(), Qt::Key_S);
        QTest::keyClick(listened.windowHandle(), Qt::Key_3);
        QCOMPARE(listened.heard,
                 (QStringList{QStringLiteral("白の番です。 黒 4、白 1。 対戦者は人間です。"),
                              QStringLiteral("a3 から c3 空き, d3 黒, e3 から h3 空き。")}));
    }

    // A focused square tells its new content once it has settled: a piece played on it, and a
    // piece turned over on it, but not the pictures of the turn and not from squares without
    // the focus.
    void focusedSquareTellsItsNewContent() {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->action(QStringLiteral("humans"))->trigger();
        QTRY_VERIFY(!anyTimer());
        std::array<std::unique_ptr<QSignalSpy>, 64> spies;
        for (int i = 0; i < 64; ++i)
            spies[static_cast<std::size_t>(i)] =
                std::make_unique<QSignalSpy>(w->square(i), &SquareWidget::focusedSettled);
        // A click gives the focus to the board around the squares; d4, white, which d3 turns,
        // takes it back before the piece turns.
        QTest::mouseClick(w->square(19), Qt::LeftButton);
        w->square(27)->setFocus(Qt::TabFocusReason);
        QVERIFY(w->square(27)->hasFocus());
        QCOMPARE(slot(27), 2);
        QTRY_COMPARE(text(Text::Turn), qText(whiteTurn.text));
        QTRY_VERIFY(!anyTimer());
        for (int i = 0; i < 64; ++i) {
            const QSignalSpy& spy = *spies[static_cast<std::size_t>(i)];
            if (i != 27) {
                QVERIFY2(spy.isEmpty(), qPrintable(QString::number(i)));
                continue;
            }
            QCOMPARE(spy.size(), 1);
            QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("d4 黒"));
        }
        // White plays c3 from the keyboard, on the square it has the focus of: the move's
        // announcement names the square, which does not tell its piece besides.
        w->square(18)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->square(18)->hasFocus());
        QCOMPARE(accessibleName(w->square(18)), QStringLiteral("c3 空き、置けます"));
        QSignalSpy played(w->square(18), &SquareWidget::focusedSettled);
        QTest::keyClick(w->windowHandle(), Qt::Key_Space);
        QTRY_COMPARE(text(Text::Turn), qText(blackTurn.text));
        QCOMPARE(played.size(), 0);
        QCOMPARE(accessibleName(w->square(18)), QStringLiteral("c3 白"));
        // Black's turn: its legal squares say so, the others not.
        QCOMPARE(accessibleName(w->square(17)), QStringLiteral("b3 空き、置けます"));
        QCOMPARE(accessibleName(w->square(0)), QStringLiteral("a1 空き"));
        // In the editor, where nothing else tells it, the focused square's new piece is told.
        w->action(QStringLiteral("stopmatch"))->trigger();
        QTRY_VERIFY(!anyTimer());
        QCOMPARE(accessibleName(w->square(17)), QStringLiteral("b3 空き"));
        w->square(0)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->square(0)->hasFocus());
        QSignalSpy edited(w->square(0), &SquareWidget::focusedSettled);
        QTest::keyClick(w->windowHandle(), Qt::Key_Space);
        QCOMPARE(edited.size(), 1);
        QCOMPARE(edited.at(0).at(0).toString(), QStringLiteral("a1 黒"));
    }

    // A square that a hand-edited board file gave another digit is read as a piece that is not
    // known, with its digit; a 3 or a 4 shows a piece turning over, and is read so.
    void unknownPiecesAreRead_data() {
        QTest::addColumn<QString>("row");  // row 1 of the board the game sets up
        QTest::addColumn<int>("square");
        QTest::addColumn<QString>("name");
        QTest::newRow("9") << QStringLiteral("0009") << 3 << QStringLiteral("d1 不明なコマ 9");
        QTest::newRow("5, a face")
            << QStringLiteral("05") << 1 << QStringLiteral("b1 不明なコマ 5");
        QTest::newRow("8, a face")
            << QStringLiteral("00000008") << 7 << QStringLiteral("h1 不明なコマ 8");
        QTest::newRow("3") << QStringLiteral("3") << 0 << QStringLiteral("a1 黒に返る途中");
        QTest::newRow("4") << QStringLiteral("04") << 1 << QStringLiteral("b1 白に返る途中");
        QTest::newRow("1") << QStringLiteral("1") << 0 << QStringLiteral("a1 黒");
    }

    void unknownPiecesAreRead() {
        QFETCH(QString, row);
        QFETCH(int, square);
        QFETCH(QString, name);
        const QByteArray bytes = row.toUtf8();
        w->game().setPosition({std::string_view(bytes.constData(), bytes.size())});
        QCOMPARE(accessibleName(w->square(square)), name);
        // A value no board file can hold still names its number.
        w->showPicture(static_cast<int>(square), 12);
        QCOMPARE(accessibleName(w->square(square)),
                 name.left(2) + QStringLiteral(" 不明なコマ 12"));
    }

    void computerThinksUnderTheHourglass() {
        // The dog plays black; what the squares show while its move is chosen is recorded on
        // the step itself, which runs after the window has handed it to the game: the one after
        // which the dog's piece is about to be placed.
        std::vector<Qt::CursorShape> seen;
        connect(&w->stepTimer(), &QTimer::timeout, this, [&] {
            if (!seen.empty() || w->game().snapshot().phase != Phase::Placing) return;
            for (int i = 0; i < 64; ++i)
                seen.push_back(w->square(i)->cursor().shape());
        });
        w->action(QStringLiteral("dogsecondwhite"))->trigger();
        QTRY_VERIFY(!seen.empty());
        for (Qt::CursorShape shape : seen)
            QCOMPARE(shape, Qt::WaitCursor);
        QCOMPARE(w->portrait()->pixmap().toImage(), Pictures::get().image(DogPortrait).toImage());
        QVERIFY(!w->action(QStringLiteral("stopmatch"))->isEnabled());

        QTRY_COMPARE(text(Text::Turn), qText(whiteTurn.text));
        QTRY_VERIFY(!anyTimer());
        allCursors(Qt::UpArrowCursor);
        QCOMPARE(text(Text::BlackCount), QStringLiteral("4"));
        QCOMPARE(text(Text::WhiteCount), QStringLiteral("1"));
        QVERIFY(w->action(QStringLiteral("stopmatch"))->isEnabled());
    }
};

QTEST_MAIN(StageWindowTest)
#include "stagewindow_test.moc"
