// A View that records what the window would show and runs the three timers in virtual time,
// so whole matches play out headless and deterministically. It allocates nothing while it
// records, so tests can count the core's allocations through it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/stage.h"
#include "view/view.h"

namespace rumona::test {

class FakeView : public View {
  public:
    static constexpr int16_t nopicture = -1;

    struct TimerState {
        bool enabled = false;
        int16_t interval = 1;
        std::int64_t due = 0;
        std::int64_t order = 0;  // enable order, to break ties between timers due together
    };

    // ---- View ---------------------------------------------------------------------------
    void showpicture(int16_t square, int16_t slot) override;
    void showhint(int16_t square, bool shown) override;
    void sethintwidth(int16_t square, int16_t pixels) override;
    void setpointer(int16_t square, Pointer pointer) override;
    void settext(Text label, std::string_view utf8) override;
    void setturncolours(Rgb background, Rgb text) override;
    void showportrait(int16_t slot) override;
    void setboardcolour(Rgb colour) override;
    void setwindowcolour(Rgb colour) override;
    void enablemenu(Menu item, bool enabled) override;
    void announce(std::string_view utf8) override;
    void enabletimer(Timer timer, bool enabled) override;
    void settimerinterval(Timer timer, int16_t milliseconds) override;
    bool timerenabled(Timer timer) const override;

    // ---- What is shown ------------------------------------------------------------------
    // Everything starts out as values the game never writes, so that only what the start-up
    // writes shows: the opening state of the window is the start-up's alone. Menus start the
    // other way round from how the start-up leaves them; the timers start stopped, as a new
    // timer is.
    static constexpr int16_t nowidth = -1;
    static constexpr int16_t noportrait = -1;
    static constexpr int16_t nointerval = -1;
    static constexpr Rgb nocolour{1, 2, 3};
    static constexpr std::string_view notext = "(nothing written)";
    std::array<int16_t, 64> pictures;
    std::array<bool, 64> hints;
    std::array<int16_t, 64> hintwidths;
    std::array<Pointer, 64> pointers;
    Rgb turnbackground = nocolour;
    Rgb turntext = nocolour;
    int16_t portrait = noportrait;
    Rgb boardcolour = nocolour;
    Rgb windowcolour = nocolour;
    std::array<bool, menucount> menus{false, false, true, false, false, false};
    std::array<TimerState, timercount> timers{};

    // The announcements, counted from the start, of which the last `keptannouncements` are
    // kept whole: the game gathers none longer than its Speech holds.
    static constexpr std::size_t keptannouncements = 16;
    static constexpr std::size_t announcementroom = Speech::room;
    std::int64_t announcements = 0;
    std::string_view announcement(std::int64_t number) const;  // 0 the first, if still kept
    std::string_view lastannouncement() const;                 // empty before the first
    // Those made since the count stood at `from`, oldest first (at most the kept ones).
    std::vector<std::string> announcedsince(std::int64_t from) const;

    std::string_view text(Text label) const;
    bool menu(Menu item) const { return menus[static_cast<int>(item)]; }
    const TimerState& timer(Timer t) const { return timers[static_cast<int>(t)]; }
    int enabledtimers() const;
    int hintsshown() const;
    bool allpointers(Pointer pointer) const;

    // ---- Virtual time -------------------------------------------------------------------
    std::int64_t now = 0;
    std::int64_t ticks = 0;
    Stage* stage = nullptr;
    std::function<void(Timer)> beforetick;  // runs before every delivered tick, at its time
    std::function<void()> aftertick;        // runs after every delivered tick

    // Delivers every tick due within the next `milliseconds`, one at a time, in time order.
    void runfor(std::int64_t milliseconds);
    // Delivers ticks until no timer is enabled; false if that takes more than `limit` ticks.
    bool rununtilidle(std::int64_t limit = 1'000'000);
    // Delivers the next due tick, whenever it is due; false when no timer is enabled.
    bool step();
    // The timer whose tick comes next, if any.
    bool nexttimer(Timer& timer) const;

    // ---- Optional log of operations, for tests of the order of steps --------------------
    bool logging = false;
    std::vector<std::string> log;

  private:
    void deliver(Timer timer);
    void note(std::string entry);

    std::array<std::array<char, 192>, textcount> texts{};
    std::array<std::size_t, textcount> textlengths{};
    std::array<std::array<char, announcementroom>, keptannouncements> spoken{};
    std::array<std::size_t, keptannouncements> spokenlengths{};
    std::int64_t order = 0;

  public:
    FakeView() {
        pictures.fill(nopicture);
        hints.fill(true);
        hintwidths.fill(nowidth);
        for (TimerState& t : timers)
            t.interval = nointerval;
        pointers.fill(Pointer::hourglass);
        for (int16_t t = 0; t < textcount; ++t)
            settext(static_cast<Text>(t), notext);
    }
};

// A clock whose readings the test decides. With a script, each reading of the seconds digit
// takes the next entry and the last entry repeats.
class FakeClock : public Clock {
  public:
    int16_t secondsdigit() override;
    std::uint32_t seed() override {
        ++seedreads;
        return seedvalue;
    }

    int16_t digit = 0;
    std::uint32_t seedvalue = 1;
    std::vector<int16_t> script;
    int digitreads = 0;
    int seedreads = 0;
};

}  // namespace rumona::test
