// The core allocates nothing during play: from the first tick of a match to its result, not a
// single operator new is called. Counting replaces operator new, so this test has its own binary.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "support/game.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace rumona::test {
namespace {

TEST(Allocation, NoneDuringASpectatorMatch) {
    for (const Command item : {Command::dogvsowner, Command::ownervsdog}) {
        Game game;
        game.checking = false;  // the checks report through gtest, which may allocate
        game.clock.digit = 7;
        game.command(item);
        const long before = allocations.load();
        ASSERT_TRUE(game.view.rununtilidle());
        const long during = allocations.load() - before;
        EXPECT_EQ(during, 0);
        EXPECT_EQ(game.turnside(), 0);
        EXPECT_GT(game.view.ticks, 60);
    }
}

TEST(Allocation, NoneDuringAMissionMove) {
    Game game;
    game.checking = false;
    game.command(Command::missions);
    game.settle();
    const long before = allocations.load();
    game.click('d', 3);
    game.settle();
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(game.turnside(), black);
}

}  // namespace
}  // namespace rumona::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
