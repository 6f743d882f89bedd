// The core allocates nothing during play: from the first tick of a match to its result, not a
// single block comes from the heap. Counting replaces the allocator's entry points, so this
// test has its own binary.
//
// Without arguments it runs in the C locale, as the core tests do, with nothing bound or warmed:
// the texts' first use must take every lookup out of play by itself. With --english or
// --japanese it runs under that locale with the build's catalogues bound and warmed, as the
// program starts. The C library's gettext allocates through malloc, which operator new never
// sees, so malloc itself is counted.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "allocation/count.h"
#include "game/coretexts.h"
#include "game/texts.h"
#include "support/scratchfolder.h"
#include "support/startedgame.h"
#include "text/translate.h"

namespace {
std::atomic<long> allocations{0};
}

long rumona::test::allocationCount() {
    return allocations.load();
}

// The sanitizers bring an allocator of their own, which must stay in place; there only
// operator new is counted. So it is in WebAssembly, whose C library has no glibc names for its
// allocator, and whose texts come from the text layer's own catalogue reader, not from gettext.
#if defined(__EMSCRIPTEN__)
#define RUMONA_COUNT_MALLOC 0
#elif defined(__SANITIZE_ADDRESS__)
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
// these replacements too, which is how gettext's allocations are seen.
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
#endif

// Every form of operator new and delete is replaced, not only the plain ones the core's code
// calls: a form left to the C++ library allocates unseen, and under AddressSanitizer its block,
// handed to one of these deletes, is a mismatch that ends the run (GoogleTest takes its
// nothrow form). All of them take their blocks from malloc and give them back to free, so that
// any new pairs with any delete.
namespace {

void* heapBlock(std::size_t size, std::size_t alignment) noexcept {
#if !RUMONA_COUNT_MALLOC
    ++allocations;
#endif
    if (size == 0) size = 1;
    if (alignment <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) return std::malloc(size);
    void* p = nullptr;
    return posix_memalign(&p, alignment, size) == 0 ? p : nullptr;
}

void* heapBlockOrThrow(std::size_t size, std::size_t alignment) {
    if (void* p = heapBlock(size, alignment)) return p;
    throw std::bad_alloc();
}

std::size_t bytes(std::align_val_t alignment) {
    return static_cast<std::size_t>(alignment);
}

}  // namespace

