// The core tests' main. Without arguments of its own they run in the C locale, as a program
// does before setlocale. With --user-locale they first take the locale from the environment,
// as the program does at its start, so that they can be run under a Japanese locale and show
// the same results. Either way they work in a scratch folder, where the board files they save
// go.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>

#include "game/coretexts.h"
#include "support/scratchfolder.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--user-locale") != 0) {
            std::fprintf(stderr, "unknown argument %s\n", argv[i]);
            return 2;
        }
        const char* locale = std::setlocale(LC_ALL, "");
        if (locale == nullptr) {
            std::fprintf(stderr, "the environment's locale is not generated: scripts/setup test\n");
            return 1;
        }
        std::printf("locale: %s\n", std::setlocale(LC_MESSAGES, nullptr));
    }
    // As the program does before play, whatever the locale: the game's texts are answered from
    // then on without asking gettext.
    rumona::warmTexts();
    const rumona::test::ScratchFolder folder("rumona-coretests");
    if (!folder.entered()) {
        std::fprintf(stderr, "no scratch folder to work in\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
