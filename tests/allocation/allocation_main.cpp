// The core allocates nothing during play: from the first tick of a match to its result, not a
// single block comes from the heap. Counting replaces the allocator's entry points, so this
// test has its own binary.
//
// With --english it runs under an English locale with the build's catalogues bound and warmed,
// as the program starts: glibc's gettext allocates a cache entry on the first lookup of each
// text, through malloc, which operator new never sees; so malloc itself is counted.
#include <gtest/gtest.h>

#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "play/texts.h"
#include "support/game.h"
#include "text/coretexts.h"
#include "text/translate.h"

namespace {
std::atomic<long> allocations{0};
}

// The sanitizers bring an allocator of their own, which must stay in place; there only
// operator new is counted.
#if defined(__SANITIZE_ADDRESS__)
#define RUMONA_COUNT_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RUMONA_COUNT_MALLOC 0
#endif
#endif
#ifndef RUMONA_COUNT_MALLOC
#define RUMONA_COUNT_MALLOC 1
#endif

#if RUMONA_COUNT_MALLOC
// glibc's own allocator under its exported names; the C library's internal calls come through
// these replacements too, which is how gettext's cache is seen.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    ++allocations;
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
    ++allocations;
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    ++allocations;
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    ++allocations;
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    ++allocations;
    void* p = __libc_memalign(alignment, size);
    if (p == nullptr) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) noexcept {
    __libc_free(p);
}
}

void* operator new(std::size_t size) {
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
#else
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
#endif
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace rumona::test {
namespace {

bool english = false;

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
        if (english) {
            EXPECT_NE(game.message2(), edithint) << "the match ran in Japanese";
        }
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

// What the counting above rests on: the first lookup of a text in a catalogue allocates, where
// the counter sees it, and the next one does not. The text is one the core never shows, so the
// warming has not looked it up: the menu title 試合.
TEST(Allocation, SeesTheCataloguesCache) {
    if (!english) GTEST_SKIP() << "only with a catalogue (--english)";
    if (!RUMONA_COUNT_MALLOC) GTEST_SKIP() << "malloc is the sanitizer's here";
    const long before = allocations.load();
    const std::string_view first = translate("試合");
    const long firstlookup = allocations.load() - before;
    const std::string_view again = translate("試合");
    const long secondlookup = allocations.load() - before - firstlookup;
    EXPECT_NE(first, "試合") << "the catalogue lacks the text";
    EXPECT_EQ(again.data(), first.data());
    EXPECT_GT(firstlookup, 0);
    EXPECT_EQ(secondlookup, 0);
}

}  // namespace
}  // namespace rumona::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        rumona::test::english = rumona::test::english || std::strcmp(argv[i], "--english") == 0;
    if (rumona::test::english) {
        // As the program starts under an English locale: setlocale, the catalogues, the warming.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANGUAGE", "en", 1);
        setenv("LANG", "en_US.UTF-8", 1);
        if (std::setlocale(LC_ALL, "") == nullptr) {
            std::fprintf(stderr,
                         "en_US.UTF-8 is not generated on this machine: scripts/setup test\n");
            return 1;
        }
        if (!rumona::bindcatalogues(RUMONA_LOCALE_DIR)) return 1;
        rumona::warmtexts();
        if (!rumona::catalogued(rumona::welcome)) {
            std::fprintf(stderr, "no English catalogue in %s\n", RUMONA_LOCALE_DIR);
            return 1;
        }
    }
    return RUN_ALL_TESTS();
}
