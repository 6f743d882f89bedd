#include "ui/qt/stagewindow.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <array>

#include "ui/qt/fonts.h"
#include "ui/qt/language.h"
#include "ui/qt/layout.h"
#include "ui/qt/pictures.h"
#include "ui/qt/windows.h"
#include "ui/texts.h"

namespace rumona::qt {

namespace {

QColor colour(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

void setcolours(QWidget* widget, QColor background, QColor text) {
    QPalette palette = widget->palette();
    if (background.isValid()) palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(background.isValid());
}

Qt::CursorShape cursorof(Pointer pointer) {
    switch (pointer) {
        case Pointer::crosshair: return Qt::CrossCursor;
        case Pointer::uparrow: return Qt::UpArrowCursor;
        case Pointer::hourglass: return Qt::WaitCursor;
    }
    return Qt::ArrowCursor;
}

// A control of the main window at its place of the layout, under the place's name.
template <typename Control>
Control* placed(Control* control, const layout::Place& place) {
    control->setObjectName(QString::fromLatin1(place.name));
    control->setGeometry(place.pixels());
    return control;
}

}  // namespace

StageWindow::StageWindow(Clock& clock, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      stage(*this, clock) {
    installaccessibleinterfaces();
    nameportraits();
    namecontrols();
    setObjectName(QStringLiteral("stage"));
    // TRANSLATORS: the main window's caption.
    setWindowTitle(qtext(translate("ルモナ")));
    setWindowIcon(Pictures::get().icon());
    setFont(pgothic(9, false));

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("client"));
    area->setFixedSize(layout::stage::client.pixels());
    area->setAutoFillBackground(true);  // in the window colour the start-up sets
    setCentralWidget(area);
    // The client area holds the focus until the keyboard moves it to a square, so that no
    // square shows a focus frame while the mouse is in use.
    area->setFocusPolicy(Qt::ClickFocus);
    area->setFocus();
    buildcontrols();
    buildmenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const std::array<Timer, timercount> ids{Timer::turn, Timer::computer, Timer::flip};
    for (const Timer id : ids) {
        QTimer& t = timers[static_cast<std::size_t>(id)];
        t.setTimerType(Qt::PreciseTimer);
        connect(&t, &QTimer::timeout, this, [this, id, &t] {
            // A timer stopped while its tick was already due must not tick.
            if (t.isActive()) stage.tick(id);
        });
    }
}

StageWindow::~StageWindow() {
    for (QTimer& t : timers)
        t.stop();
}

void StageWindow::buildcontrols() {
    // Created back to front, so each control is drawn over the ones before it.
    buildboard();
    buildside();
    buildmessages();
    QWidget* area = centralWidget();
    // Drawn nowhere; below the hint circles like every other control.
    speaker = new Announcer(area);
    for (int i = 0; i < 64; ++i) {
        auto* circle = new HintCircle(area);
        circle->setObjectName(QString::fromLatin1(layout::stage::hints.prefix) +
                              QString::number(i));
        circle->setGeometry(layout::stage::hints.pixels(i));
        hints[static_cast<std::size_t>(i)] = circle;
    }
}

void StageWindow::buildboard() {
    namespace at = layout::stage;
    QWidget* area = centralWidget();
    // The board's colour, like every other thing the game shows, comes with the start-up.
    board = placed(new Shape(Shape::Kind::rectangle, QColor(), Qt::black, 2, area), at::board);
    placed(new Shape(Shape::Kind::rounded, Qt::black, QColor(192, 192, 192), 2, area),
           at::messageframe);

    for (int i = 0; i < 64; ++i) {
        auto* square = new SquareWidget(i, area);
        square->setGeometry(at::squares.pixels(i));
        connect(square, &QAbstractButton::clicked, this,
                [this, i] { stage.squareclicked(static_cast<int16_t>(i)); });
        connect(square, &SquareWidget::arrow, this, &StageWindow::arrow);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.4 tells screen readers that a name changed without the new name, and Orca then
        // says nothing. So the focused square's new content is announced, once it has settled,
        // as Orca says it of its own accord with later Qt.
        connect(square, &SquareWidget::focusedsettled, this, [this](const QString& name) {
            if (QAccessible::isActive()) speaker->say(name);
        });
#endif
        squares[static_cast<std::size_t>(i)] = square;
    }

    placed(new Shape(Shape::Kind::rectangle, QColor(128, 0, 0), Qt::black, 2, area), at::basestrip);
    for (const layout::Place& dot : at::dots)
        placed(new Shape(Shape::Kind::circle, Qt::black, Qt::black, 0, area), dot);
}

void StageWindow::buildside() {
    namespace at = layout::stage;
    QWidget* area = centralWidget();
    // The headings stand in 9 points bold, each over the control it names.
    struct Heading {
        const layout::Place& place;
        std::string_view caption;
    };
    const std::array<Heading, 4> headings{{
        // TRANSLATORS: the heading over the rival's portrait.
        {at::portraitheading, translate("対戦者")},
        // TRANSLATORS: the heading over the turn label.
        {at::turnheading, translate("順番")},
        // TRANSLATORS: the heading over the count of black pieces.
        {at::blackheading, translate("黒コマ")},
        // TRANSLATORS: the heading over the count of white pieces.
        {at::whiteheading, translate("白コマ")},
    }};
    std::array<QLabel*, 4> headinglabels{};
    for (std::size_t i = 0; i < headings.size(); ++i) {
        QLabel* heading = addlabel(new QLabel(area), headings[i].place);
        heading->setText(qtext(headings[i].caption));
        heading->setFont(pgothic(9, true));
        heading->setAlignment(Qt::AlignCenter);
        setcolours(heading, QColor(), QColor(0, 128, 0));
        headinglabels[i] = heading;
    }

    // Its text and colours come with the start-up and change with every turn.
    turn = addlabel(new BorderedLabel(area), at::turn);
    turn->setAlignment(Qt::AlignCenter);
    turn->setFont(gothic(14.25, true));

    // Each count in its pieces' colour.
    counts[0] = addlabel(new BorderedLabel(area), at::blackcount);
    setcolours(counts[0], Qt::black, Qt::white);
    counts[1] = addlabel(new BorderedLabel(area), at::whitecount);
    setcolours(counts[1], Qt::white, Qt::black);
    for (QLabel* count : counts) {
        count->setAlignment(Qt::AlignCenter);
        count->setFont(pgothic(14.25, true));
    }

    portraitlabel = addlabel(new BorderedLabel(area), at::portrait);
    portraitlabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Each heading labels its control for screen readers, as it does for the eye. None has a
    // mnemonic, so the buddy is the tie and nothing more.
    headinglabels[0]->setBuddy(portraitlabel);
    headinglabels[1]->setBuddy(turn);
    headinglabels[2]->setBuddy(counts[0]);
    headinglabels[3]->setBuddy(counts[1]);
}

void StageWindow::buildmessages() {
    QWidget* area = centralWidget();
    lines[0] = addlabel(new QLabel(area), layout::stage::message);
    lines[1] = addlabel(new QLabel(area), layout::stage::message2);
    for (QLabel* line : lines) {
        line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setcolours(line, QColor(), Qt::white);
    }
}

QLabel* StageWindow::addlabel(QLabel* label, const layout::Place& place) {
    placed(label, place);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void StageWindow::buildmenus() {
    QMenuBar* bar = menuBar();
    // Each action is named for what it does, as the game's commands are. The captions are
    // looked up here, once: the menus stand as built for the program's life.
    const auto addaction = [this](QMenu* menu, const QString& name, std::string_view caption,
                                  auto run) {
        QAction* action = menu->addAction(qtext(caption));
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    const auto addmenu = [](auto* parent, const QString& name, std::string_view caption) {
        QMenu* menu = parent->addMenu(qtext(caption));
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        return menu;
    };
    const auto command = [this](Command item, int16_t index = 0) {
        return [this, item, index] { stage.command(item, index); };
    };

    // TRANSLATORS: the menu bar's first title, the matches. The four titles share one row
    // of 329 pixels.
    QMenu* matches = addmenu(bar, QStringLiteral("matches"), translate("試合"));
    // TRANSLATORS: a match between two people at one board.
    addaction(matches, QStringLiteral("humans"), translate("人間同士"), command(Command::humans));
    // The human's turn order and colour against either computer player.
    struct Side {
        std::string_view caption;
        const char* owner;
        Command ownercommand;
        const char* dog;
        Command dogcommand;
    };
    const std::array<Side, 4> sides{{
        // TRANSLATORS: the human moves first, with black (under both computer players).
        {translate("初めに打つ（黒）"), "ownerfirstblack", Command::ownerfirstblack,
         "dogfirstblack", Command::dogfirstblack},
        // TRANSLATORS: the human moves second, with white.
        {translate("後から打つ（白）"), "ownersecondwhite", Command::ownersecondwhite,
         "dogsecondwhite", Command::dogsecondwhite},
        // TRANSLATORS: the human moves first, with white.
        {translate("初めに打つ（白）"), "ownerfirstwhite", Command::ownerfirstwhite,
         "dogfirstwhite", Command::dogfirstwhite},
        // TRANSLATORS: the human moves second, with black.
        {translate("後から打つ（黒）"), "ownersecondblack", Command::ownersecondblack,
         "dogsecondblack", Command::dogsecondblack},
    }};
    QMenu* owner = addmenu(matches, QStringLiteral("ownermatches"),
                           // TRANSLATORS: the submenu of matches against the dog's owner, the
                           // easier player.
                           translate("ムクルの飼い主（初心者向け）"));
    for (const Side& side : sides) {
        addaction(owner, QString::fromLatin1(side.owner), side.caption, command(side.ownercommand));
    }
    // TRANSLATORS: the submenu of matches against the dog Mukuru, the stronger player.
    QMenu* dog = addmenu(matches, QStringLiteral("dogmatches"), translate("ムクル（一般向け）"));
    for (const Side& side : sides) {
        addaction(dog, QString::fromLatin1(side.dog), side.caption, command(side.dogcommand));
    }
    QMenu* spectator = addmenu(matches, QStringLiteral("spectatormatches"),
                               // TRANSLATORS: the submenu of matches to watch, the dog against
                               // its owner.
                               translate("犬 VS その飼い主"));
    addaction(spectator, QStringLiteral("dogvsowner"),
              // TRANSLATORS: a match to watch, the dog with black against the owner with white.
              translate("ムクル（黒） ＶＳ 飼い主（白）（観戦）"), command(Command::dogvsowner));
    addaction(spectator, QStringLiteral("ownervsdog"),
              // TRANSLATORS: a match to watch, the owner with black against the dog with white.
              translate("飼い主（黒） ＶＳ ムクル（白）（観戦）"), command(Command::ownervsdog));
    // TRANSLATORS: the seven missions against the robot.
    addaction(matches, QStringLiteral("missions"), translate("ロボ（ミッションモード）"),
              command(Command::missions));

    // TRANSLATORS: the menu bar's second title: the board commands and the stop.
    QMenu* control = addmenu(bar, QStringLiteral("control"), translate("機能"));
    // TRANSLATORS: puts the four pieces of the start back on an empty board.
    QAction* resetboard = addaction(control, QStringLiteral("resetboard"), translate("盤面初期化"),
                                    command(Command::resetboard));
    // TRANSLATORS: stops the match under way.
    QAction* stopmatch = addaction(control, QStringLiteral("stopmatch"), translate("試合中止"),
                                   command(Command::stopmatch));
    control->addSeparator();
    // TRANSLATORS: the submenu that saves the board to one of three files.
    QMenu* save = addmenu(control, QStringLiteral("save"), translate("盤面保存"));
    // TRANSLATORS: the submenu that loads the board from one of three files.
    QMenu* load = addmenu(control, QStringLiteral("load"), translate("盤面読み込み"));
    // TRANSLATORS: one of the three board files in the save and load submenus; the
    // placeholder is its number, 1 to 3.
    const std::string_view slotcaption = translate("Data%s");
    constexpr std::array<std::string_view, 3> digits{"1", "2", "3"};
    for (int16_t n = 1; n <= 3; ++n) {
        // The filled text holds its own bytes: it must outlive the view of them.
        const FilledText caption = fill(slotcaption, digits[static_cast<std::size_t>(n - 1)]);
        addaction(save, QStringLiteral("save%1").arg(n), caption.text(), command(Command::save, n));
        addaction(load, QStringLiteral("load%1").arg(n), caption.text(), command(Command::load, n));
    }

    // TRANSLATORS: the menu bar's third title: the colours of the board and the window.
    QMenu* designs = addmenu(bar, QStringLiteral("designs"), translate("デザイン"));
    const std::array<std::string_view, 5> captions{
        // TRANSLATORS: a colour design, named for its board colour: dark yellow (olive).
        translate("濃い黄色"),
        // TRANSLATORS: a colour design: light yellow.
        translate("薄い黄色"),
        // TRANSLATORS: a colour design: green.
        translate("緑色"),
        // TRANSLATORS: a colour design: yellowish green.
        translate("黄緑色"),
        // TRANSLATORS: a colour design: grey.
        translate("灰色"),
    };
    for (int16_t n = 1; n <= 5; ++n) {
        addaction(designs, QStringLiteral("design%1").arg(n),
                  captions[static_cast<std::size_t>(n - 1)], command(Command::design, n));
    }

    // TRANSLATORS: the menu bar's last title.
    QMenu* help = addmenu(bar, QStringLiteral("helpmenu"), translate("ヘルプ"));
    // TRANSLATORS: opens the help.
    addaction(help, QStringLiteral("helpcontents"), translate("目次"), &StageWindow::helpasked);
    help->addSeparator();
    // TRANSLATORS: opens the version dialog.
    addaction(help, QStringLiteral("versioninfo"), translate("ﾊﾞｰｼﾞｮﾝ情報"),
              &StageWindow::versionasked);

    menus[static_cast<std::size_t>(Menu::matches)] = matches->menuAction();
    menus[static_cast<std::size_t>(Menu::resetboard)] = resetboard;
    menus[static_cast<std::size_t>(Menu::stopmatch)] = stopmatch;
    menus[static_cast<std::size_t>(Menu::save)] = save->menuAction();
    menus[static_cast<std::size_t>(Menu::load)] = load->menuAction();
    menus[static_cast<std::size_t>(Menu::designs)] = designs->menuAction();
}

QAction* StageWindow::action(const QString& name) const {
    return findChild<QAction*>(name);
}

QLabel* StageWindow::label(Text text) const {
    switch (text) {
        case Text::message: return lines[0];
        case Text::message2: return lines[1];
        case Text::turn: return turn;
        case Text::blackcount: return counts[0];
        case Text::whitecount: return counts[1];
    }
    return nullptr;
}

void StageWindow::open() {
    adjustSize();
    centreonscreen(this);
    stage.startup();
}

void StageWindow::arrow(int index, int dx, int dy) {
    const int column = (index % 8 + dx + 8) % 8;
    const int row = (index / 8 + dy + 8) % 8;
    squares[static_cast<std::size_t>(row * 8 + column)]->setFocus(Qt::TabFocusReason);
}

// What a glance at the window tells, for a player who listens instead: S the status, L the
// legal squares, B the board, 1 to 8 one row. Plain keys, which reach the window from the board
// and its squares unused: a square takes the arrows, Space and Enter, Qt takes Tab and the menu
// bar Alt, and none of them a plain letter or digit. A key held down asks once.
void StageWindow::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        const int key = event->key();
        if (key == Qt::Key_S) {
            stage.askstatus();
            return;
        }
        if (key == Qt::Key_L) {
            stage.asklegalsquares();
            return;
        }
        if (key == Qt::Key_B) {
            stage.askboard();
            return;
        }
        if (key >= Qt::Key_1 && key <= Qt::Key_8) {
            stage.askrow(static_cast<int16_t>(key - Qt::Key_0));
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void StageWindow::closeEvent(QCloseEvent* event) {
    for (QTimer& t : timers)
        t.stop();
    event->accept();
    emit closed();
}

// ---- View ---------------------------------------------------------------------------------

void StageWindow::showpicture(int16_t square, int16_t slot) {
    squares[static_cast<std::size_t>(square)]->setslot(slot);
}

void StageWindow::showhint(int16_t square, bool shown) {
    hints[static_cast<std::size_t>(square)]->setVisible(shown);
}

void StageWindow::sethintwidth(int16_t square, int16_t pixels) {
    hints[static_cast<std::size_t>(square)]->setwidth(pixels);
}

void StageWindow::setpointer(int16_t square, Pointer pointer) {
    squares[static_cast<std::size_t>(square)]->setCursor(cursorof(pointer));
}

void StageWindow::settext(Text text, std::string_view utf8) {
    QLabel* target = label(text);
    const QString value = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    target->setText(value);
    // A side control says what it is, as its heading does for the eye; a message line is its
    // text.
    QString name = value;
    if (text == Text::blackcount || text == Text::whitecount) {
        name = qtext(fill(countnames[text == Text::blackcount ? 0 : 1], utf8).text());
    } else if (text == Text::turn) {
        name = turnheading + QLatin1Char(' ') + value;
        for (const TurnName& t : turnnames) {
            if (t.caption == utf8) name = t.name;
        }
    }
    target->setAccessibleName(name);
}

void StageWindow::announce(std::string_view utf8) {
    // Nothing is made of it unless someone listens.
    if (!QAccessible::isActive()) return;
    speaker->say(qtext(utf8));
}

void StageWindow::setturncolours(Rgb background, Rgb text) {
    setcolours(turn, colour(background), colour(text));
}

void StageWindow::showportrait(int16_t slot) {
    portraitlabel->setPixmap(
        Pictures::sharp(Pictures::get().slot(slot), portraitlabel->devicePixelRatio()));
    const bool known = slot >= 0 && static_cast<std::size_t>(slot) < portraitnames.size();
    portraitlabel->setAccessibleName(known ? portraitnames[static_cast<std::size_t>(slot)]
                                           : rivalname);
}

void StageWindow::nameportraits() {
    // Looked up once, as the window is built: the portrait changes during play, and a first
    // lookup would have gettext allocate its cache entry then.
    // TRANSLATORS: the portrait's name for screen readers outside a match.
    portraitnames[0] = qtext(translate("対戦者 なし"));
    // TRANSLATORS: the portrait's name for screen readers in a match between two people.
    portraitnames[5] = qtext(translate("対戦者 人間"));
    // TRANSLATORS: the portrait's name for screen readers against the dog's owner.
    portraitnames[6] = qtext(translate("対戦者 ムクルの飼い主"));
    // TRANSLATORS: the portrait's name for screen readers against the dog.
    portraitnames[7] = qtext(translate("対戦者 ムクル"));
    // TRANSLATORS: the portrait's name for screen readers against the robot.
    portraitnames[8] = qtext(translate("対戦者 ロボ"));
    rivalname = qtext(translate("対戦者"));
}

void StageWindow::namecontrols() {
    // Looked up once, as the portrait's names are. The counts' names take the count; the turn
    // label's are whole words where its caption is clipped to fit (BLK in English).
    // TRANSLATORS: the black count's name for screen readers, its heading and then the count;
    // %s is the count, in digits.
    countnames[0] = translate("黒コマ %s");
    // TRANSLATORS: the white count's name for screen readers, as for black.
    countnames[1] = translate("白コマ %s");
    turnnames = {{
        // TRANSLATORS: the turn label's name for screen readers, its heading and then whose
        // turn it is: black's.
        {translate(blackturn), qtext(translate("順番 黒"))},
        // TRANSLATORS: the turn label's name for screen readers: white's turn.
        {translate(whiteturn), qtext(translate("順番 白"))},
        // TRANSLATORS: the turn label's name for screen readers outside a match, when the
        // squares edit the board.
        {translate(editturn), qtext(translate("順番 編集中"))},
    }};
    turnheading = qtext(translate("順番"));
}

void StageWindow::setboardcolour(Rgb c) {
    board->setfill(colour(c));
}

void StageWindow::setwindowcolour(Rgb c) {
    QPalette palette = centralWidget()->palette();
    palette.setColor(QPalette::Window, colour(c));
    centralWidget()->setPalette(palette);
}

void StageWindow::enablemenu(Menu item, bool enabled) {
    menus[static_cast<std::size_t>(item)]->setEnabled(enabled);
}

void StageWindow::enabletimer(Timer t, bool enabled) {
    QTimer& timer = timers[static_cast<std::size_t>(t)];
    if (!enabled) {
        timer.stop();
    } else if (!timer.isActive()) {
        timer.start();  // start() would restart a running timer; an enabled one goes on as it is
    }
}

void StageWindow::settimerinterval(Timer t, int16_t milliseconds) {
    timers[static_cast<std::size_t>(t)].setInterval(milliseconds < 1 ? 1 : milliseconds);
}

bool StageWindow::timerenabled(Timer t) const {
    return timers[static_cast<std::size_t>(t)].isActive();
}

}  // namespace rumona::qt
