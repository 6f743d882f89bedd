// The main window: the board, the turn label, the counts, the portrait, the two message lines
// and the menu bar. It shows what the game asks for and hands every click, menu command and
// timer tick to the game.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <array>

#include "game/stage.h"
#include "qt/accessibility.h"
#include "qt/layout.h"
#include "qt/widgets.h"
#include "view/view.h"

class QAction;
class QMenu;

namespace rumona::qt {

class StageWindow : public QMainWindow, public View {
    Q_OBJECT
  public:
    explicit StageWindow(Clock& clock, QWidget* parent = nullptr);
    ~StageWindow() override;

    // Centres the window and runs the game's start-up, which sets everything the window shows:
    // until then it stands as built, neutral. Called once, before the window is first shown.
    void open();

    Stage& game() { return stage; }

    // ---- View ---------------------------------------------------------------------------
    void showpicture(int square, int picture) override;
    void showhint(int square, bool shown) override;
    void sethintwidth(int square, int pixels) override;
    void setpointer(int square, Pointer pointer) override;
    void settext(Text label, std::string_view utf8) override;
    void setturncolours(Rgb background, Rgb text) override;
    void showportrait(int picture) override;
    void setboardcolour(Rgb colour) override;
    void setwindowcolour(Rgb colour) override;
    void enablemenu(Menu item, bool enabled) override;
    void announce(std::string_view utf8) override;
    void schedule(int milliseconds) override;
    void cancel() override;

    // ---- For the tests of the binding -----------------------------------------------------
    SquareWidget* square(int index) const { return squares[static_cast<std::size_t>(index)]; }
    HintCircle* hint(int index) const { return hints[static_cast<std::size_t>(index)]; }
    QLabel* label(Text text) const;
    QLabel* portrait() const { return portraitlabel; }
    Shape* boardrect() const { return board; }
    QWidget* client() const { return centralWidget(); }
    QAction* action(const QString& name) const;
    QTimer& steptimer() { return steps; }  // the game's next step
    Announcer* announcer() const { return speaker; }

  signals:
    void versionasked();  // the help menu's version information
    void helpasked();     // the help menu's contents
    void closed();        // the window has been closed, and the game's next step cancelled

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildcontrols();
    void buildboard();     // the board, its squares, the strip under it and the message frame
    void buildside();      // the headings, the turn label, the counts and the portrait
    void buildmessages();  // the two message lines
    void buildmenus();
    void nameportraits();
    void namecontrols();
    QLabel* addlabel(QLabel* label, const layout::Place& place);
    void arrow(int index, int dx, int dy);

    Stage stage;
    std::array<SquareWidget*, 64> squares{};
    std::array<HintCircle*, 64> hints{};
    Shape* board = nullptr;
    QLabel* turn = nullptr;
    std::array<QLabel*, 2> counts{};  // black, white
    QLabel* portraitlabel = nullptr;
    std::array<QLabel*, 2> lines{};  // the two message lines
    std::array<QAction*, menucount> menus{};
    QTimer steps;
    Announcer* speaker = nullptr;
    // The portrait's names for screen readers by picture; empty where no rival shows.
    std::array<QString, 9> portraitnames;
    QString rivalname;  // for a picture that names no rival
    // The side controls' names for screen readers: the counts' patterns, which take the count,
    // and the turn label's by its captions, looked up as the window is built.
    std::array<std::string_view, 2> countnames{};  // black, white
    struct TurnName {
        std::string_view caption;
        QString name;
    };
    std::array<TurnName, 3> turnnames;
    QString turnheading;  // for a caption the game never writes
};

}  // namespace rumona::qt
