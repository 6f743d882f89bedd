// Finds the click sequences that tests/mission/missionplays.h holds: for each mission one that
// wins and one that loses against the robot at a fixed clock digit, and the seven wins of one
// whole run on a clock that goes on running from mission to mission. It plays the missions'
// boards and goals by the rules as the computer players' yardstick (tests/support/literalplayers.h)
// writes them, not through the game, so the game's own replay of these clicks is a check on it. Its
// output is the header itself:
//   missionsearch > tests/mission/missionplays.h && clang-format -i tests/mission/missionplays.h
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "mission/missionclock.h"
#include "mission/missions.h"
#include "support/fakeview.h"
#include "support/literalplayers.h"

namespace rumona::test {
namespace {

struct Position {
    Cells board;
    int side = black;
    int passFlag = 0;
    int reads = 0;  // readings of the clock so far
};

Counts counts(const Cells& board) {
    Counts c{0, 0};
    for (int i = 0; i < 64; ++i) {
        if (literal::at(board, i) == black) ++c.black;
        if (literal::at(board, i) == white) ++c.white;
    }
    return c;
}

bool hasMove(const Cells& board, int side) {
    for (int i = 0; i < 64; ++i) {
        if (literal::legal(board, i, side)) return true;
    }
    return false;
}

// The position and where the clock stands, as one number for the set of positions seen.
std::uint64_t keyOf(const Position& p) {
    std::uint64_t key = 1469598103934665603ull ^ static_cast<std::uint64_t>(p.reads);
    for (int i = 0; i < 64; ++i)
        key = (key ^ static_cast<std::uint64_t>(literal::at(p.board, i))) * 1099511628211ull;
    return key;
}

class Search {
  public:
    Search(FakeClock& clock, Goal goal, bool wantWin, long budget)
        : clock(clock), goal(goal), wantWin(wantWin), budget(budget) {}

    // The robot's turn: it reads the clock whether or not it finds a move.
    bool robot(Position& p) {
        clock.digitReads = p.reads;
        const literal::Tick tick = literal::computerTick(p.board, white, Dog, clock);
        p.reads = clock.digitReads;
        if (tick.choice.square == noSquare) return false;
        p.board = literal::trial(p.board, tick.choice.square, white);
        p.side = black;
        p.passFlag = 0;
        return true;
    }

    // Plays on until black is to choose (true) or the match is over (false), the way the turn
    // controller hands the turns over: after black passes, the robot gets its tick at once.
    bool advance(Position& p) {
        for (;;) {
            if (hasMove(p.board, p.side)) {
                p.passFlag = 0;
                if (p.side == black) return true;
                robot(p);
                continue;
            }
            if (p.passFlag == 1) return false;
            p.side = opponent(p.side);
            p.passFlag = 1;
            if (p.side == white && !robot(p)) return false;
        }
    }

    // How promising a position is for what is wanted; higher first.
    int promise(const Position& p) const {
        const Counts c = counts(p.board);
        if (!wantWin) return c.white - c.black;
        switch (goal) {
            case Goal::Defeat: return c.black - c.white;
            case Goal::All64: return 2 * c.black - 3 * c.white;
            case Goal::Fifteen: return c.black;
            case Goal::WipeOut: return -c.white;
        }
        return 0;
    }

    bool find(Position p, std::vector<int>& clicks) {
        if (--budget < 0) return false;
        if (!advance(p)) {
            const Counts c = counts(p.board);
            return achieved(goal, c) == wantWin;
        }
        if (!seen.insert(keyOf(p)).second) return false;

        struct Next {
            int square;
            Position after;
            int promise;
        };
        std::vector<Next> next;
        for (int i = 0; i < 64; ++i) {
            if (!literal::legal(p.board, i, black)) continue;
            Position q = p;
            q.board = literal::trial(p.board, i, black);
            q.side = white;
            q.passFlag = 0;
            Position looked = q;
            advance(looked);
            next.push_back({i, q, promise(looked)});
        }
        std::stable_sort(next.begin(), next.end(),
                         [](const Next& a, const Next& b) { return a.promise > b.promise; });
        for (const Next& n : next) {
            clicks.push_back(n.square);
            if (find(n.after, clicks)) return true;
            clicks.pop_back();
        }
        return false;
    }

