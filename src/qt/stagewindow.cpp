#include "qt/stagewindow.h"
#include "qt/texts.h"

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

void setColours(QWidget* widget, QColor background, QColor text) {
    QPalette palette = widget->palette();
    if (background.isValid()) palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(background.isValid());
}

Qt::CursorShape cursorOf(Pointer pointer) {
    switch (pointer) {
        case Pointer::Crosshair: return Qt::CrossCursor;
        case Pointer::UpArrow: return Qt::UpArrowCursor;
        case Pointer::Hourglass: return Qt::WaitCursor;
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
    enum Kind : std::int8_t { Menu, Item, BoardFiles, Separator };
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
constexpr std::string_view firstBlack = translatable("初めに打つ（黒）");
// TRANSLATORS: the human moves second, with white.
constexpr std::string_view secondWhite = translatable("後から打つ（白）");
// TRANSLATORS: the human moves first, with white.
constexpr std::string_view firstWhite = translatable("初めに打つ（白）");
// TRANSLATORS: the human moves second, with black.
constexpr std::string_view secondBlack = translatable("後から打つ（黒）");

// TRANSLATORS: one of the three board files in the save and load submenus; the
// placeholder is its number, 1 to 3.
constexpr std::string_view slotCaption = translatable("Data%s");
constexpr std::array<std::string_view, 3> slotDigits{"1", "2", "3"};

constexpr auto menuRows = std::to_array<MenuRow>({
    // TRANSLATORS: the menu bar's first title, the matches. The four titles share one row
    // of 329 pixels.
    {0, MenuRow::Menu, "matches", translatable("試合")},
    // TRANSLATORS: a match between two people at one board.
    {1, MenuRow::Item, "humans", translatable("人間同士"), Command::Humans},
    // TRANSLATORS: the submenu of matches against the dog's owner, the easier player.
    {1, MenuRow::Menu, "ownermatches", translatable("ムクルの飼い主（初心者向け）")},
    {2, MenuRow::Item, "ownerfirstblack", firstBlack, Command::OwnerFirstBlack},
    {2, MenuRow::Item, "ownersecondwhite", secondWhite, Command::OwnerSecondWhite},
    {2, MenuRow::Item, "ownerfirstwhite", firstWhite, Command::OwnerFirstWhite},
    {2, MenuRow::Item, "ownersecondblack", secondBlack, Command::OwnerSecondBlack},
    // TRANSLATORS: the submenu of matches against the dog Mukuru, the stronger player.
    {1, MenuRow::Menu, "dogmatches", translatable("ムクル（一般向け）")},
    {2, MenuRow::Item, "dogfirstblack", firstBlack, Command::DogFirstBlack},
    {2, MenuRow::Item, "dogsecondwhite", secondWhite, Command::DogSecondWhite},
    {2, MenuRow::Item, "dogfirstwhite", firstWhite, Command::DogFirstWhite},
    {2, MenuRow::Item, "dogsecondblack", secondBlack, Command::DogSecondBlack},
    // TRANSLATORS: the submenu of matches to watch, the dog against its owner.
    {1, MenuRow::Menu, "spectatormatches", translatable("犬 VS その飼い主")},
    // TRANSLATORS: a match to watch, the dog with black against the owner with white.
    {2, MenuRow::Item, "dogvsowner", translatable("ムクル（黒） ＶＳ 飼い主（白）（観戦）"),
     Command::DogVsOwner},
    // TRANSLATORS: a match to watch, the owner with black against the dog with white.
    {2, MenuRow::Item, "ownervsdog", translatable("飼い主（黒） ＶＳ ムクル（白）（観戦）"),
     Command::OwnerVsDog},
    // TRANSLATORS: the seven missions against the robot.
    {1, MenuRow::Item, "missions", translatable("ロボ（ミッションモード）"), Command::Missions},

    // TRANSLATORS: the menu bar's second title: the board commands and the stop.
    {0, MenuRow::Menu, "control", translatable("機能")},
    // TRANSLATORS: puts the four pieces of the start back on an empty board.
    {1, MenuRow::Item, "resetboard", translatable("盤面初期化"), Command::ResetBoard},
    // TRANSLATORS: stops the match under way.
    {1, MenuRow::Item, "stopmatch", translatable("試合中止"), Command::StopMatch},
    {1, MenuRow::Separator},
    // TRANSLATORS: the submenu that saves the board to one of three files.
    {1, MenuRow::Menu, "save", translatable("盤面保存")},
    {2, MenuRow::BoardFiles, "save", slotCaption, Command::Save},
    // TRANSLATORS: the submenu that loads the board from one of three files.
    {1, MenuRow::Menu, "load", translatable("盤面読み込み")},
    {2, MenuRow::BoardFiles, "load", slotCaption, Command::Load},

    // TRANSLATORS: the menu bar's third title: the colours of the board and the window.
    {0, MenuRow::Menu, "designs", translatable("デザイン")},
    // TRANSLATORS: a colour design, named for its board colour: dark yellow (olive).
    {1, MenuRow::Item, "design1", translatable("濃い黄色"), Command::Design, 1},
    // TRANSLATORS: a colour design: light yellow.
    {1, MenuRow::Item, "design2", translatable("薄い黄色"), Command::Design, 2},
    // TRANSLATORS: a colour design: green.
    {1, MenuRow::Item, "design3", translatable("緑色"), Command::Design, 3},
    // TRANSLATORS: a colour design: yellowish green.
    {1, MenuRow::Item, "design4", translatable("黄緑色"), Command::Design, 4},
    // TRANSLATORS: a colour design: grey.
    {1, MenuRow::Item, "design5", translatable("灰色"), Command::Design, 5},

    // TRANSLATORS: the menu bar's last title.
    {0, MenuRow::Menu, "helpmenu", translatable("ヘルプ")},
    // TRANSLATORS: opens the help.
    {1, MenuRow::Item, "helpcontents", translatable("目次"), {}, 0, &StageWindow::helpAsked},
    {1, MenuRow::Separator},
    // TRANSLATORS: opens the version dialog.
    {1,
     MenuRow::Item,
     "versioninfo",
     translatable("ﾊﾞｰｼﾞｮﾝ情報"),
     {},
     0,
     &StageWindow::versionAsked},
});

// A menu opens in the menu bar or in one of its menus; everything else stands in one.
static_assert(std::all_of(menuRows.begin(), menuRows.end(), [](const MenuRow& row) {
    return row.kind == MenuRow::Menu ? row.depth <= 1 : row.depth == 1 || row.depth == 2;
}));

// The items whose enabled state the game sets, by their names in the rows above.
constexpr std::array<std::pair<Menu, const char*>, menuCount> gameMenus{{
    {Menu::Matches, "matches"},
    {Menu::ResetBoard, "resetboard"},
    {Menu::StopMatch, "stopmatch"},
    {Menu::Save, "save"},
    {Menu::Load, "load"},
    {Menu::Designs, "designs"},
}};

}  // namespace

StageWindow::StageWindow(Clock& clock, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      stage(*this, clock) {
    installAccessibleInterfaces();
    namePortraits();
    nameControls();
    setObjectName(QStringLiteral("stage"));
    setWindowTitle(qText(translate(programName)));
    setWindowIcon(Pictures::get().icon());
    setFont(applicationFont());

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("client"));
    area->setFixedSize(layout::stage::client.pixels());
    area->setAutoFillBackground(true);  // in the window colour the start-up sets
    setCentralWidget(area);
    // The client area holds the focus until the keyboard moves it to a square, so that no
    // square shows a focus frame while the mouse is in use.
    area->setFocusPolicy(Qt::ClickFocus);
    area->setFocus();
    buildControls();
    buildMenus();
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

void StageWindow::buildControls() {
    // Created back to front, so each control is drawn over the ones before it.
    buildBoard();
    buildSide();
    buildMessages();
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

void StageWindow::buildBoard() {
    namespace at = layout::stage;
    QWidget* area = centralWidget();
    // The board's colour, like every other thing the game shows, comes with the start-up.
    board = placed(new Shape(Shape::Kind::Rectangle, QColor(), Qt::black, 2, area), at::board);
    placed(new Shape(Shape::Kind::Rounded, Qt::black, QColor(192, 192, 192), 2, area),
           at::messageFrame);

    for (int i = 0; i < 64; ++i) {
        auto* square = new SquareWidget(i, area);
        square->setGeometry(at::squares.pixels(i));
        connect(square, &QAbstractButton::clicked, this,
                [this, i] { stage.squareClicked(static_cast<int>(i)); });
        connect(square, &SquareWidget::arrow, this, &StageWindow::arrow);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.4 tells screen readers that a name changed without the new name, and Orca then
        // says nothing. So the focused square's new content is announced, once it has settled,
        // as Orca says it of its own accord with later Qt.
        connect(square, &SquareWidget::focusedSettled, this, [this](const QString& name) {
            if (QAccessible::isActive()) speaker->say(name);
        });
#endif
        squares[static_cast<std::size_t>(i)] = square;
    }

    placed(new Shape(Shape::Kind::Rectangle, QColor(128, 0, 0), Qt::black, 2, area), at::baseStrip);
    for (const layout::Place& dot : at::dots)
        placed(new Shape(Shape::Kind::Circle, Qt::black, Qt::black, 0, area), dot);
}

void StageWindow::buildSide() {
    namespace at = layout::stage;
    QWidget* area = centralWidget();
    // The headings stand in 9 points bold, each over the control it names.
    struct Heading {
        const layout::Place& place;
        std::string_view caption;
    };
    const std::array<Heading, 4> headings{{
        {at::portraitHeading, translate(rivalHeading)},
        {at::turnHeading, translate(turnCaption)},
        {at::blackHeading, translate(blackCountHeading)},
        {at::whiteHeading, translate(whiteCountHeading)},
    }};
    std::array<QLabel*, 4> headingLabels{};
    for (std::size_t i = 0; i < headings.size(); ++i) {
        QLabel* heading = addLabel(new QLabel(area), headings[i].place);
        heading->setText(qText(headings[i].caption));
        heading->setFont(pGothic(9, true));
        heading->setAlignment(Qt::AlignCenter);
        setColours(heading, QColor(), QColor(0, 128, 0));
        headingLabels[i] = heading;
    }

    // Its text and colours come with the start-up and change with every turn.
    turn = addLabel(new BorderedLabel(area), at::turn);
    turn->setAlignment(Qt::AlignCenter);
    turn->setFont(gothic(14.25, true));

    // Each count in its pieces' colour.
    counts[0] = addLabel(new BorderedLabel(area), at::blackCount);
    setColours(counts[0], Qt::black, Qt::white);
    counts[1] = addLabel(new BorderedLabel(area), at::whiteCount);
    setColours(counts[1], Qt::white, Qt::black);
    for (QLabel* count : counts) {
        count->setAlignment(Qt::AlignCenter);
        count->setFont(pGothic(14.25, true));
    }

    portraitLabel = addLabel(new BorderedLabel(area), at::portrait);
    portraitLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Each heading labels its control for screen readers, as it does for the eye. None has a
    // mnemonic, so the buddy is the tie and nothing more.
    headingLabels[0]->setBuddy(portraitLabel);
    headingLabels[1]->setBuddy(turn);
    headingLabels[2]->setBuddy(counts[0]);
    headingLabels[3]->setBuddy(counts[1]);
}

void StageWindow::buildMessages() {
    QWidget* area = centralWidget();
    lines[0] = addLabel(new QLabel(area), layout::stage::message);
    lines[1] = addLabel(new QLabel(area), layout::stage::message2);
    for (QLabel* line : lines) {
        line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setColours(line, QColor(), Qt::white);
    }
}

QLabel* StageWindow::addLabel(QLabel* label, const layout::Place& place) {
    placed(label, place);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void StageWindow::buildMenus() {
    const auto addAction = [this](QMenu* menu, const MenuRow& row, const QString& name,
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
    for (const MenuRow& row : menuRows) {
        QMenu* into = row.depth > 0 ? open[static_cast<std::size_t>(row.depth - 1)] : nullptr;
        const QString name = QString::fromLatin1(row.name);
        switch (row.kind) {
            case MenuRow::Separator: into->addSeparator(); break;
            case MenuRow::Menu: {
                const QString caption = qText(translate(row.caption));
                QMenu* menu = into ? into->addMenu(caption) : menuBar()->addMenu(caption);
                menu->setObjectName(name);
                menu->menuAction()->setObjectName(name);
                open[static_cast<std::size_t>(row.depth)] = menu;
                break;
            }
            case MenuRow::Item:
                addAction(into, row, name, qText(translate(row.caption)), row.index);
                break;
            case MenuRow::BoardFiles:
                // One item for each board file: its number in the caption, the name and the
                // command. The filled text holds its own bytes, copied before it goes.
                for (int n = 1; n <= 3; ++n) {
                    const std::string_view digit = slotDigits[static_cast<std::size_t>(n - 1)];
                    addAction(into, row, name + qText(digit),
                              qText(fill(translate(row.caption), digit).text()), n);
                }
                break;
        }
    }
    for (const auto& [item, itemName] : gameMenus)
        menus[static_cast<std::size_t>(item)] = action(QString::fromLatin1(itemName));
}

QAction* StageWindow::action(const QString& name) const {
    return findChild<QAction*>(name);
}

QLabel* StageWindow::label(Text text) const {
    switch (text) {
        case Text::Message: return lines[0];
        case Text::Message2: return lines[1];
        case Text::Turn: return turn;
        case Text::BlackCount: return counts[0];
        case Text::WhiteCount: return counts[1];
    }
    return nullptr;
}

void StageWindow::open() {
    adjustSize();
    centreOnScreen(this);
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
            stage.askStatus();
            return;
        }
        if (key == Qt::Key_L) {
            stage.askLegalSquares();
            return;
        }
        if (key == Qt::Key_B) {
            stage.askBoard();
            return;
        }
        if (key >= Qt::Key_1 && key <= Qt::Key_8) {
            stage.askRow(static_cast<int>(key - Qt::Key_0));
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

void StageWindow::showPicture(int square, int picture) {
    squares[static_cast<std::size_t>(square)]->setPicture(picture);
}

void StageWindow::showHint(int square, bool shown) {
    hints[static_cast<std::size_t>(square)]->setVisible(shown);
}

void StageWindow::setHintWidth(int square, int pixels) {
    hints[static_cast<std::size_t>(square)]->setWidth(pixels);
}

void StageWindow::setPointer(int square, Pointer pointer) {
    squares[static_cast<std::size_t>(square)]->setCursor(cursorOf(pointer));
}

void StageWindow::setText(Text text, std::string_view utf8) {
    QLabel* target = label(text);
    const QString value = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    target->setText(value);
    // A side control says what it is, as its heading does for the eye; a message line is its
    // text.
    QString name = value;
    if (text == Text::BlackCount || text == Text::WhiteCount) {
        name = qText(fill(countNames[text == Text::BlackCount ? 0 : 1], utf8).text());
    } else if (text == Text::Turn) {
        name = turnHeading + QLatin1Char(' ') + value;
        for (const TurnName& t : turnNames) {
            if (t.caption == utf8) name = t.name;
        }
    }
    target->setAccessibleName(name);
}

void StageWindow::announce(std::string_view utf8) {
    // Nothing is made of it unless someone listens.
    if (!QAccessible::isActive()) return;
    speaker->say(qText(utf8));
}

void StageWindow::setTurnColours(Rgb background, Rgb text) {
    setColours(turn, colour(background), colour(text));
}

void StageWindow::showPortrait(int picture) {
    portraitLabel->setPixmap(
        Pictures::sharp(Pictures::get().image(picture), portraitLabel->devicePixelRatio()));
    const bool known = picture >= 0 && static_cast<std::size_t>(picture) < portraitNames.size();
    portraitLabel->setAccessibleName(known ? portraitNames[static_cast<std::size_t>(picture)]
                                           : rivalName);
}

void StageWindow::namePortraits() {
    // Looked up once, as the window is built: the portrait changes during play, and a first
    // lookup would have gettext allocate its cache entry then.
    portraitNames[0] = qText(translate(noRivalName));
    portraitNames[5] = qText(translate(humanRivalName));
    portraitNames[6] = qText(translate(ownerRivalName));
    portraitNames[7] = qText(translate(dogRivalName));
    portraitNames[8] = qText(translate(robotRivalName));
    rivalName = qText(translate(rivalHeading));
}

void StageWindow::nameControls() {
    // Looked up once, as the portrait's names are. The counts' names take the count; the turn
    // label's are whole words where its caption is clipped to fit (BLK in English).
    countNames[0] = translate(blackCountName);
    countNames[1] = translate(whiteCountName);
    turnNames = {{
        {translate(blackTurn), qText(translate(blackTurnName))},
        {translate(whiteTurn), qText(translate(whiteTurnName))},
        {translate(editTurn), qText(translate(editTurnName))},
    }};
    turnHeading = qText(translate(turnCaption));
}

void StageWindow::setBoardColour(Rgb c) {
    board->setfill(colour(c));
}

void StageWindow::setWindowColour(Rgb c) {
    QPalette palette = centralWidget()->palette();
    palette.setColor(QPalette::Window, colour(c));
    centralWidget()->setPalette(palette);
}

void StageWindow::enableMenu(Menu item, bool enabled) {
    menus[static_cast<std::size_t>(item)]->setEnabled(enabled);
}

void StageWindow::schedule(int milliseconds) {
    steps.start(milliseconds < 1 ? 1 : milliseconds);
}

void StageWindow::cancel() {
    steps.stop();
}

}  // namespace rumona::qt
