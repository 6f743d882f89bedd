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
inline std::string_view nameOf(Player player) {
    switch (player) {
        case Human: return "human";
        case Owner: return "owner";
        case Dog: return "dog";
    }
    return "unknown player";
}
inline std::ostream& operator<<(std::ostream& out, Player player) {
    return out << nameOf(player);
}

// The game's ids by their names, in what the tests write of a failure.
inline void PrintTo(Menu item, std::ostream* out) {
    *out << name(item);
}
inline void PrintTo(Command item, std::ostream* out) {
    *out << name(item);
}
inline void PrintTo(Phase phase, std::ostream* out) {
    *out << name(phase);
}
// The enabled items by name, or "none".
inline std::string enabledNames(const MenuState& menus) {
    std::string names;
    for (int i = 0; i < menuCount; ++i) {
        if (!menus.enabled(static_cast<Menu>(i))) continue;
        names.append(names.empty() ? "" : " ").append(name(static_cast<Menu>(i)));
    }
    return names.empty() ? "none" : names;
}
inline void PrintTo(const MenuState& menus, std::ostream* out) {
    *out << enabledNames(menus);
}

}  // namespace rumona

namespace rumona::test {

class FakeView : public View {
  public:
    static constexpr int noPicture = -1;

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

    // ---- What is shown ------------------------------------------------------------------
    // Everything starts out as values the game never writes, so that only what the start-up
    // writes shows: the opening state of the window is the start-up's alone. Menus start the
    // other way round from how the start-up leaves them; no step is scheduled.
    static constexpr int noWidth = -1;
    static constexpr int noPortrait = -1;
    static constexpr int noDelay = -1;
    static constexpr Rgb noColour{1, 2, 3};
    static constexpr std::string_view noText = "(nothing written)";
    std::array<int, 64> pictures;
    std::array<bool, 64> hints;
    std::array<int, 64> hintWidths;
    std::array<Pointer, 64> pointers;
    // The squares named as playable, how often a square was told of it, and how often it was
    // told what it already held.
    std::array<bool, 64> playable{};
    std::int64_t playableTold = 0;
    std::int64_t playableRepeats = 0;
    Rgb turnBackground = noColour;
    Rgb turnText = noColour;
    int portrait = noPortrait;
    Rgb boardColour = noColour;
    Rgb windowColour = noColour;
    MenuState menus{Menu::StopMatch};
    // The step scheduled, if one is: when it is due, and the delay it was scheduled with.
    bool scheduled = false;
    std::int64_t due = 0;
    int delay = noDelay;

    // The announcements, counted from the start, of which the last `keptAnnouncements` are
    // kept whole: the game gathers none longer than its Speech holds.
    static constexpr std::size_t keptAnnouncements = 16;
    static constexpr std::size_t announcementRoom = Speech::room;
    std::int64_t announcements = 0;
    std::string_view announcement(std::int64_t number) const;  // 0 the first, if still kept
    std::string_view lastAnnouncement() const;                 // empty before the first
    // Those made since the count stood at `from`, oldest first (at most the kept ones).
    std::vector<std::string> announcedSince(std::int64_t from) const;

    std::string_view text(Text label) const;
    bool menu(Menu item) const { return menus.enabled(item); }
    // Which step is scheduled, by the phase of the game that will run it: the turn controller,
    // the computer's move, or a move's flip steps (its piece placed, then its pieces turned).
    bool controllerDue() const { return dueIn(Phase::TurnPending); }
    bool computerDue() const { return dueIn(Phase::ComputerToMove); }
    bool flipDue() const { return dueIn(Phase::Placing) || dueIn(Phase::Turning); }
    int stepsDue() const { return scheduled ? 1 : 0; }
    int hintsShown() const;
    bool allPointers(Pointer pointer) const;

    // ---- Virtual time -------------------------------------------------------------------
    std::int64_t now = 0;
    std::int64_t ticks = 0;
    Stage* stage = nullptr;
    std::function<void()> beforeTick;  // runs before every step the game takes, at its time
    std::function<void()> afterTick;   // runs after every step

    // Runs every step due within the next `milliseconds`, one at a time.
    void runFor(std::int64_t milliseconds);
    // Runs steps until none is scheduled; false if that takes more than `limit` steps.
    bool runUntilIdle(std::int64_t limit = 1'000'000);
    // Runs the scheduled step, whenever it is due; false when none is.
    bool step();

    // ---- Optional log of operations, for tests of the order of steps --------------------
    bool logging = false;
    std::vector<std::string> log;

  private:
    bool dueIn(Phase phase) const {
        return scheduled && stage != nullptr && stage->snapshot().phase == phase;
    }
    void note(std::string entry);

    std::array<std::array<char, 192>, textCount> texts{};
    std::array<std::size_t, textCount> textLengths{};
    std::array<std::array<char, announcementRoom>, keptAnnouncements> spoken{};
    std::array<std::size_t, keptAnnouncements> spokenLengths{};

  public:
    FakeView() {
        pictures.fill(noPicture);
        hints.fill(true);
        hintWidths.fill(noWidth);
        pointers.fill(Pointer::Hourglass);
        for (int t = 0; t < textCount; ++t)
            setText(static_cast<Text>(t), noText);
    }
};

// A clock whose readings the test decides. With a script, each reading of the seconds digit
// takes the next entry and the last entry repeats.
class FakeClock : public Clock {
  public:
    int secondsDigit() override;
    // Each reading of the seed steps it on by `seedStep`: 0 gives the same seed every time.
    std::uint32_t seed() override {
        ++seedReads;
        const std::uint32_t read = seedValue;
        seedValue += seedStep;
        return read;
    }

    int digit = 0;
    std::uint32_t seedValue = 1;
    std::uint32_t seedStep = 0;
    std::vector<int> script;
    int digitReads = 0;
    int seedReads = 0;
};

}  // namespace rumona::test
