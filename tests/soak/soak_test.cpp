// A short soak as part of every test run; scripts/soak runs it for as long as asked.
#include <gtest/gtest.h>

#include "soak/soak.h"

namespace rumona::soak {
namespace {

TEST(Soak, RandomEventsBreakNoRule) {
    Stats total;
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        Soak soak(seed);
        ASSERT_TRUE(soak.run(60'000)) << soak.failure;
        total += soak.stats;
    }
    // The run reached every kind of situation it is meant to check.
    EXPECT_GT(total.moves, 1000u) << total.summary();
    EXPECT_GT(total.results, 20u) << total.summary();
    EXPECT_GT(total.passes, 5u) << total.summary();
    EXPECT_GT(total.stops, 5u) << total.summary();
    EXPECT_GT(total.spectator, 5u) << total.summary();
    EXPECT_GT(total.missions, 5u) << total.summary();
    EXPECT_GT(total.saves, 20u) << total.summary();
    EXPECT_GT(total.loads, 20u) << total.summary();
    EXPECT_GT(total.edits, 100u) << total.summary();
    EXPECT_GT(total.missionsWon, 0u) << total.summary();
    std::printf("%s\n", total.summary().c_str());
}

}  // namespace
}  // namespace rumona::soak
