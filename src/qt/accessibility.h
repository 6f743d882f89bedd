// How the main window's own controls present themselves to screen readers, beyond what Qt gives
// a widget by itself: the announcements of the game, and the side controls' shown values.
#pragma once

#include <QLabel>
#include <QMenuBar>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <array>

namespace rumona::qt {

// Gives the window's own controls the accessible interfaces Qt has no class for. Called by each
// control that needs one, before it is first asked for; the factories are installed once.
void installAccessibleInterfaces();

// A notification for screen readers: a plain widget to Qt, which only its accessible role (see
// Announcer) sets apart.
class Notification : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
};

// What the game announces, handed to screen readers. From Qt 6.8 on, Qt asks them to announce a
// text itself. Before it, Orca speaks a notification each time one is shown, with the labels in
// it, and nothing else that changes without the focus; so each announcement goes into a label
// of a notification that Orca is then told was shown. The notifications stand in the announcer,
// which screen readers take for a status bar: Orca then speaks a notification's text alone, not
// after the word "notification". A sighted player sees none of it: the notifications stand at
// no size at all, so nothing of them is ever drawn and nothing moves, and once shown they stay
// visible while the window shows, as Orca reads only the labels that show. Until its first
// announcement a notification is hidden, or the window's own show would have Orca speak it
// empty; and they are hidden again with the window, whose next show would have Orca speak each
// of them once more. They take turns, so that Orca, reading a label some time after it was told,
// reads the text it was told of even when the next one has come meanwhile.
//
// An announcement made while a popup menu holds the keyboard, as a menu command's own is, waits
// until the keyboard has come back to the window: Orca takes the window's activation first, and
// after a command that changes the whole board its queue is so full that it throws away what
// came before the activation, the announcement with it.
class Announcer : public QWidget {
    Q_OBJECT
  public:
    explicit Announcer(QWidget* parent);
    // Whoever listens, if anyone: the caller asks QAccessible::isActive() first.
    void say(const QString& text);
    // Whether a popup menu has the keyboard, and so what is said now waits; Orca speaks the
    // focused control itself when the keyboard comes back.
    static bool menuHasKeyboard();

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    static constexpr int turns = 4;
    // Each turn's notification and its label, and the turn the last announcement took.
    Notification* notification(int turn) const;
    QLabel* line(int turn) const;
    int last() const;
#endif

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // How long what waits for the keyboard to come back waits at most.
    static constexpr int keyboardBackWithin = 1000;

  private:
    void focusMoved(QWindow* focus);
    void tell(const QString& text);
    void release();
    static bool inMenu;  // a popup menu has had the keyboard, and no window has it back yet
    QStringList held;    // said while a menu had the keyboard, in order
    QTimer safety;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    std::array<Notification*, turns> notifications{};
    std::array<QLabel*, turns> lines{};
    int next = 0;
#endif
};

// The menu bar, which also tells screen readers of a title that the keyboard has come to and
// that cannot be used now, and names the menu that Left or Right from an item goes on to. The keys
// reach such titles (see the style in program.cpp), but Qt tells screen readers only of the titles
// that can be used: without a word here, a listener would be on a title greyed out during a match
// and not know it.
class MenuBar : public QMenuBar {
    Q_OBJECT
  public:
    explicit MenuBar(QWidget* parent);
    // A menu of the bar: once it closes, the keys may have gone on to a title greyed out.
    void watch(QMenu* menu);
    bool eventFilter(QObject* watched, QEvent* event) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool across(QMenu* menu, const QKeyEvent* key);
    void tellIfGreyed();
    QAction* told = nullptr;  // the greyed-out title last told of, while the keys are on it
};

}  // namespace rumona::qt
