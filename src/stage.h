// The main window's whole game: every field of state (fixed size, alive for the process) and
// every event handler. It reaches the screen, the timers and the clock only through View and
// Clock, so it runs the same behind the Qt window and behind the test fake.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ai/dice.h"
#include "board/board.h"
#include "ui/view.h"

namespace rumona {

// Player values.
inline constexpr int16_t human = 0;
inline constexpr int16_t owner = 1;
inline constexpr int16_t dog = 2;

inline constexpr int16_t nosquare = -1;

// Menu commands that reach the game. The help and version commands belong to the window alone.
// In a match against a computer, first or second is the human's turn order and black or white
// the human's colour.
enum class Command : int16_t {
    humans,           // two people at one board
    ownerfirstblack,  // against the dog's owner
    ownersecondwhite,
    ownerfirstwhite,
    ownersecondblack,
    dogfirstblack,  // against the dog
    dogsecondwhite,
    dogfirstwhite,
    dogsecondblack,
    dogvsowner,  // the two computers: the dog on black
    ownervsdog,  // the owner on black
    missions,    // the run of seven missions against the robot
    resetboard,
    stopmatch,
    save,    // to slot 1..3
    load,    // from slot 1..3
    design,  // colour design 1..5
};

struct Choice {
    int16_t cpusquare = nosquare;
    int16_t risklevel = 0;
};

class Stage {
  public:
    Stage(View& view, Clock& clock) : view(view), clock(clock) {}
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // ---- Events -------------------------------------------------------------------------
    void startup();                     // the window is about to be shown first
    void squareclicked(int16_t index);  // primary click on square 0..63
    void command(Command item, int16_t index = 0);
    void tick(Timer timer);
    void turncontroller();
    void computermove();
    void flipstep();

    // ---- Board --------------------------------------------------------------------------
    Cells board;
    BoardText boardtext;
    FlipCount flipcount;

    int16_t trymove(int16_t column, int16_t row, int16_t side) {
        return rumona::trymove(board, flipcount, column, row, side);
    }
    bool islegal(int16_t column, int16_t row, int16_t side) const {
        return rumona::islegal(board, column, row, side);
    }
    void clearflips() { rumona::clearflips(flipcount); }
    Counts countpieces() const { return rumona::countpieces(board); }
    void textboard() { rumona::textboard(boardtext, board); }
    void setposition(const std::array<std::string_view, 8>& rows);  // boardtext, textboard, draw

    // ---- Presentation -------------------------------------------------------------------
    void drawboard();
    void showcounts();
    void blacklook();
    void whitelook();
    void editlook();
    void sidelook(int16_t side);  // black look for 1, white look for 2
    void setpointers(Pointer pointer);
    void hidehints();
    void defaultcolours();
    void design(int16_t index);

    // ---- Play control -------------------------------------------------------------------
    int16_t blackplayer = 0;
    int16_t whiteplayer = 0;
    int16_t turnside = 0;
    int16_t passflag = 0;
    int16_t missionno = 0;
    int16_t animstep = 0;
    int16_t movecol = 0;
    int16_t moverow = 0;

    void startmatch(Command item);
    void editmode(std::string_view secondline);
    void endmatch();
    void stopmatch();
    int16_t playerof(int16_t side) const;
    bool computertomove() const { return playerof(turnside) > 0; }
    void showhints();
    void startanimation(int16_t column, int16_t row);

    // ---- Computer players ---------------------------------------------------------------
    std::array<int16_t, 64> canplace{};
    std::array<int16_t, 64> cornerrisk{};
    std::array<int16_t, 64> replycount{};
    Cells workboard;
    Cells workboard2;
    Dice dice;

    int16_t cornerafter(int16_t column, int16_t row, int16_t side);
    int16_t repliesafter(int16_t column, int16_t row, int16_t side);
    void rankcorners();
    void rankreplies();
    Choice ownermove();
    Choice dogmove();
    void comment(int16_t player, Choice choice);

    // ---- Missions -----------------------------------------------------------------------
    void startmissions();
    void setupmission();
    void showmissionbanner();
    bool judgemission(int16_t b, int16_t w);  // true: won, the next mission is under way
    void endmissionrun();

    // ---- Board files --------------------------------------------------------------------
    void resetboard();
    void saveboard(int16_t slot);
    void loadboard(int16_t slot);

    View& view;
    Clock& clock;

  private:
    void trialmove(int16_t column, int16_t row, int16_t side);
};

}  // namespace rumona
