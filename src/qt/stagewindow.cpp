#include "qt/stagewindow.h"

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
#include <algorithm>
#include <array>
#include <utility>

#include "qt/fonts.h"
#include "qt/language.h"
#include "qt/layout.h"
#include "qt/pictures.h"
#include "qt/twips.h"
#include "qt/windows.h"
#include "view/texts.h"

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

// One line of the menus, in the order they show. Each action is named for what it does, as the
// game's commands are.
struct MenuRow {
    enum Kind : std::int8_t { menu, item, boardfiles, separator };
    int depth;  // 0: a menu of the menu bar; 1: what it holds; 2: what a submenu of it holds
    Kind kind;
    const char* name = "";
    std::string_view caption = {};  // to be translated; for board files, with %s for the number
    Command command = {};
    int index = 0;
    void (StageWindow::*signal)() = nullptr;  // a signal of the window in place of a command
};

// The human's turn order and colour, against either computer player.
// TRANSLATORS: the human moves first, with black (under both computer players).
constexpr std::string_view firstblack = translatable("初めに打つ（黒）");
// TRANSLATORS: the human moves second, with white.
constexpr std::string_view secondwhite = translatable("後から打つ（白）");
// TRANSLATORS: the human moves first, with white.
constexpr std::string_view firstwhite = translatable("初めに打つ（白）");
// TRANSLATORS: the human moves second, with black.
constexpr std::string_view secondblack = translatable("後から打つ（黒）");

// TRANSLATORS: one of the three board files in the save and load submenus; the
// placeholder is its number, 1 to 3.
constexpr std::string_view slotcaption = translatable("Data%s");
constexpr std::array<std::string_view, 3> slotdigits{"1", "2", "3"};

constexpr auto menurows = std::to_array<MenuRow>({
    // TRANSLATORS: the menu bar's first title, the matches. The four titles share one row
    // of 329 pixels.
    {0, MenuRow::menu, "matches", translatable("試合")},
    // TRANSLATORS: a match between two people at one board.
    {1, MenuRow::item, "humans", translatable("人間同士"), Command::humans},
    // TRANSLATORS: the submenu of matches against the dog's owner, the easier player.
    {1, MenuRow::menu, "ownermatches", translatable("ムクルの飼い主（初心者向け）")},
    {2, MenuRow::item, "ownerfirstblack", firstblack, Command::ownerfirstblack},
    {2, MenuRow::item, "ownersecondwhite", secondwhite, Command::ownersecondwhite},
    {2, MenuRow::item, "ownerfirstwhite", firstwhite, Command::ownerfirstwhite},
    {2, MenuRow::item, "ownersecondblack", secondblack, Command::ownersecondblack},
    // TRANSLATORS: the submenu of matches against the dog Mukuru, the stronger player.
    {1, MenuRow::menu, "dogmatches", translatable("ムクル（一般向け）")},
    {2, MenuRow::item, "dogfirstblack", firstblack, Command::dogfirstblack},
    {2, MenuRow::item, "dogsecondwhite", secondwhite, Command::dogsecondwhite},
    {2, MenuRow::item, "dogfirstwhite", firstwhite, Command::dogfirstwhite},
    {2, MenuRow::item, "dogsecondblack", secondblack, Command::dogsecondblack},
    // TRANSLATORS: the submenu of matches to watch, the dog against its owner.
    {1, MenuRow::menu, "spectatormatches", translatable("犬 VS その飼い主")},
    // TRANSLATORS: a match to watch, the dog with black against the owner with white.
    {2, MenuRow::item, "dogvsowner", translatable("ムクル（黒） ＶＳ 飼い主（白）（観戦）"),
     Command::dogvsowner},
    // TRANSLATORS: a match to watch, the owner with black against the dog with white.
    {2, MenuRow::item, "ownervsdog", translatable("飼い主（黒） ＶＳ ムクル（白）（観戦）"),
     Command::ownervsdog},
    // TRANSLATORS: the seven missions against the robot.
    {1, MenuRow::item, "missions", translatable("ロボ（ミッションモード）"), Command::missions},

    // TRANSLATORS: the menu bar's second title: the board commands and the stop.
    {0, MenuRow::menu, "control", translatable("機能")},
    // TRANSLATORS: puts the four pieces of the start back on an empty board.
    {1, MenuRow::item, "resetboard", translatable("盤面初期化"), Command::resetboard},
    // TRANSLATORS: stops the match under way.
    {1, MenuRow::item, "stopmatch", translatable("試合中止"), Command::stopmatch},
    {1, MenuRow::separator},
    // TRANSLATORS: the submenu that saves the board to one of three files.
    {1, MenuRow::menu, "save", translatable("盤面保存")},
    {2, MenuRow::boardfiles, "save", slotcaption, Command::save},
    // TRANSLATORS: the submenu that loads the board from one of three files.
    {1, MenuRow::menu, "load", translatable("盤面読み込み")},
    {2, MenuRow::boardfiles, "load", slotcaption, Command::load},

    // TRANSLATORS: the menu bar's third title: the colours of the board and the window.
    {0, MenuRow::menu, "designs", translatable("デザイン")},
    // TRANSLATORS: a colour design, named for its board colour: dark yellow (olive).
    {1, MenuRow::item, "design1", translatable("濃い黄色"), Command::design, 1},
    // TRANSLATORS: a colour design: light yellow.
    {1, MenuRow::item, "design2", translatable("薄い黄色"), Command::design, 2},
    // TRANSLATORS: a colour design: green.
    {1, MenuRow::item, "design3", translatable("緑色"), Command::design, 3},
    // TRANSLATORS: a colour design: yellowish green.
    {1, MenuRow::item, "design4", translatable("黄緑色"), Command::design, 4},
    // TRANSLATORS: a colour design: grey.
    {1, MenuRow::item, "design5", translatable("灰色"), Command::design, 5},

    // TRANSLATORS: the menu bar's last title.
    {0, MenuRow::menu, "helpmenu", translatable("ヘルプ")},
    // TRANSLATORS: opens the help.
    {1, MenuRow::item, "helpcontents", translatable("目次"), {}, 0, &StageWindow::helpasked},
    {1, MenuRow::separator},
    // TRANSLATORS: opens the version dialog.
    {1,
     MenuRow::item,
     "versioninfo",
     translatable("ﾊﾞｰｼﾞｮﾝ情報"),
     {},
     0,
     &StageWindow::versionasked},
});

