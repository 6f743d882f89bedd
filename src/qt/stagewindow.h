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
#include "qt/geometry.h"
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
    void showPicture(int square, int picture) override;
    void showHint(int square, bool shown) override;
    void setHintWidth(int square, int pixels) override;
    void setPointer(int square, Pointer pointer) override;
    void setPlayable(int square, bool playable) override;
    void setText(Text label, std::string_view utf8) override;
    void setTurnColours(Rgb background, Rgb text) override;
    void showPortrait(int picture) override;
    void setBoardColour(Rgb colour) override;
    void setWindowColour(Rgb colour) override;
    void showMenus(const MenuState& shown) override;
    void announce(std::string_view utf8) override;
    void schedule(int milliseconds) override;
    void cancel() override;

    // ---- For the tests of the binding -----------------------------------------------------
    SquareWidget* square(int index) const { return squares[static_cast<std::size_t>(index)]; }
    HintCircle* hint(int index) const { return hints[static_cast<std::size_t>(index)]; }
    QLabel* label(Text text) const;
    QLabel* portrait() const { return portraitLabel; }
    Shape* boardRect() const { return board; }
    QWidget* client() const { return centralWidget(); }
    QAction* action(const QString& name) const;
    QTimer& stepTimer() { return steps; }  // the game's next step
    Announcer* announcer() const { return speaker; }

  signals:
    void versionAsked();  // the help menu's version information
    void helpAsked();     // the help menu's contents
    void closed();        // the window has been closed, and the game's next step cancelled

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildControls();
    void buildBoard();     // the board, its squares, the strip under it and the message frame
    void buildSide();      // the headings, the turn label, the counts and the portrait
    void buildMessages();  // the two message lines
    void buildMenus();
    void namePortraits();
    void nameControls();
    QLabel* addLabel(QLabel* label, const layout::Place& place);
    void arrow(int index, int dx, int dy, bool repeated);

    Stage stage;
    std::array<SquareWidget*, 64> squares{};
    std::array<HintCircle*, 64> hints{};
    Shape* board = nullptr;
    QLabel* turn = nullptr;
    std::array<QLabel*, 2> counts{};  // black, white
    QLabel* portraitLabel = nullptr;
    std::array<QLabel*, 2> lines{};  // the two message lines
    std::array<QAction*, menuCount> menus{};
    QTimer steps;
    Announcer* speaker = nullptr;
    // The portrait's names for screen readers by picture; empty where no rival shows.
    std::array<QString, 9> portraitNames;
    QString rivalName;  // for a picture that names no rival
    // The side controls' names for screen readers: the counts' patterns, which take the count,
    // and the turn label's by its captions, looked up as the window is built.
    std::array<std::string_view, 2> countNames{};  // black, white
    struct TurnName {
        std::string_view caption;
        QString name;
    };
    std::array<TurnName, 3> turnNames;
    QString turnHeading;  // for a caption the game never writes
};

}  // namespace rumona::qt
