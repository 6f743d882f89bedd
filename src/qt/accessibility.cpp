#include "qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWindow>
#include <utility>

#include "qt/helptext.h"
#include "qt/widgets.h"
#include "qt/windows.h"

namespace rumona::qt {

namespace {

// A bordered label is a side control ("黒コマ" over a count that shows "3"). Its accessible name
// says what it is with what it shows ("黒コマ 3"), which Qt's own label interface then takes for
// its only text. This one also offers what the label shows, as a read-only Text interface: the
// way screen readers and tests read a label's text apart from its name.
class BorderedLabelInterface : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit BorderedLabelInterface(BorderedLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // The portrait is a bordered label too, and a picture as Qt's label interface would say.
    QAccessible::Role role() const override {
        return label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && label()->accessibleName().isEmpty()) return shown();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    // Nothing of it can be selected, and no caret stands in it.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Read as a whole: no character has a place of its own, and no attributes.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    const QLabel* label() const { return static_cast<const QLabel*>(widget()); }
    QString shown() const { return label()->text(); }
};

// The version dialog: a dialog, named by its title, whose text is its description, which screen
// readers read as the dialog opens.
class VersionDialogInterface : public QAccessibleWidget {
  public:
    explicit VersionDialogInterface(VersionDialog* dialog)
        : QAccessibleWidget(dialog, QAccessible::Dialog) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description)
            return static_cast<const VersionDialog*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// A line of the dialog's text, named by what it shows.
class DialogLineInterface : public QAccessibleWidget {
  public:
    explicit DialogLineInterface(DialogLine* line)
        : QAccessibleWidget(line, QAccessible::Paragraph) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

// A square of the board: a button named by what it holds, read from the square whenever asked,
// so that the square alone decides when screen readers are told that the name changed.
class SquareInterface : public QAccessibleWidget {
  public:
    explicit SquareInterface(SquareWidget* square)
        : QAccessibleWidget(square, QAccessible::Button) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return square()->spokenName();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = square()->isDown();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList(pressAction()) << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && square()->isEnabled()) {
            square()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    SquareWidget* square() const { return static_cast<SquareWidget*>(widget()); }
};

QAccessibleInterface* ownerDrawnInterface(const QString& key, QObject* object) {
    if (QAccessibleInterface* help = helpTextInterface(key, object)) return help;
    if (key == QLatin1String(SquareWidget::staticMetaObject.className()))
        return new SquareInterface(static_cast<SquareWidget*>(object));
    if (key == QLatin1String(BorderedLabel::staticMetaObject.className()))
        return new BorderedLabelInterface(static_cast<BorderedLabel*>(object));
    if (key == QLatin1String(VersionDialog::staticMetaObject.className()))
        return new VersionDialogInterface(static_cast<VersionDialog*>(object));
    if (key == QLatin1String(DialogLine::staticMetaObject.className()))
        return new DialogLineInterface(static_cast<DialogLine*>(object));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (key == QLatin1String(Notification::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    if (key == QLatin1String(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
#endif
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(ownerDrawnInterface);
        return true;
    }();
    (void)installed;
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Announcer::focusMoved);
    // Should the window system never give the keyboard back, what waits is said all the same.
    safety.setSingleShot(true);
    safety.setInterval(keyboardBackWithin);
    connect(&safety, &QTimer::timeout, this, [this] {
        inMenu = false;
        release();
    });
    window()->installEventFilter(this);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    installAccessibleInterfaces();
    for (int i = 0; i < turns; ++i) {
        auto* notification = new Notification(this);
        notification->setObjectName(QStringLiteral("notification%1").arg(i));
        notification->setGeometry(0, 0, 0, 0);
        // Shown with the window, an empty notification would be spoken as one.
        notification->hide();
        auto* label = new QLabel(notification);
        label->setObjectName(QStringLiteral("announcement%1").arg(i));
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(0, 0, 0, 0);
        notifications[static_cast<std::size_t>(i)] = notification;
        lines[static_cast<std::size_t>(i)] = label;
    }
#endif
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
Notification* Announcer::notification(int turn) const {
    return notifications[static_cast<std::size_t>(turn)];
}

QLabel* Announcer::line(int turn) const {
    return lines[static_cast<std::size_t>(turn)];
}

int Announcer::last() const {
    return (next + turns - 1) % turns;
}
#endif

bool Announcer::inMenu = false;

bool Announcer::menuHasKeyboard() {
    return inMenu;
}

void Announcer::focusMoved(QWindow* focus) {
    // A menu that has closed holds the keyboard until the window system gives it to a window
    // again: in between no window has it.
    if (focus != nullptr && focus->type() == Qt::Popup) {
        inMenu = true;
    } else if (focus != nullptr) {
        inMenu = false;
        // Queued, so that the window's own activation reaches screen readers before what
        // waited.
        QMetaObject::invokeMethod(this, &Announcer::release, Qt::QueuedConnection);
    }
}

void Announcer::say(const QString& text) {
    if (inMenu) {
        held << text;
        if (!safety.isActive()) safety.start();
        return;
    }
    tell(text);
}

void Announcer::release() {
    if (inMenu) return;
    safety.stop();
    const QStringList texts = std::exchange(held, {});
    for (const QString& text : texts)
        tell(text);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (watched == window() && event->type() == QEvent::Hide) {
        for (Notification* notification : notifications)
            notification->hide();
    }
#endif
    return QWidget::eventFilter(watched, event);
}

void Announcer::tell(const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // From the window, which screen readers know to be showing.
    QAccessibleAnnouncementEvent event(window(), text);
    QAccessible::updateAccessibility(&event);
#else
    Notification* notification = notifications[static_cast<std::size_t>(next)];
    lines[static_cast<std::size_t>(next)]->setText(text);
    next = (next + 1) % turns;
    if (!notification->isVisible()) {
        notification->show();
        return;
    }
    // Once shown, each announcement is told as the show was, without a hide before it, which
    // screen readers would be told of too.
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent) {}

void MenuBar::watch(QMenu* menu) {
    connect(menu, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(this, &MenuBar::tellIfGreyed, Qt::QueuedConnection);
    });
    menu->installEventFilter(this);
}

// Left or Right in a menu of the bar, on an item without a submenu, goes on to the menu beside.
// Qt opens it with its first item chosen, and Orca, hearing of the title and at once of the item,
// says the item alone: the listener would not know which menu it is in. Opened here with no item
// chosen, the title is said, and Down goes on to the first item as from the bar itself.
bool MenuBar::across(QMenu* menu, const QKeyEvent* key) {
    const bool right = key->key() == Qt::Key_Right;
    if ((!right && key->key() != Qt::Key_Left) || key->modifiers() != Qt::NoModifier) return false;
    const QAction* chosen = menu->activeAction();
    if (right && chosen != nullptr && chosen->menu() != nullptr && chosen->isEnabled())
        return false;
    const QList<QAction*> titles = actions();
    const auto count = titles.size();
    qsizetype at = titles.indexOf(menu->menuAction());
    if (at < 0) return false;
    for (qsizetype step = 1; step < count; ++step) {
        QAction* next = titles.at((at + (right ? step : count - step)) % count);
        if (next->isVisible() && !next->isSeparator()) {
            setActiveAction(next);
            return true;
        }
    }
    return false;
}

// Alt, let go, reaches the bar through this filter, which Qt installs on the window.
bool MenuBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->parent() == this) {
        if (auto* menu = qobject_cast<QMenu*>(watched);
            menu != nullptr && across(menu, static_cast<QKeyEvent*>(event)))
            return true;
    }
    const bool taken = QMenuBar::eventFilter(watched, event);
    if (event->type() == QEvent::KeyRelease || event->type() == QEvent::ShortcutOverride)
        tellIfGreyed();
    return taken;
}

void MenuBar::keyPressEvent(QKeyEvent* event) {
    QMenuBar::keyPressEvent(event);
    tellIfGreyed();
}

void MenuBar::tellIfGreyed() {
    QAction* on = activeAction();
    if (on == nullptr || on->isEnabled()) {
        told = nullptr;
        return;
    }
    if (on == told || !QAccessible::isActive()) return;
    told = on;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(static_cast<int>(actions().indexOf(on)));
    QAccessible::updateAccessibility(&focus);
}

}  // namespace rumona::qt