// A menu opens in the menu bar or in one of its menus; everything else stands in one.
static_assert(std::all_of(menurows.begin(), menurows.end(), [](const MenuRow& row) {
    return row.kind == MenuRow::menu ? row.depth <= 1 : row.depth == 1 || row.depth == 2;
}));

// The items whose enabled state the game sets, by their names in the rows above.
constexpr std::array<std::pair<Menu, const char*>, menucount> gamemenus{{
    {Menu::matches, "matches"},
    {Menu::resetboard, "resetboard"},
    {Menu::stopmatch, "stopmatch"},
    {Menu::save, "save"},
    {Menu::load, "load"},
    {Menu::designs, "designs"},
}};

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
    setFont(applicationfont());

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

    // A coarse timer may fire 5 % late: the flips' 170 ms and a spectator's 300 ms would
    // stretch. Once stopped it fires no more, even where its time had already come.
    steps.setTimerType(Qt::PreciseTimer);
    steps.setSingleShot(true);
    connect(&steps, &QTimer::timeout, this, [this] { stage.proceed(); });
}

StageWindow::~StageWindow() {
    steps.stop();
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
                [this, i] { stage.squareclicked(static_cast<int>(i)); });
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
    const auto addaction = [this](QMenu* menu, const MenuRow& row, const QString& name,
                                  const QString& caption, int index) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        if (row.signal != nullptr) {
            connect(action, &QAction::triggered, this, row.signal);
        } else {
            connect(action, &QAction::triggered, this,
                    [this, command = row.command, index] { stage.command(command, index); });
        }
    };
    // The menus stand as built for the program's life, so their captions are looked up here,
    // once.
    std::array<QMenu*, 2> open{};  // the menu of the bar and the submenu being filled
    for (const MenuRow& row : menurows) {
        QMenu* into = row.depth > 0 ? open[static_cast<std::size_t>(row.depth - 1)] : nullptr;
        const QString name = QString::fromLatin1(row.name);
        switch (row.kind) {
            case MenuRow::separator: into->addSeparator(); break;
            case MenuRow::menu: {
                const QString caption = qtext(translate(row.caption));
                QMenu* menu = into ? into->addMenu(caption) : menuBar()->addMenu(caption);
                menu->setObjectName(name);
                menu->menuAction()->setObjectName(name);
                open[static_cast<std::size_t>(row.depth)] = menu;
                break;
            }
            case MenuRow::item:
                addaction(into, row, name, qtext(translate(row.caption)), row.index);
                break;
            case MenuRow::boardfiles:
                // One item for each board file: its number in the caption, the name and the
                // command. The filled text holds its own bytes, copied before it goes.
                for (int n = 1; n <= 3; ++n) {
                    const std::string_view digit = slotdigits[static_cast<std::size_t>(n - 1)];
                    addaction(into, row, name + qtext(digit),
                              qtext(fill(translate(row.caption), digit).text()), n);
                }
                break;
        }
    }
    for (const auto& [item, itemname] : gamemenus)
        menus[static_cast<std::size_t>(item)] = action(QString::fromLatin1(itemname));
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
            stage.askrow(static_cast<int>(key - Qt::Key_0));
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void StageWindow::closeEvent(QCloseEvent* event) {
    steps.stop();
    event->accept();
    emit closed();
}

// ---- View ---------------------------------------------------------------------------------

void StageWindow::showpicture(int square, int picture) {
    squares[static_cast<std::size_t>(square)]->setpicture(picture);
}

void StageWindow::showhint(int square, bool shown) {
    hints[static_cast<std::size_t>(square)]->setVisible(shown);
}

void StageWindow::sethintwidth(int square, int pixels) {
    hints[static_cast<std::size_t>(square)]->setwidth(pixels);
}

void StageWindow::setpointer(int square, Pointer pointer) {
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

void StageWindow::showportrait(int picture) {
    portraitlabel->setPixmap(
        Pictures::sharp(Pictures::get().image(picture), portraitlabel->devicePixelRatio()));
    const bool known = picture >= 0 && static_cast<std::size_t>(picture) < portraitnames.size();
    portraitlabel->setAccessibleName(known ? portraitnames[static_cast<std::size_t>(picture)]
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

void StageWindow::schedule(int milliseconds) {
    steps.start(milliseconds < 1 ? 1 : milliseconds);
}

void StageWindow::cancel() {
    steps.stop();
}

}  // namespace rumona::qt
