// The soak for as long as asked: seed after seed, each a fresh game, until the events or the
// seconds are used up or a rule breaks.
//   soak [--seed N] [--events N] [--seconds S] [--per-seed N]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "soak/soak.h"

int main(int argc, char** argv) {
    std::uint32_t seed = 1;
    std::uint64_t events = 1'000'000;
    double seconds = 0;
    std::uint64_t perSeed = 200'000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--seed") {
            seed = static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10));
        } else if (option == "--events") {
            events = std::strtoull(value, nullptr, 10);
        } else if (option == "--seconds") {
            seconds = std::strtod(value, nullptr);
        } else if (option == "--per-seed") {
            perSeed = std::strtoull(value, nullptr, 10);
        } else {
            std::fprintf(stderr,
                         "usage: soak [--seed N] [--events N] [--seconds S] [--per-seed N]\n");
            return 2;
        }
    }
    if (argc % 2 == 0) {
        std::fprintf(stderr, "usage: soak [--seed N] [--events N] [--seconds S] [--per-seed N]\n");
        return 2;
    }
    if (perSeed == 0) perSeed = 1;

    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    rumona::soak::Stats total;
    std::uint64_t done = 0;
    for (;; ++seed) {
        const bool byTime = seconds > 0;
        if (byTime ? elapsed() >= seconds : done >= events) break;
        rumona::soak::Soak soak(seed);
        // With a time budget, a seed runs in slices so the budget is kept.
        std::uint64_t ran = 0;
        bool ok = true;
        while (ok && ran < perSeed && (byTime ? elapsed() < seconds : done + ran < events)) {
            const std::uint64_t slice =
                std::min<std::uint64_t>(byTime ? 10'000 : events - done - ran, perSeed - ran);
            ok = soak.run(slice);
            ran = soak.stats.events;
        }
        total += soak.stats;
        done += soak.stats.events;
        if (!ok) {
            std::printf("FAILED after %.1f s\n%s\n", elapsed(), soak.failure.c_str());
            return 1;
        }
        std::printf("seed %u: %llu events\n", seed,
                    static_cast<unsigned long long>(soak.stats.events));
        std::fflush(stdout);
    }
    std::printf("no rule broken in %.1f s\n%s\n", elapsed(), total.summary().c_str());
    return 0;
}
