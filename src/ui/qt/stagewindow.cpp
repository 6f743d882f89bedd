#include "ui/qt/stagewindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include "ui/qt/fonts.h"
#include "ui/qt/pictures.h"
#include "ui/qt/twips.h"
#include "ui/qt/windows.h"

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

}  // namespace

StageWindow::StageWindow(Clock& clock, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      stage(*this, clock) {
    setObjectName(QStringLiteral("stage"));
    setWindowTitle(QStringLiteral("ルモナ"));
    setWindowIcon(Pictures::get().icon());
    setFont(pgothic(9, false));

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("client"));
    area->setFixedSize(px(4935), px(4995));
    setcolours(area, QColor(255, 255, 192), Qt::black);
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
        t.setInterval(1);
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
    QWidget* area = centralWidget();

    // Created back to front, so each control is drawn over the ones before it.
    back = new Shape(Shape::Kind::rectangle, QColor(128, 128, 0), Qt::black, 2, area);
    back->setObjectName(QStringLiteral("back"));
    back->setGeometry(twiprect(120, 120, 3870, 3855));

    auto* waku = new Shape(Shape::Kind::rounded, Qt::black, QColor(192, 192, 192), 2, area);
    waku->setObjectName(QStringLiteral("waku"));
    waku->setGeometry(twiprect(120, 4200, 4695, 735));

    for (int i = 0; i < 64; ++i) {
        auto* square = new SquareWidget(i, area);
        square->setGeometry(twiprect(120 + 480 * (i % 8), 120 + 480 * (i / 8), 510, 510));
        connect(square, &QAbstractButton::clicked, this,
                [this, i] { stage.squareclicked(static_cast<int16_t>(i)); });
        connect(square, &SquareWidget::arrow, this, &StageWindow::arrow);
        coma[static_cast<std::size_t>(i)] = square;
    }

    auto* dai = new Shape(Shape::Kind::rectangle, QColor(128, 0, 0), Qt::black, 2, area);
    dai->setObjectName(QStringLiteral("dai"));
    dai->setGeometry(twiprect(120, 3960, 3865, 135));

    const std::array<QPoint, 4> dots{QPoint(1018, 1022), QPoint(1018, 2942), QPoint(2942, 1020),
                                     QPoint(2938, 2942)};
    for (std::size_t i = 0; i < dots.size(); ++i) {
        auto* maru = new Shape(Shape::Kind::circle, Qt::black, Qt::black, 0, area);
        maru->setObjectName(QStringLiteral("maru%1").arg(i));
        maru->setGeometry(twiprect(dots[i].x(), dots[i].y(), 135, 135));
    }

    const std::array<std::pair<QString, QRect>, 4> headings{{
        {QStringLiteral("対戦者"), twiprect(4080, 3000, 735, 255)},
        {QStringLiteral("順番"), twiprect(4080, 120, 735, 255)},
        {QStringLiteral("黒コマ"), twiprect(4080, 1080, 735, 255)},
        {QStringLiteral("白コマ"), twiprect(4080, 2040, 735, 255)},
    }};
    for (std::size_t i = 0; i < headings.size(); ++i) {
        QLabel* heading = addlabel(QStringLiteral("Label%1").arg(i), headings[i].second);
        heading->setText(headings[i].first);
        heading->setFont(pgothic(9, true));
        heading->setAlignment(Qt::AlignCenter);
        setcolours(heading, QColor(), QColor(0, 128, 0));
    }

    turn = addlabel(QStringLiteral("turn"), twiprect(4080, 480, 735, 375));
    turn->setFrameStyle(QFrame::Box | QFrame::Plain);
    turn->setAlignment(Qt::AlignCenter);
    turn->setFont(gothic(14.25, true));
    turn->setText(QStringLiteral("黒"));
    setcolours(turn, Qt::black, Qt::white);

    for (int i = 0; i < 2; ++i) {
        QLabel* count = addlabel(QStringLiteral("score%1").arg(i),
                                 twiprect(4080, i == 0 ? 1440 : 2400, 735, 375));
        count->setFrameStyle(QFrame::Box | QFrame::Plain);
        count->setAlignment(Qt::AlignCenter);
        count->setFont(pgothic(14.25, true));
        if (i == 0) {
            setcolours(count, Qt::black, Qt::white);
        } else {
            setcolours(count, Qt::white, Qt::black);
        }
        score[static_cast<std::size_t>(i)] = count;
    }

    enemy = addlabel(QStringLiteral("enemy"), twiprect(4200, 3360, 495, 495));
    enemy->setFrameStyle(QFrame::Box | QFrame::Plain);
    enemy->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    enemy->setAccessibleName(QStringLiteral("対戦者"));

    message = addlabel(QStringLiteral("message"), twiprect(240, 4320, 4455, 255));
    message2 = addlabel(QStringLiteral("message2"), twiprect(240, 4560, 4455, 255));
    for (QLabel* line : {message, message2}) {
        line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setcolours(line, QColor(), Qt::white);
    }

    for (int i = 0; i < 64; ++i) {
        auto* circle = new HintCircle(area);
        circle->setObjectName(QStringLiteral("teach%1").arg(i));
        circle->setGeometry(twiprect(240 + 480 * (i % 8), 240 + 480 * (i / 8), 255, 255));
        teach[static_cast<std::size_t>(i)] = circle;
    }
}

