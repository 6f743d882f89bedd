// The computer players' choice on every position of the spectator matches (both pairings, all
// ten clock digits), timed position by position: once alone, in the order the matches met them,
// the first calls of the program among them, then as the mean of a run of repetitions once the
// code is warm. Plain C++ and the standard clock, so that the same program runs natively and in
// WebAssembly (under node and in the browser, where scripts/bench --web reads its output).
// Prints one JSON object a line: each player's times in microseconds, a pair [alone, mean] a
// position, then the count of positions and the smallest step the clock shows.
#include <chrono>
#include <cstdio>
#include <vector>

#include "positions.h"

namespace rumona::bench {
namespace {

using Watch = std::chrono::steady_clock;

struct Sample {
    Position position;
    int digit = 0;
};

std::vector<Sample> samples() {
    std::vector<Sample> all;
    for (const Command item : {Command::DogVsOwner, Command::OwnerVsDog}) {
        for (int digit = 0; digit <= 9; ++digit) {
            for (const Position& p : spectatorPositions(item, digit))
                all.push_back({p, digit});
        }
    }
    return all;
}

double microseconds(Watch::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// The smallest step the clock shows: in a browser that is not cross-origin isolated its
// timer is coarse, and single calls shorter than a step read as 0.
double resolution() {
    double smallest = 1e9;
    for (int i = 0; i < 20; ++i) {
        const Watch::time_point start = Watch::now();
        Watch::time_point next = Watch::now();
        while (next == start)
            next = Watch::now();
        const double step = microseconds(next - start);
        if (step < smallest) smallest = step;
    }
    return smallest;
}

volatile int sink = 0;  // the choices' squares go somewhere, so that none is left out

template <Choice (*Choose)(const Cells&, int, Clock&)>
void timeChoices(const char* player, const std::vector<Sample>& all, int repetitions) {
    test::FakeClock clock;
    std::vector<double> alone;
    alone.reserve(all.size());
    // In WebAssembly the clock is a call into JavaScript, and one of its first thousand or so
    // readings takes up to half a millisecond, the engine's work on that call and not the
    // choice's: the clock is read that often first, so that it falls outside the times.
    for (int i = 0; i < 20000; ++i)
        sink = sink + static_cast<int>(Watch::now().time_since_epoch().count() & 1);
    for (const Sample& s : all) {
        clock.digit = s.digit;
        const Watch::time_point start = Watch::now();
        sink = sink + Choose(s.position.board, s.position.side, clock).square;
        alone.push_back(microseconds(Watch::now() - start));
    }
    std::printf("{\"player\":\"%s\",\"repetitions\":%d,\"times\":[", player, repetitions);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Sample& s = all[i];
        clock.digit = s.digit;
        const Watch::time_point start = Watch::now();
        for (int r = 0; r < repetitions; ++r)
            sink = sink + Choose(s.position.board, s.position.side, clock).square;
        const double mean = microseconds(Watch::now() - start) / repetitions;
        std::printf("%s[%.4f,%.4f]", i == 0 ? "" : ",", alone[i], mean);
    }
    std::printf("]}\n");
}

}  // namespace
}  // namespace rumona::bench

int main() {
    using namespace rumona::bench;
    const std::vector<Sample> all = samples();
    // Enough repetitions that a run lasts far longer than a coarse timer's step.
    constexpr int repetitions = 400;
    timeChoices<rumona::dogChoice>("dog", all, repetitions);
    timeChoices<rumona::ownerChoice>("owner", all, repetitions);
    std::printf("{\"positions\":%zu,\"resolution\":%.4f}\n", all.size(), resolution());
    return 0;
}
