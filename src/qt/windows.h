// The windows around the main window: the splash, the version dialog and the help window.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>
#include <array>

namespace rumona::qt {

// A window without a title bar that draws its own thin, fixed frame: one line of pixels around
// the client area, whose controls are children of client(). Drawn by the window itself, the
// frame shows alike under any window manager, under none, and on Wayland. Task bars and pagers
// leave such a window out.
class FramedWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int border = 1;
    static const QColor bordercolour;

    FramedWindow(QSize clientsize, Qt::WindowFlags type, QWidget* parent = nullptr);
    QWidget* client() const { return area; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* area;
};

// The start-up window: the title logo for two seconds, then the main window.
class Splash : public FramedWindow {
    Q_OBJECT
  public:
    static constexpr int showtime = 2000;  // milliseconds from the show to the main window

    Splash();
    QTimer& gameopen() { return timer; }
    QLabel* logo() const { return logolabel; }

  signals:
    void painted();  // the logo has been drawn for the first time
    void timeup();   // the two seconds are over and the splash has closed

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QLabel* logolabel;
    QTimer timer;
    bool firstpaint = true;
};

// The version dialog, transient for the main window: loaded and centred once, then only hidden
// and shown again.
class VersionDialog : public FramedWindow {
    Q_OBJECT
  public:
    explicit VersionDialog(QWidget* mainwindow);
    QLabel* line(int index) const { return lines[static_cast<std::size_t>(index)]; }
    QPushButton* okbutton() const { return ok; }

  signals:
    void dismissed();  // hidden by its button or by the window system's close

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::array<QLabel*, 7> lines{};  // by row; row 2 is left blank and has none
    QPushButton* ok;
};

// Our own help viewer, for when the system's help viewer cannot be started.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    HelpWindow();
    QTextBrowser* browser() const { return text; }

  private:
    QTextBrowser* text;
};

// Centres a top-level window on the screen by its outer size, frame included: on X11 the window
// manager is asked for the frame before the window is shown, so the window does not move once
// it is up, nor when it is hidden and shown again. On Wayland the compositor places windows and
// this changes nothing.
void centreonscreen(QWidget* window);

// Who shows the help: by default the system's help viewer, handed the help command line.
class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    // False when the viewer could not be started.
    virtual bool start();
};

}  // namespace rumona::qt