    // Breadth first, keeping only the `width` most promising positions after each click: for
    // goals a depth-first search meets too late, like a board filled with black.
    bool beam(const Position& start, std::vector<int>& clicks, std::size_t width) {
        struct Line {
            Position p;
            std::vector<int> clicks;
            int promise;
        };
        std::vector<Line> lines{{start, {}, 0}};
        while (!lines.empty()) {
            std::vector<Line> next;
            std::unordered_set<std::uint64_t> here;
            for (Line& line : lines) {
                if (!advance(line.p)) {
                    const Counts c = counts(line.p.board);
                    if (achieved(goal, c) == wantWin) {
                        clicks = line.clicks;
                        return true;
                    }
                    continue;
                }
                for (int i = 0; i < 64; ++i) {
                    if (!literal::legal(line.p.board, i, black)) continue;
                    Line n{line.p, line.clicks, 0};
                    n.p.board = literal::trial(line.p.board, i, black);
                    n.p.side = white;
                    n.p.passFlag = 0;
                    n.clicks.push_back(i);
                    Position looked = n.p;
                    advance(looked);
                    if (!here.insert(keyOf(looked)).second) continue;
                    n.promise = promise(looked);
                    next.push_back(std::move(n));
                }
            }
            std::stable_sort(next.begin(), next.end(),
                             [](const Line& a, const Line& b) { return a.promise > b.promise; });
            if (next.size() > width) next.resize(width);
            lines = std::move(next);
        }
        return false;
    }

    // Where the found clicks leave the clock.
    int readsAfter(Position p, const std::vector<int>& clicks) {
        for (const int square : clicks) {
            advance(p);
            p.board = literal::trial(p.board, square, black);
            p.side = white;
            p.passFlag = 0;
        }
        advance(p);
        return p.reads;
    }

  private:
    FakeClock& clock;
    Goal goal;
    bool wantWin;
    long budget;
    std::unordered_set<std::uint64_t> seen;
};

Position startOf(int mission, int reads) {
    Position p;
    p.board = positionOf(missions[static_cast<std::size_t>(mission - 1)].rows);
    p.reads = reads;
    return p;
}

std::vector<int> play(FakeClock& clock, int mission, bool wantWin, int reads = 0) {
    Search search(clock, missions[static_cast<std::size_t>(mission - 1)].goal, wantWin, 2'000'000);
    std::vector<int> clicks;
    // A board filled with black or wiped clean of white lies too deep for the first search.
    const Goal goal = missions[static_cast<std::size_t>(mission - 1)].goal;
    const bool deep = wantWin && (goal == Goal::All64 || goal == Goal::WipeOut);
    bool found = deep ? false : search.find(startOf(mission, reads), clicks);
    for (const std::size_t width : {3'000, 30'000}) {
        if (!found) found = search.beam(startOf(mission, reads), clicks, width);
    }
    if (!found) {
        std::fprintf(stderr, "mission %d: no %s found\n", mission, wantWin ? "win" : "loss");
        std::exit(1);
    }
    return clicks;
}

std::string list(const std::vector<int>& clicks) {
    std::string out = "{";
    for (std::size_t i = 0; i < clicks.size(); ++i)
        out += (i == 0 ? "" : ", ") + std::to_string(clicks[i]);
    return out + "}";
}

}  // namespace
}  // namespace rumona::test

int main() {
    using namespace rumona::test;
    std::printf(
        "// Click sequences for the missions, found by tests/mission/missionsearch.cpp from the\n"
        "// rules alone; regenerate with: missionsearch > tests/mission/missionplays.h and\n"
        "// clang-format -i tests/mission/missionplays.h\n"
        "#pragma once\n\n#include <array>\n#include <vector>\n\n"
        "namespace rumona::test {\n\n"
        "// One mission from its own board, the robot reading `digit` at every look at the clock.\n"
        "struct MissionPlay {\n    int mission;\n    int digit;\n"
        "    std::vector<int> won;\n    std::vector<int> lost;\n};\n\n"
        "inline const std::array<MissionPlay, 7> missionPlays{{\n");
    for (int mission = 1; mission <= rumona::missionCount; ++mission) {
        FakeClock clock;
        clock.digit = fixedDigit(mission);
        const auto won = play(clock, mission, true);
        const auto lost = play(clock, mission, false);
        std::printf("    {%d, %d, %s, %s},\n", mission, clock.digit, list(won).c_str(),
                    list(lost).c_str());
        std::fprintf(stderr, "mission %d: won in %zu clicks, lost in %zu\n", mission, won.size(),
                     lost.size());
    }
    std::printf("}};\n\n");

    // The whole run: one clock for all seven missions, running on as the robot reads it.
    FakeClock clock;
    clock.script = runningDigits();
    std::printf(
        "// The seven wins of one run on runningDigits(), the clock going on from each mission to "
        "the next.\ninline const std::array<std::vector<int>, 7> wholeRun{{\n");
    int reads = 0;
    for (int mission = 1; mission <= rumona::missionCount; ++mission) {
        const auto won = play(clock, mission, true, reads);
        Search replay(clock, rumona::Goal::Defeat, true, 0);
        reads = replay.readsAfter(startOf(mission, reads), won);
        std::printf("    %s,\n", list(won).c_str());
        std::fprintf(stderr, "whole run, mission %d: won in %zu clicks, clock read %d times\n",
                     mission, won.size(), reads);
    }
    std::printf("}};\n\n}  // namespace rumona::test\n");
}
