// The windows around the main window: the splash, the version dialog and the help window.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

namespace rumona::qt {

// The start-up window: the title logo for two seconds, then the main window.
class Splash : public QWidget {
    Q_OBJECT
  public:
    explicit Splash(std::function<void()> opengame);
    QTimer& gameopen() { return timer; }
    QLabel* picture() const { return ima; }

  private:
    QLabel* ima;
    QTimer timer;
};

// The version dialog: loaded and centred once, then only hidden and shown again.
class VersionDialog : public QWidget {
    Q_OBJECT
  public:
    explicit VersionDialog(std::function<void()> dismissed);
    QLabel* line(int index) const { return mes[static_cast<std::size_t>(index)]; }
    QPushButton* okbutton() const { return okok; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::array<QLabel*, 7> mes{};
    QPushButton* okok;
    std::function<void()> dismissed;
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

// Centres a top-level window on the screen by its outer size, frame included where the
// platform knows it before the window is shown.
void centreonscreen(QWidget* window);

// Hands the help command line to the system; false when the viewer could not be started.
bool starthelpviewer();

}  // namespace rumona::qt
