// A long run of random events against the whole game: clicks on any square, every menu command
// whose menu is enabled, timer ticks in virtual time, and board files changed behind the game's
// back. After every event it checks what the rules say the window must show and hold, so a
// fault shows up at the event that caused it, named by the seed and the event number.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include "game/matches.h"
#include "support/fakeview.h"
#include "support/scratchfolder.h"

namespace rumona::soak {

struct Stats {
    std::uint64_t events = 0;
    std::uint64_t ticks = 0;
    std::uint64_t clicks = 0;
    std::uint64_t commands = 0;  // commands chosen while their menu was enabled
    std::uint64_t refused = 0;   // commands whose menu was disabled, so nothing was sent
    std::uint64_t fileChanges = 0;
    std::uint64_t matches = 0;  // match commands run
    std::uint64_t spectator = 0;
    std::uint64_t missions = 0;  // mission runs started
    std::uint64_t moves = 0;
    std::uint64_t passes = 0;
    std::uint64_t results = 0;
    std::uint64_t stops = 0;
    std::uint64_t missionsWon = 0;
    std::uint64_t missionsFailed = 0;
    std::uint64_t allMissions = 0;
    std::uint64_t saves = 0;
    std::uint64_t loads = 0;
    std::uint64_t edits = 0;

    Stats& operator+=(const Stats& other);
    std::string summary() const;
};

// One game behind the fake view, in a fresh temporary working directory for its board files.
// The working directory is the process's, so only one Soak may live at a time.
class Soak {
  public:
    explicit Soak(std::uint32_t seed);
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    // Runs until `events` more events have happened; false at the first broken rule, with
    // `failure` naming the seed, the event number and the recent events.
    bool run(std::uint64_t events);

    std::string failure;
    Stats stats;

  private:
    enum class Policy : int { Random, Greedy, Mobility, Dog };

    struct Expected {  // what the turn label, the pointers and the stop menu must show
        std::string_view look;
        Pointer pointer = Pointer::Crosshair;
        bool gameStop = false;
    };

    struct Before {
        Cells board;
        Phase phase;
        int turnSide;
        bool passed;
        int mission;
        Player blackPlayer, whitePlayer;
        bool hasMove;
        std::string message2;
    };

    void event();
    void tick();
    void click();
    void command();
    void changeFile();
    void wait(std::int64_t milliseconds);

    Before snapshot() const;
    bool hasMove(int side) const;
    int pickMove(int side);
    void afterTick(const Before& b);
    void afterController(const Before& b);
    void afterResult(const Before& b);
    void afterComputer(const Before& b);
    void afterFlip(const Before& b);
    void afterClick(int square, const Before& b);
    void afterCommand(Command item, int index, const Before& b);
    void afterMatch(Command item, const MatchRow& row, const Before& b);
    void afterMissions();
    void afterStop(const Before& b);
    void afterReset();
    void afterSave(int index, const Before& b);
    void afterLoad(int index, const Before& b);
    void afterDesign(int index);
    void checkAll();

    void note(std::string what);
    void expect(bool holds, std::string_view rule);

    // First in, last out: the game is gone before its folder.
    test::ScratchFolder folder{"rumona-soak"};
    test::FakeView view;
    test::FakeClock clock;
    Stage stage{view, clock};

    std::uint32_t seed;
    std::mt19937 rng;
    Expected expected{"EDIT", Pointer::Crosshair, false};
    Policy policy = Policy::Random;

    std::array<std::string, 16> recent;  // a ring of the last events, for the report
    std::uint64_t recentCount = 0;
    std::string current;
};

}  // namespace rumona::soak
