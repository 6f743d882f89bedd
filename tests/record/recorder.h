// Whole runs of the game recorded as text, one line per operation the game asks of its view, so
// that a change meant to keep behaviour can be checked against a run recorded before it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/stage.h"
#include "support/fakeview.h"
#include "view/view.h"

namespace rumona::record {

// The test fake, running the game's steps in virtual time, with every operation the game asks of
// it written down with its arguments, and every step, by its phase, before it runs.
// Announcements are not written, as they are heard and never seen: the runs pin what the window
// shows, and the play tests pin what screen readers hear. Operations on a run of consecutive
// squares with the same argument share one line ("pointer squares 0..63 hourglass"), which keeps
// the logs small and loses nothing.
class RecordingView : public test::FakeView {
  public:
    RecordingView();

    void showPicture(int square, int slot) override;
    void showHint(int square, bool shown) override;
    void setHintWidth(int square, int pixels) override;
    void setPointer(int square, Pointer pointer) override;
    void setText(Text label, std::string_view utf8) override;
    void setTurnColours(Rgb background, Rgb text) override;
    void showPortrait(int slot) override;
    void setBoardColour(Rgb colour) override;
    void setWindowColour(Rgb colour) override;
    void showMenus(const MenuState& shown) override;
    void announce(std::string_view utf8) override;
    void schedule(int milliseconds) override;
    void cancel() override;

    // Writes a line of its own, such as the event a run feeds the game.
    void note(std::string line);
    // The lines so far, with any pending run of squares written out.
    std::vector<std::string> take();

  private:
    void squareOp(std::string_view op, int square, std::string argument);
    void flush();

    std::vector<std::string> lines;
    // A run of squares first..last under one operation and argument, not yet written.
    std::string runOp;
    std::string runArgument;
    int runFirst = 0;
    int runLast = -2;
};

// A clock whose seconds digit stays fixed; its seeds differ from one reading to the next, as
// those of the time of day do, but follow nothing else, so that a change of timing alone
// changes no remark.
class RecordingClock : public Clock {
  public:
    explicit RecordingClock(int digit) : digit(digit) {}
    int secondsDigit() override { return digit; }
    std::uint32_t seed() override;

  private:
    int digit;
    std::uint32_t reads = 0;
};

// A recorded run: the name of its file and its lines.
struct Recorded {
    std::string file;
    std::vector<std::string> lines;
};

// Start-up, then a match between the two computers played out, with the seconds digit fixed.
// `dogBlack` chooses the match with the dog on black; otherwise the owner has black.
Recorded spectatorMatch(bool dogBlack, int digit);

// Start-up, then the mission command and a human's clicks that win all seven missions.
Recorded missionRun();

// The recorded runs by number 0..runCount - 1: first the dog on black at digits 0 to 9, then the
// owner on black at digits 0 to 9, then the mission run.
inline constexpr int runCount = 21;
std::string runFile(int index);
Recorded record(int index);

}  // namespace rumona::record
