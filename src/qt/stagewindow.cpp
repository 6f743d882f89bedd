#include "qt/stagewindow.h"
#include "face/colours.h"
#include "face/texts.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <array>

#include "face/menus.h"
#include "face/pictures.h"
#include "qt/fonts.h"
#include "qt/geometry.h"
#include "qt/language.h"
#include "qt/pictures.h"
#include "qt/windows.h"

namespace rumona::qt {

namespace {

using face::MenuRow;

// A control of the main window at its place of the layout, under the place's name.
template <typename Control>
Control* placed(Control* control, const layout::Place& place) {
    control->setObjectName(QString::fromLatin1(place.name));
    control->setGeometry(pixels(place));
    return control;
}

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
    area->setFixedSize(pixels(layout::stage::client));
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
        circle->setGeometry(pixels(layout::stage::hints, i));
        hints[static_cast<std::size_t>(i)] = circle;
    }
}

void StageWindow::buildBoard() {
    namespace at = layout::stage;
    QWidget* area = centralWidget();
    // The board's colour, like every other thing the game shows, comes with the start-up.
    board = placed(new Shape(Shape::Kind::Rectangle, QColor(), Qt::black, 2, area), at::board);
    placed(new Shape(Shape::Kind::Rounded, Qt::black, colour(face::messageFrameOutline), 2, area),
           at::messageFrame);

    for (int i = 0; i < 64; ++i) {
        auto* square = new SquareWidget(i, area);
        square->setGeometry(pixels(at::squares, i));
        connect(square, &QAbstractButton::clicked, this,
                [this, i] { stage.squareClicked(static_cast<int>(i)); });
        connect(square, &SquareWidget::arrow, this, &StageWindow::arrow);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.4 tells screen readers that a name changed without the new name, and Orca then
        // says nothing. So the focused square's new content is announced, once it has settled,
        // as Orca says it of its own accord with later Qt. Not after a menu command, though: the
        // focus comes back to the square from the menu, and Orca speaks it then by itself.
        connect(square, &SquareWidget::focusedSettled, this, [this](const QString& name) {
            if (QAccessible::isActive() && !Announcer::menuHasKeyboard()) speaker->say(name);
        });
#endif
        squares[static_cast<std::size_t>(i)] = square;
    }

    placed(new Shape(Shape::Kind::Rectangle, colour(face::maroon), Qt::black, 2, area),
           at::baseStrip);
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
        setColours(heading, QColor(), colour(face::headingColour));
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
        switch (row.action) {
            case face::WindowAction::Help:
                connect(action, &QAction::triggered, this, &StageWindow::helpAsked);
                break;
            case face::WindowAction::Version:
                connect(action, &QAction::triggered, this, &StageWindow::versionAsked);
                break;
            case face::WindowAction::None:
                connect(action, &QAction::triggered, this,
                        [this, command = row.command, index] { stage.command(command, index); });
                break;
        }
    };
    auto* bar = new MenuBar(this);
    setMenuBar(bar);
    // The menus stand as built for the program's life, so their captions are looked up here,
    // once.
    std::array<QMenu*, 2> open{};  // the menu of the bar and the submenu being filled
    for (const MenuRow& row : face::menuRows) {
        QMenu* into = row.depth > 0 ? open[static_cast<std::size_t>(row.depth - 1)] : nullptr;
        const QString name = QString::fromLatin1(row.name);
        switch (row.kind) {
            case MenuRow::Separator: into->addSeparator(); break;
            case MenuRow::Menu: {
                const QString caption = qText(translate(row.caption));
                QMenu* menu = into ? into->addMenu(caption) : bar->addMenu(caption);
                if (into == nullptr) bar->watch(menu);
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
                for (int n = 1; n <= static_cast<int>(face::slotDigits.size()); ++n) {
                    const std::string_view digit =
                        face::slotDigits[static_cast<std::size_t>(n - 1)];
                    addAction(into, row, name + qText(digit),
                              qText(fill(translate(row.caption), digit).text()), n);
                }
                break;
        }
    }
    // F10 opens the menu bar at its first menu that can be used, as GTK programs do. Qt leaves
    // the key to the platform's theme, and only KDE's binds it: under GNOME's window manager,
    // and under none, F10 did nothing.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        for (QAction* menu : menuBar()->actions()) {
            if (menu->isEnabled() && menu->isVisible()) {
                menuBar()->setActiveAction(menu);
                return;
            }
        }
    });
    // The items whose enabled state the game sets, found by the game's names for them.
    for (int i = 0; i < menuCount; ++i) {
        const std::string_view itemName = name(static_cast<Menu>(i));
        menus[static_cast<std::size_t>(i)] =
            action(QString::fromLatin1(itemName.data(), static_cast<qsizetype>(itemName.size())));
    }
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

// The focus stops at the board's edges, which a press beyond says, once for a key held down.
void StageWindow::arrow(int index, int dx, int dy, bool repeated) {
    const int column = index % 8 + dx;
    const int row = index / 8 + dy;
    if (column < 0 || column > 7 || row < 0 || row > 7) {
        if (!repeated) stage.sayEdge();
        return;
    }
    stage.otherKey();
    squares[static_cast<std::size_t>(row * 8 + column)]->setFocus(Qt::TabFocusReason);
}

// What a glance at the window tells, for a player who listens instead: S the status, L the
// legal squares, B the board, 1 to 8 one row, Shift with a to h one column, M the last move, H
// the moves before it, V every move of the computers' match or every tenth. Plain keys, which
// reach the window from the board and its squares unused: a square takes the arrows, Space and
// Enter, Qt takes Tab and the menu bar Alt, and none of them a plain letter or digit. A key held
// down asks once.
void StageWindow::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ShiftModifier && !event->isAutoRepeat() && event->key() >= Qt::Key_A &&
        event->key() <= Qt::Key_H) {
        stage.askColumn(static_cast<int>(event->key() - Qt::Key_A) + 1);
        return;
    }
    if (modifiers == Qt::NoModifier && !event->isAutoRepeat()) {
        const int key = event->key();
        if (key == Qt::Key_M) {
            stage.askLastMove();
            return;
        }
        if (key == Qt::Key_H) {
            stage.askHistory();
            return;
        }
        if (key == Qt::Key_V) {
            stage.toggleEveryMove();
            return;
        }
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

}  // namespace rumona::qt
