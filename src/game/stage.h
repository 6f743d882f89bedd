// The main window's whole game: the events it receives and the sequences they start. It reaches
// the screen, its own schedule and the clock only through View and Clock, so it runs the same
// behind the Qt window and behind the test fake. Its state is fixed in size and alive for the
// process; only the game's own steps change it. Where it stands is its phase (state.h), and
// each step it schedules for itself runs as the phase says.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ai/choice.h"
#include "ai/dice.h"
#include "ai/texts.h"
#include "board/board.h"
#include "game/state.h"
#include "platform/clock.h"
#include "text/speech.h"
#include "view/command.h"
#include "view/view.h"

namespace rumona {

class Stage {
  public:
    Stage(View& view, Clock& clock) : view(view), clock(clock) {}
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // ---- Events -------------------------------------------------------------------------
    void startup();                 // the window is about to be shown first
    void squareClicked(int index);  // primary click on square 0..63
    // A command whose menu item the game has disabled does nothing, whoever sends it.
    // Start-up, a command and a step end with the menus shown as the state has them (menus.h);
    // a click changes nothing they show.
    void command(Command item, int index = 0);
    void proceed();  // the step the game scheduled is due

    // The position the rows describe, drawn and counted: the step a board reset, a slot load
    // and each mission set up the board with.
    void setPosition(const Rows& rows);

    // ---- Questions of a player who cannot see the window (speech.cpp) ------------------
    // Each is answered at once with one announcement of its own, at any step of the game, and
    // changes nothing the window shows nor anything the game is about to announce.
    void askStatus();            // whose turn, the counts, the rival, the message lines
    void askLegalSquares();      // where the side to move can play
    void askBoard();             // every row, rows alike together
    void askRow(int row);        // row 1..8
    void askColumn(int column);  // column 1..8 (a..h), as a row is read
    // The last move as it was announced: who, where, how many turned, the counts, the comment.
    void askLastMove();
    // Ten moves of the match, oldest first: the newest ten, and at each next asking the ten
    // before, back to the first; any other event starts again from the newest.
    void askHistory();
    // Every move of a match between the two computers said, or (as at first) every tenth.
    void toggleEveryMove();
    // An arrow key would leave the board; the window keeps the focus where it is.
    void sayEdge();
    // A key the game does not answer, such as an arrow within the board: the history key starts
    // again from the newest moves, as after any other key.
    void otherKey();

    // What the game holds, for tests and tools to read.
    const State& snapshot() const { return state; }

  private:
    // ---- Steps (stage.cpp) ---------------------------------------------------------------
    // The phase, with its step due after `milliseconds`; or a phase that waits for a click.
    void schedule(Phase next, int milliseconds);
    void await(Phase next);
    // The computer's move comes at once, and at the pace of a spectator match when both sides
    // are computers.
    int computerDelay() const;
    void showMenus();

    // ---- Play (match.cpp, turn.cpp, click.cpp, flip.cpp) -------------------------------
    void startMatch(Command item);
    void turnController();
    void passTurn();
    void endOfPlay();
    void handTurn();
    void computerMove();
    void flipStep();
    void placePiece();
    bool flipNext();
    void endMove();
    void editMode(std::string_view secondLine);
    void endMatch();
    void stopMatch();
    void showHints();

    // ---- Computer players (computermove.cpp) -------------------------------------------
    void comment(Player player, Choice choice);

    // ---- What screen readers hear (speech.cpp) ------------------------------------------
    void sayMove();
    void sayTurn();
    void sayRemark();
    void refuse(int index);
    void speak();
    void sayRows(int first, int last);
    void answer();
    void sayColumn(int column);
    void sayWatching();
    void sayTenth();
    void sayFinalCounts(Counts counts);
    // ---- The match's moves and the pace of what is said (history.cpp) ------------------
    void recordMove(int turned);
    void sayPlayed(Speech& into, int number) const;
    // A match between the two computers, with every tenth move said in place of each.
    bool quietSpectator() const;
    void tellPlayable();

    // ---- Missions (missionrun.cpp) ------------------------------------------------------
    void startMissions();
    void setupMission();
    void showMissionBanner();
    void sayMissionBanner();
    bool judgeMission(Counts counts);  // true: won, the next mission is under way
    void endMissionRun();

    // ---- Board slots (slots.cpp) --------------------------------------------------------
    void resetBoard();
    void saveBoard(int slot);
    void loadBoard(int slot);

    // ---- Presentation (present.cpp) -----------------------------------------------------
    void drawBoard();
    void showCounts();
    void blackLook();
    void whiteLook();
    void editLook();
    void sideLook(int side);  // the black look for black, the white look for white
    void showLine(Text line, std::string_view utf8);  // a message line, kept for the status
    // A result or a mission's verdict on a line, which the status leaves out once the board no
    // longer shows what it judged.
    void markVerdict(Text line);
    void boardEdited();
    void setPointers(Pointer pointer);
    void hideHints();
    void defaultColours();
    void design(int index);       // the menu's design 1..designCount
    void showDesign(int number);  // in the window's board and background

    State state;
    Dice dice;
    // What is gathered for the next announcement, and the computer's lines on its move, which
    // are heard after the move itself.
    Speech speech;
    Lines remark{};
    // The answer to a question, apart from what play is gathering, which a question may come
    // in the middle of.
    Speech reply;
    // What the message lines and the counts show, as the window was told them: the window is
    // only ever told, and the status says what it shows.
    struct ShownLine {
        std::array<char, 256> bytes{};
        std::size_t size = 0;
        std::string_view text() const { return {bytes.data(), size}; }
    };
    std::array<ShownLine, 2> shownLines{};
    std::array<bool, 2> verdictLines{};
    bool verdictStale = false;
    // The moves of this match, as each was announced; a match makes one move a square at most.
    struct Played {
        std::int8_t side = 0;
        std::int8_t column = 0;
        std::int8_t row = 0;
        std::int8_t turned = 0;
        std::int8_t black = 0;
        std::int8_t white = 0;
        Lines remark{};
    };
    std::array<Played, 64> played{};
    int playedCount = 0;
    int historyBack = 0;  // how many tens the history key has gone back
    bool everyMove = false;
    // The squares the window was last told the side to move may play.
    Squares toldPlayable = 0;
    Counts shownCounts{};
    View& view;
    Clock& clock;
};

}  // namespace rumona