QLabel* StageWindow::addlabel(const QString& name, const QRect& place) {
    auto* label = new QLabel(centralWidget());
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void StageWindow::buildmenus() {
    QMenuBar* bar = menuBar();
    const auto addaction = [this](QMenu* menu, const QString& name, const QString& caption,
                                  std::function<void()> run) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [run] { run(); });
        return action;
    };
    const auto addmenu = [](auto* parent, const QString& name, const QString& caption) {
        QMenu* menu = parent->addMenu(caption);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        return menu;
    };
    const auto command = [this](Command item, int16_t index = 0) {
        return [this, item, index] { stage.command(item, index); };
    };

    QMenu* game = addmenu(bar, QStringLiteral("game"), QStringLiteral("試合"));
    addaction(game, QStringLiteral("c1"), QStringLiteral("人間同士"), command(Command::humans));
    const std::array<QString, 4> captions{
        QStringLiteral("初めに打つ（黒）"), QStringLiteral("後から打つ（白）"),
        QStringLiteral("初めに打つ（白）"), QStringLiteral("後から打つ（黒）")};
    QMenu* c2 = addmenu(game, QStringLiteral("c2"), QStringLiteral("ムクルの飼い主（初心者向け）"));
    const std::array<Command, 4> owners{Command::ownerfirstblack, Command::ownersecondwhite,
                                        Command::ownerfirstwhite, Command::ownersecondblack};
    for (std::size_t i = 0; i < 4; ++i) {
        addaction(c2, QStringLiteral("c2%1").arg(i + 1), captions[i], command(owners[i]));
    }
    QMenu* c3 = addmenu(game, QStringLiteral("c3"), QStringLiteral("ムクル（一般向け）"));
    const std::array<Command, 4> dogs{Command::dogfirstblack, Command::dogsecondwhite,
                                      Command::dogfirstwhite, Command::dogsecondblack};
    for (std::size_t i = 0; i < 4; ++i) {
        addaction(c3, QStringLiteral("c3%1").arg(i + 1), captions[i], command(dogs[i]));
    }
    QMenu* fun = addmenu(game, QStringLiteral("fun"), QStringLiteral("犬 VS その飼い主"));
    addaction(fun, QStringLiteral("sp"), QStringLiteral("ムクル（黒） ＶＳ 飼い主（白）（観戦）"),
              command(Command::dogvsowner));
    addaction(fun, QStringLiteral("sp2"), QStringLiteral("飼い主（黒） ＶＳ ムクル（白）（観戦）"),
              command(Command::ownervsdog));
    addaction(game, QStringLiteral("mission"), QStringLiteral("ロボ（ミッションモード）"),
              command(Command::missions));

    QMenu* control = addmenu(bar, QStringLiteral("control"), QStringLiteral("機能"));
    QAction* allclear = addaction(control, QStringLiteral("allclear"), QStringLiteral("盤面初期化"),
                                  command(Command::resetboard));
    QAction* gamestop = addaction(control, QStringLiteral("gamestop"), QStringLiteral("試合中止"),
                                  command(Command::stopmatch));
    gamestop->setEnabled(false);
    control->addSeparator()->setObjectName(QStringLiteral("line2"));
    QMenu* save = addmenu(control, QStringLiteral("save"), QStringLiteral("盤面保存"));
    QMenu* load = addmenu(control, QStringLiteral("load"), QStringLiteral("盤面読み込み"));
    for (int16_t n = 1; n <= 3; ++n) {
        addaction(save, QStringLiteral("data1(%1)").arg(n), QStringLiteral("Data%1").arg(n),
                  command(Command::save, n));
        addaction(load, QStringLiteral("data2(%1)").arg(n), QStringLiteral("Data%1").arg(n),
                  command(Command::load, n));
    }

    QMenu* color = addmenu(bar, QStringLiteral("color"), QStringLiteral("デザイン"));
    const std::array<QString, 5> designs{QStringLiteral("濃い黄色"), QStringLiteral("薄い黄色"),
                                         QStringLiteral("緑色"), QStringLiteral("黄緑色"),
                                         QStringLiteral("灰色")};
    for (int16_t n = 1; n <= 5; ++n) {
        addaction(color, QStringLiteral("c4(%1)").arg(n), designs[static_cast<std::size_t>(n - 1)],
                  command(Command::design, n));
    }

    QMenu* hc = addmenu(bar, QStringLiteral("hc"), QStringLiteral("ヘルプ"));
    addaction(hc, QStringLiteral("hc1"), QStringLiteral("目次"), [this] {
        if (onhelp) onhelp();
    });
    hc->addSeparator()->setObjectName(QStringLiteral("line"));
    addaction(hc, QStringLiteral("hp2"), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"), [this] {
        if (onversion) onversion();
    });

    menus[static_cast<std::size_t>(Menu::matches)] = game->menuAction();
    menus[static_cast<std::size_t>(Menu::resetboard)] = allclear;
    menus[static_cast<std::size_t>(Menu::stopmatch)] = gamestop;
    menus[static_cast<std::size_t>(Menu::save)] = save->menuAction();
    menus[static_cast<std::size_t>(Menu::load)] = load->menuAction();
    menus[static_cast<std::size_t>(Menu::designs)] = color->menuAction();
}

