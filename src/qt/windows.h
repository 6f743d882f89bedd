// The windows around the main window: the splash, the version dialog and the help window.
#pragma once

#include <QAccessible>
#include <QLabel>
#include <QMargins>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>
#include <array>

#include "qt/accessibility.h"
#include "qt/geometry.h"

namespace rumona::qt {

// A window without a title bar that draws its own thin, fixed frame: one line of pixels around
// the client area, whose controls are children of client(). Drawn by the window itself, the
// frame shows alike under any window manager, under none, and on Wayland. Task bars and pagers
// leave such a window out.
class FramedWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int border = 1;
    static const QColor borderColour;

    FramedWindow(QSize clientSize, Qt::WindowFlags type, QWidget* parent = nullptr);
    QWidget* client() const { return area; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* area;
};

// The start-up window: the title logo for two seconds, then the main window.
class Splash : public FramedWindow, private QAccessible::ActivationObserver {
    Q_OBJECT
  public:
    static constexpr int showTime = layout::splash::showTime;

    Splash();
    ~Splash() override;
    QTimer& gameOpen() { return timer; }
    QLabel* logo() const { return logoLabel; }
    // Tells screen readers the program's name and version, which the logo shows.
    void announce();

  signals:
    void painted();  // the logo has been drawn for the first time
    void timeUp();   // the two seconds are over and the splash has closed

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A key pressed while the splash stands is dropped on purpose: the main window is not there
    // yet to take it, and a key kept for it would act on a board its player has not heard.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Qt learns that a screen reader listens only once the accessibility bus has answered,
    // which on a busy machine may come after the splash has asked to be heard.
    void accessibilityActiveChanged(bool active) override;

    QLabel* logoLabel;
    Announcer* speaker;
    QTimer timer;
    bool firstPaint = true;
    bool announceWhenHeard = false;
};

// A line of the version dialog's text. Screen readers take it for a paragraph of the dialog's
// text rather than for a label, which they would read or leave out by its number of words; the
// dialog gives all of its lines as its description.
class DialogLine : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
};

// The version dialog, transient for the main window: loaded and centred once, then only hidden
// and shown again.
class VersionDialog : public FramedWindow {
    Q_OBJECT
  public:
    explicit VersionDialog(QWidget* mainwindow);
    QLabel* line(int index) const { return lines[static_cast<std::size_t>(index)]; }
    QPushButton* okButton() const { return ok; }
    // The lines from the top, as screen readers hear them when it opens.
    QString text() const;

  signals:
    void dismissed();  // hidden by its button or by the window system's close

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void dismiss();
    std::array<QLabel*, 7> lines{};  // by row; row 2 is left blank and has none
    QPushButton* ok;
};

// The help: the built-in page of the user's language, in a window of its own.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    // Its own size, where the screen has room for it.
    static constexpr QSize preferred = qSize(layout::help::preferred);

    HelpWindow();
    // Sizes the window for the primary screen's free area, less its panels and docks, and
    // centres it there by its outer size. Called once, before the window is first shown.
    void open();
    QTextBrowser* browser() const { return text; }

  signals:
    void closed();  // by Escape or by the window system

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QTextBrowser* text;
};

// The help window's size on a screen whose free area is `available`, with the window system's
// `frame` round it: its own size where the whole window fits, else as much of it as fits.
QSize helpSize(const QRect& available, const QMargins& frame);

// Centres a top-level window on the screen by its outer size, frame included: on X11 the window
// manager is asked for the frame before the window is shown, so the window does not move once
// it is up, nor when it is hidden and shown again. On Wayland the compositor places windows and
// this changes nothing.
void centreOnScreen(QWidget* window);

}  // namespace rumona::qt