void* operator new(std::size_t size) {
    return heapBlockOrThrow(size, 0);
}
void* operator new[](std::size_t size) {
    return heapBlockOrThrow(size, 0);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return heapBlock(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return heapBlock(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return heapBlockOrThrow(size, bytes(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return heapBlockOrThrow(size, bytes(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return heapBlock(size, bytes(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return heapBlock(size, bytes(alignment));
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace rumona::test {
namespace {

// The locales the program is started under here, besides C: the one with a catalogue and the
// one whose language the texts are written in.
struct Locale {
    const char* option;
    const char* lang;
    const char* language;  // LANGUAGE, or null to leave it unset
    bool catalogue;
};
constexpr Locale locales[] = {
    {"--english", "en_US.UTF-8", "en", true},
    {"--japanese", "ja_JP.UTF-8", nullptr, false},
};
const Locale* locale = nullptr;  // null: the C locale, as the process starts

bool english() {
    return locale != nullptr && locale->catalogue;
}

// At either pace: every move said, or every tenth with the history kept of each.
TEST(Allocation, NoneDuringASpectatorMatch) {
    for (const bool everyMove : {true, false})
        for (const Command item : {Command::DogVsOwner, Command::OwnerVsDog}) {
            Game game;
            game.checking = false;  // the checks report through gtest, which may allocate
            game.clock.digit = 7;
            if (everyMove) game.stage.toggleEveryMove();
            game.command(item);
            const long before = allocations.load();
            const std::int64_t announced = game.view.announcements;
            ASSERT_TRUE(game.view.runUntilIdle());
            const long during = allocations.load() - before;
            EXPECT_EQ(during, 0);
            EXPECT_EQ(game.state().phase, Phase::Editing);
            EXPECT_GT(game.view.ticks, 60);
            // The moves were announced on the way, and the last announcement ends with the hint.
            EXPECT_GT(game.view.announcements - announced, everyMove ? 20 : 3);
            EXPECT_TRUE(game.view.lastAnnouncement().ends_with(game.message2()));
            if (english()) {
                EXPECT_NE(game.message2(), editHint) << "the match ran in Japanese";
            } else {
                EXPECT_EQ(game.message2(), editHint) << "the match ran in another language";
            }
        }
}

TEST(Allocation, NoneDuringAMissionMove) {
    Game game;
    game.checking = false;
    game.command(Command::Missions);
    game.settle();
    const long before = allocations.load();
    game.click('d', 3);
    game.settle();
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(game.turnSide(), black);
}

// A press on a square that cannot be played is answered with a list of squares, put together
// during play like every announcement.
TEST(Allocation, NoneForARefusedSquare) {
    Game game;
    game.checking = false;
    game.command(Command::Humans);
    game.settle();
    const std::int64_t announced = game.view.announcements;
    const long before = allocations.load();
    game.click('a', 1);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(game.view.announcements - announced, 1);
    EXPECT_TRUE(
        game.view.lastAnnouncement().ends_with(english() ? "c4, d3, e6, f5." : "c4, d3, e6, f5。"))
        << game.view.lastAnnouncement();
}

// The keys for the ear put their answers together during play too, in the middle of a move and
// on a board a file filled with digits of no side, the last move and the moves among them.
TEST(Allocation, NoneForTheKeys) {
    Game game;
    game.checking = false;
    game.set({"98989898", "89898989", "", "00021000", "00012000"});
    game.command(Command::Humans);
    game.settle();
    game.play('d', 3);
    game.click('c', 3);
    game.view.runFor(delay::handOff);
    ASSERT_TRUE(game.view.flipDue());
    const std::int64_t announced = game.view.announcements;
    const long before = allocations.load();
    game.stage.askStatus();
    game.stage.askLegalSquares();
    game.stage.askBoard();
    game.stage.askColumn(1);
    game.stage.askLastMove();
    game.stage.askHistory();
    game.stage.toggleEveryMove();
    game.stage.toggleEveryMove();
    game.stage.sayEdge();
    game.stage.askRow(1);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(game.view.announcements - announced, 10);
    EXPECT_TRUE(game.view.lastAnnouncement().ends_with(english() ? "h1 unknown disc 8."
                                                                 : "h1 不明なコマ 8。"))
        << game.view.lastAnnouncement();
}

// The core's texts are known by their bytes, not by where they lie, so a copy of one is answered
// without gettext too, which allocates on lookups that find nothing (glibc 2.41 even under C).
TEST(Allocation, NoneForACopyOfACoreText) {
    std::vector<std::pair<std::string, std::string>> copies;
    for (const ContextText& text : coreTexts())
        copies.emplace_back(text.context, text.text);
    translate(coreTexts().front());  // answers the kept texts afresh if the locale has changed
    const long before = allocations.load();
    for (const auto& [context, text] : copies)
        translate(context, text);
    EXPECT_EQ(allocations.load() - before, 0);
}

// What the counting above rests on: the first lookup of a text in a catalogue allocates, where
// the counter sees it, and the next one does not. The text is one the core never shows, so the
// warming has not looked it up: the menu title 試合.
TEST(Allocation, SeesTheCataloguesCache) {
    if (!english()) GTEST_SKIP() << "only with a catalogue (--english)";
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "no gettext in WebAssembly: the text layer reads the whole catalogue when "
                    "it first needs it, and no lookup allocates";
#endif
    if (!RUMONA_COUNT_MALLOC) GTEST_SKIP() << "malloc is the sanitizer's here";
    const long before = allocations.load();
    const std::string_view first = translate("試合");
    const long firstLookup = allocations.load() - before;
    const std::string_view again = translate("試合");
    const long secondLookup = allocations.load() - before - firstLookup;
    EXPECT_NE(first, "試合") << "the catalogue lacks the text";
    EXPECT_EQ(again.data(), first.data());
    EXPECT_GT(firstLookup, 0);
    EXPECT_EQ(secondLookup, 0);
}

// The counter sees each form of new once, and no delete; a block goes back through the delete
// that matches its new, or through the plain one as GoogleTest's nothrow blocks do. Under
// AddressSanitizer a pair that did not match would end the run here.
void* volatile passed;  // keeps the compiler from pairing a new with its delete and dropping both

TEST(Allocation, CountsEveryFormOfNew) {
    constexpr std::size_t size = 24;
    constexpr std::size_t plain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    constexpr std::align_val_t wide{64};
    static_assert(static_cast<std::size_t>(wide) > __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    struct Form {
        const char* name;
        void* (*allocate)();
        void (*release)(void*);
        std::size_t alignment;
    };
    const Form forms[] = {
        {"new, delete", [] { return ::operator new(size); }, [](void* p) { ::operator delete(p); },
         plain},
        {"new, sized delete", [] { return ::operator new(size); },
         [](void* p) { ::operator delete(p, size); }, plain},
        {"new[], delete[]", [] { return ::operator new[](size); },
         [](void* p) { ::operator delete[](p); }, plain},
        {"new[], sized delete[]", [] { return ::operator new[](size); },
         [](void* p) { ::operator delete[](p, size); }, plain},
        {"nothrow new, delete", [] { return ::operator new(size, std::nothrow); },
         [](void* p) { ::operator delete(p); }, plain},
        {"nothrow new, nothrow delete", [] { return ::operator new(size, std::nothrow); },
         [](void* p) { ::operator delete(p, std::nothrow); }, plain},
        {"nothrow new[], nothrow delete[]", [] { return ::operator new[](size, std::nothrow); },
         [](void* p) { ::operator delete[](p, std::nothrow); }, plain},
        {"aligned new, aligned delete", [] { return ::operator new(size, wide); },
         [](void* p) { ::operator delete(p, wide); }, 64},
        {"aligned new, sized aligned delete", [] { return ::operator new(size, wide); },
         [](void* p) { ::operator delete(p, size, wide); }, 64},
        {"aligned new[], aligned delete[]", [] { return ::operator new[](size, wide); },
         [](void* p) { ::operator delete[](p, wide); }, 64},
        {"aligned new[], sized aligned delete[]", [] { return ::operator new[](size, wide); },
         [](void* p) { ::operator delete[](p, size, wide); }, 64},
        {"aligned nothrow new, aligned nothrow delete",
         [] { return ::operator new(size, wide, std::nothrow); },
         [](void* p) { ::operator delete(p, wide, std::nothrow); }, 64},
        {"aligned nothrow new[], aligned nothrow delete[]",
         [] { return ::operator new[](size, wide, std::nothrow); },
         [](void* p) { ::operator delete[](p, wide, std::nothrow); }, 64},
    };
    for (const Form& form : forms) {
        const long before = allocations.load();
        passed = form.allocate();
        const long counted = allocations.load() - before;
        void* const block = passed;
        ASSERT_NE(block, nullptr) << form.name;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % form.alignment, 0u) << form.name;
        form.release(passed);
        EXPECT_EQ(counted, 1) << form.name;
        EXPECT_EQ(allocations.load() - before, counted) << form.name << ": the delete counted";
    }
}

}  // namespace
}  // namespace rumona::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    using rumona::test::locale;
    for (int i = 1; i < argc; ++i) {
        for (const rumona::test::Locale& candidate : rumona::test::locales) {
            if (std::strcmp(argv[i], candidate.option) == 0) locale = &candidate;
        }
    }
    if (locale != nullptr) {
        // As the program starts: setlocale, the catalogues, the warming.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        unsetenv("LANGUAGE");
        if (locale->language != nullptr) setenv("LANGUAGE", locale->language, 1);
        setenv("LANG", locale->lang, 1);
        if (std::setlocale(LC_ALL, "") == nullptr) {
            std::fprintf(stderr, "%s is not generated on this machine: scripts/setup test\n",
                         locale->lang);
            return 1;
        }
        if (!rumona::bindCatalogues(RUMONA_LOCALE_DIR)) return 1;
        rumona::warmTexts();
        if (rumona::catalogued(rumona::welcome) != locale->catalogue) {
            std::fprintf(stderr, "%s under %s in %s\n",
                         locale->catalogue ? "no catalogue" : "a catalogue answers", locale->lang,
                         RUMONA_LOCALE_DIR);
            return 1;
        }
    } else {
        // As the program does under any locale, C among them: from then on the game's texts
        // are answered without gettext, which allocates on lookups (glibc 2.41 even under C).
        rumona::warmTexts();
    }
    const rumona::test::ScratchFolder folder("rumona-allocationtests");
    if (!folder.entered()) {
        std::fprintf(stderr, "no scratch folder to work in\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