QAction* StageWindow::action(const QString& name) const {
    return findChild<QAction*>(name);
}

QLabel* StageWindow::label(Text text) const {
    switch (text) {
        case Text::message: return message;
        case Text::message2: return message2;
        case Text::turn: return turn;
        case Text::blackcount: return score[0];
        case Text::whitecount: return score[1];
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
    coma[static_cast<std::size_t>(row * 8 + column)]->setFocus(Qt::TabFocusReason);
}

void StageWindow::closeEvent(QCloseEvent* event) {
    for (QTimer& t : timers)
        t.stop();
    if (onclose) onclose();
    event->accept();
}

// ---- View ---------------------------------------------------------------------------------

void StageWindow::showpicture(int16_t square, int16_t slot) {
    coma[static_cast<std::size_t>(square)]->setslot(slot);
}

void StageWindow::showhint(int16_t square, bool shown) {
    teach[static_cast<std::size_t>(square)]->setVisible(shown);
}

void StageWindow::sethintwidth(int16_t square, int16_t pixels) {
    teach[static_cast<std::size_t>(square)]->setwidth(pixels);
}

void StageWindow::setpointer(int16_t square, Pointer pointer) {
    coma[static_cast<std::size_t>(square)]->setCursor(cursorof(pointer));
}

void StageWindow::settext(Text text, std::string_view utf8) {
    QLabel* target = label(text);
    const QString value = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    target->setText(value);
    target->setAccessibleName(value);
}

void StageWindow::setturncolours(Rgb background, Rgb text) {
    setcolours(turn, colour(background), colour(text));
}

void StageWindow::showportrait(int16_t slot) {
    enemy->setPixmap(Pictures::sharp(Pictures::get().slot(slot), enemy->devicePixelRatio()));
    static const std::array<QString, 9> names{QStringLiteral("対戦者 なし"),
                                              QString(),
                                              QString(),
                                              QString(),
                                              QString(),
                                              QStringLiteral("対戦者 人間"),
                                              QStringLiteral("対戦者 ムクルの飼い主"),
                                              QStringLiteral("対戦者 ムクル"),
                                              QStringLiteral("対戦者 ロボ")};
    enemy->setAccessibleName(slot >= 0 && slot < 9 ? names[static_cast<std::size_t>(slot)]
                                                   : QStringLiteral("対戦者"));
}

void StageWindow::setboardcolour(Rgb c) {
    back->setfill(colour(c));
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
