// How long the work of one event takes: the capture test over a whole board, one computer tick
// of each player on positions from real games, and a whole spectator match in virtual time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "positions.h"

namespace rumona::bench {
namespace {

// Written as a conditional increment: GCC 12.2 at -O3 vectorises `count += cell == 0` over these
// nested rows of int16_t into a sum of comparison masks and returns minus the count.
int empties(const Cells& board) {
    int count = 0;
    for (int16_t r = 1; r <= 8; ++r) {
        for (int16_t c = 1; c <= 8; ++c) {
            if (board(r, c) == empty) ++count;
        }
    }
    return count;
}

void describe(benchmark::State& state, const Position& p) {
    state.counters["moves"] = p.moves;
    state.counters["empty"] = empties(p.board);
}

void trymoveall(benchmark::State& state, const Position& p) {
    FlipCount flips;
    for (auto _ : state) {
        int sum = 0;
        for (int16_t i = 0; i < 64; ++i) {
            const Square s = squarepos(i);
            sum += trymove(p.board, flips, s.column, s.row, p.side);
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(flips);
    }
    describe(state, p);
}

// One tick of cpucontrol with `player` on the side to move. The tick leaves the board as it
// found it (the animation plays the move), so it can run again and again on the same position.
void computertick(benchmark::State& state, const Position& p, int16_t player) {
    test::FakeView view;
    test::FakeClock clock;
    clock.digit = 7;
    Stage stage(view, clock);
    stage.startup();
    stage.board = p.board;
    stage.turnside = p.side;
    stage.blackplayer = player;
    stage.whiteplayer = player;
    for (auto _ : state) {
        stage.computermove();
        benchmark::DoNotOptimize(stage.movecol);
        benchmark::DoNotOptimize(stage.moverow);
    }
    describe(state, p);
}

void spectatormatch(benchmark::State& state, Command item) {
    std::int64_t ticks = 0;
    for (auto _ : state) {
        test::FakeView view;
        test::FakeClock clock;
        clock.digit = 7;
        Stage stage(view, clock);
        view.stage = &stage;
        stage.startup();
        stage.command(item);
        view.rununtilidle();
        ticks = view.ticks;
        benchmark::DoNotOptimize(stage.board);
    }
    state.counters["ticks"] = static_cast<double>(ticks);
}

// The first position of the clock-digit-7 match of `sp` with at most `left` empty squares.
Position withempties(const std::vector<Position>& match, int left) {
    for (const Position& p : match) {
        if (empties(p.board) <= left) return p;
    }
    return match.back();
}

void registerall() {
    const std::vector<Position> match = spectatorpositions(Command::dogvsowner, 7);
    const std::vector<Position> all = allspectatorpositions();
    // Busiest: the most rating work a tick can meet, every legal move rated against every empty
    // square, on a position with no corner to take (a corner is taken unrated).
    const auto work = [](const Position& p) {
        for (const int16_t corner : {0, 7, 56, 63}) {
            const Square s = squarepos(corner);
            if (islegal(p.board, s.column, s.row, p.side)) return 0;
        }
        return p.moves * empties(p.board);
    };
    const Position busiest =
        *std::max_element(all.begin(), all.end(),
                          [&](const Position& a, const Position& b) { return work(a) < work(b); });
    const std::array<std::pair<std::string, Position>, 4> named{{
        {"opening", withempties(match, 56)},
        {"midgame", withempties(match, 30)},
        {"endgame", withempties(match, 10)},
        {"busiest", busiest},
    }};

    benchmark::RegisterBenchmark("trymove64/midgame", trymoveall, named[1].second);
    for (const auto& [name, p] : named) {
        benchmark::RegisterBenchmark(("ownertick/" + name).c_str(), computertick, p, owner);
    }
    for (const auto& [name, p] : named) {
        benchmark::RegisterBenchmark(("dogtick/" + name).c_str(), computertick, p, dog);
    }
    benchmark::RegisterBenchmark("spectatormatch/sp", spectatormatch, Command::dogvsowner);
    benchmark::RegisterBenchmark("spectatormatch/sp2", spectatormatch, Command::ownervsdog);
}

}  // namespace
}  // namespace rumona::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    rumona::bench::registerall();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
