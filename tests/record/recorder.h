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

    void showpicture(int square, int slot) override;
    void showhint(int square, bool shown) override;
    void sethintwidth(int square, int pixels) override;
    void setpointer(int square, Pointer pointer) override;
    void settext(Text label, std::string_view utf8) override;
    void setturncolours(Rgb background, Rgb text) override;
    void showportrait(int slot) override;
    void setboardcolour(Rgb colour) override;
    void setwindowcolour(Rgb colour) override;
    void enablemenu(Menu item, bool enabled) override;
    void announce(std::string_view utf8) override;
    void schedule(int milliseconds) override;
    void cancel() override;

    // Writes a line of its own, such as the event a run feeds the game.
    void note(std::string line);
    // The lines so far, with any pending run of squares written out.
    std::vector<std::string> take();

  private:
    void squareop(std::string_view op, int square, std::string argument);
    void flush();

    std::vector<std::string> lines;
    // A run of squares first..last under one operation and argument, not yet written.
    std::string runop;
    std::string runargument;
    int runfirst = 0;
    int runlast = -2;
};

// A clock whose seconds digit stays fixed; its seeds differ from one reading to the next, as
// those of the time of day do, but follow nothing else, so that a change of timing alone
// changes no remark.
class RecordingClock : public Clock {
  public:
    explicit RecordingClock(int digit) : digit(digit) {}
    int secondsdigit() override { return digit; }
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
// `dogblack` chooses the match with the dog on black; otherwise the owner has black.
Recorded spectatormatch(bool dogblack, int digit);

// Start-up, then the mission command and a human's clicks that win all seven missions.
Recorded missionrun();

// The recorded runs by number 0..runcount - 1: first the dog on black at digits 0 to 9, then the
// owner on black at digits 0 to 9, then the mission run.
inline constexpr int runcount = 21;
std::string runfile(int index);
Recorded record(int index);

}  // namespace rumona::record
