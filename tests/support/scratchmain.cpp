// The main of the test binaries that need no main of their own: gtest's, in a scratch folder.
#include <gtest/gtest.h>

#include <cstdio>

#include "support/scratchfolder.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const rumona::test::ScratchFolder folder("rumona-tests");
    if (!folder.entered()) {
        std::fprintf(stderr, "no scratch folder to work in\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
