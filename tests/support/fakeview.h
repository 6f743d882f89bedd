// A View that records what the window would show and runs the game's scheduled steps in virtual
// time, so whole matches play out headless and deterministically. It allocates nothing while it
// records, so tests can count the core's allocations through it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/stage.h"
#include "view/view.h"

namespace rumona {

// A player by name, in what the tests write of a failure.
inline std::string_view nameof(Player player) {
    switch (player) {
        case human: return "human";
        case owner: return "owner";
        case dog: return "dog";
    }
    return "unknown player";
}
inline std::ostream& operator<<(std::ostream& out, Player player) {
    return out << nameof(player);
}

}  // namespace rumona

namespace rumona::test {

class FakeView : public View {
  public:
    static constexpr int nopicture = -1;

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

    // ---- What is shown ------------------------------------------------------------------
    // Everything starts out as values the game never writes, so that only what the start-up
    // writes shows: the opening state of the window is the start-up's alone. Menus start the
    // other way round from how the start-up leaves them; no step is scheduled.
    static constexpr int nowidth = -1;
    static constexpr int noportrait = -1;
    static constexpr int nodelay = -1;
    static constexpr Rgb nocolour{1, 2, 3};
    static constexpr std::string_view notext = "(nothing written)";
    std::array<int, 64> pictures;
    std::array<bool, 64> hints;
    std::array<int, 64> hintwidths;
    std::array<Pointer, 64> pointers;
    Rgb turnbackground = nocolour;
    Rgb turntext = nocolour;
    int portrait = noportrait;
    Rgb boardcolour = nocolour;
    Rgb windowcolour = nocolour;
    std::array<bool, menucount> menus{false, false, true, false, false, false};
    // The step scheduled, if one is: when it is due, and the delay it was scheduled with.
    bool scheduled = false;
    std::int64_t due = 0;
    int delay = nodelay;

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
    // Which step is scheduled, by the phase of the game that will run it: the turn controller,
    // the computer's move, or a move's flip steps (its piece placed, then its pieces turned).
    bool controllerdue() const { return duein(Phase::turnpending); }
    bool computerdue() const { return duein(Phase::computertomove); }
    bool flipdue() const { return duein(Phase::placing) || duein(Phase::turning); }
    int stepsdue() const { return scheduled ? 1 : 0; }
    int hintsshown() const;
    bool allpointers(Pointer pointer) const;

    // ---- Virtual time -------------------------------------------------------------------
    std::int64_t now = 0;
    std::int64_t ticks = 0;
    Stage* stage = nullptr;
    std::function<void()> beforetick;  // runs before every step the game takes, at its time
    std::function<void()> aftertick;   // runs after every step

    // Runs every step due within the next `milliseconds`, one at a time.
    void runfor(std::int64_t milliseconds);
    // Runs steps until none is scheduled; false if that takes more than `limit` steps.
    bool rununtilidle(std::int64_t limit = 1'000'000);
    // Runs the scheduled step, whenever it is due; false when none is.
    bool step();

    // ---- Optional log of operations, for tests of the order of steps --------------------
    bool logging = false;
    std::vector<std::string> log;

  private:
    bool duein(Phase phase) const {
        return scheduled && stage != nullptr && stage->snapshot().phase == phase;
    }
    void note(std::string entry);

    std::array<std::array<char, 192>, textcount> texts{};
    std::array<std::size_t, textcount> textlengths{};
    std::array<std::array<char, announcementroom>, keptannouncements> spoken{};
    std::array<std::size_t, keptannouncements> spokenlengths{};

  public:
    FakeView() {
        pictures.fill(nopicture);
        hints.fill(true);
        hintwidths.fill(nowidth);
        pointers.fill(Pointer::hourglass);
        for (int t = 0; t < textcount; ++t)
            settext(static_cast<Text>(t), notext);
    }
};

// A clock whose readings the test decides. With a script, each reading of the seconds digit
// takes the next entry and the last entry repeats.
class FakeClock : public Clock {
  public:
    int secondsdigit() override;
    // Each reading of the seed steps it on by `seedstep`: 0 gives the same seed every time.
    std::uint32_t seed() override {
        ++seedreads;
        const std::uint32_t read = seedvalue;
        seedvalue += seedstep;
        return read;
    }

    int digit = 0;
    std::uint32_t seedvalue = 1;
    std::uint32_t seedstep = 0;
    std::vector<int> script;
    int digitreads = 0;
    int seedreads = 0;
};

}  // namespace rumona::test
