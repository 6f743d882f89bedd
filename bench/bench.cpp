// How long the work of one event takes: the capture test over a whole board, the legal moves, the
// choice of each computer player on positions from real games, and a whole spectator match in
// virtual time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "ai/squares.h"
#include "positions.h"

namespace rumona::bench {
namespace {

// A conditional increment over the nested rows of the board.
int empties(const Cells& board) {
    int count = 0;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            if (board(r, c) == empty) ++count;
        }
    }
    return count;
}

void describe(benchmark::State& state, const Position& p) {
    state.counters["moves"] = p.moves;
    state.counters["empty"] = empties(p.board);
}

void tryMoveAll(benchmark::State& state, const Position& p) {
    FlipCount flips;
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < 64; ++i) {
            const Square s = squarePos(i);
            sum += tryMove(p.board, flips, s.column, s.row, p.side);
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(flips);
    }
    describe(state, p);
}

// The empty squares where the side to move captures, the first work of every computer tick.
void legalMovesOf(benchmark::State& state, const Position& p) {
    for (auto _ : state) {
        Squares legal = legalMoves(p.board, p.side);
        benchmark::DoNotOptimize(legal);
    }
    describe(state, p);
}

// The choice of one computer move by `choose` for the side to move, the work of the computer's
// tick; it reads the position only, so it can run again and again on the same one.
template <Choice (*Choose)(const Cells&, int, Clock&)>
void computerChoice(benchmark::State& state, const Position& p) {
    test::FakeClock clock;
    clock.digit = 7;
    for (auto _ : state) {
        Choice choice = Choose(p.board, p.side, clock);
        benchmark::DoNotOptimize(choice);
    }
    describe(state, p);
}

void spectatorMatch(benchmark::State& state, Command item) {
    std::int64_t ticks = 0;
    for (auto _ : state) {
        test::FakeView view;
        test::FakeClock clock;
        clock.digit = 7;
        Stage stage(view, clock);
        view.stage = &stage;
        stage.startup();
        stage.command(item);
        view.runUntilIdle();
        ticks = view.ticks;
        auto board = stage.snapshot().board;
        benchmark::DoNotOptimize(board);
    }
    state.counters["ticks"] = static_cast<double>(ticks);
}

// The first position of the clock-digit-7 match of the dog on black with at most `left` empty
// squares.
Position withEmpties(const std::vector<Position>& match, int left) {
    for (const Position& p : match) {
        if (empties(p.board) <= left) return p;
    }
    return match.back();
}

void registerAll() {
    const std::vector<Position> match = spectatorPositions(Command::DogVsOwner, 7);
    const std::vector<Position> all = allSpectatorPositions();
    // Busiest: the most rating work a tick can meet, every legal move rated against every empty
    // square, on a position with no corner to take (a corner is taken unrated).
    const auto work = [](const Position& p) {
        for (const CornerZone& zone : cornerZones) {
            const Square s = squarePos(zone.corner);
            if (isLegal(p.board, s.column, s.row, p.side)) return 0;
        }
        return p.moves * empties(p.board);
    };
    const Position busiest =
        *std::max_element(all.begin(), all.end(),
                          [&](const Position& a, const Position& b) { return work(a) < work(b); });
    const std::array<std::pair<std::string, Position>, 4> named{{
        {"opening", withEmpties(match, 56)},
        {"midgame", withEmpties(match, 30)},
        {"endgame", withEmpties(match, 10)},
        {"busiest", busiest},
    }};

    benchmark::RegisterBenchmark("trymove64/midgame", tryMoveAll, named[1].second);
    benchmark::RegisterBenchmark("legalmoves/midgame", legalMovesOf, named[1].second);
    for (const auto& [name, p] : named) {
        benchmark::RegisterBenchmark(("ownerchoice/" + name).c_str(), computerChoice<ownerChoice>,
                                     p);
    }
    for (const auto& [name, p] : named) {
        benchmark::RegisterBenchmark(("dogchoice/" + name).c_str(), computerChoice<dogChoice>, p);
    }
    benchmark::RegisterBenchmark("spectatormatch/dogvsowner", spectatorMatch, Command::DogVsOwner);
    benchmark::RegisterBenchmark("spectatormatch/ownervsdog", spectatorMatch, Command::OwnerVsDog);
}

}  // namespace
}  // namespace rumona::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    rumona::bench::registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
