// Writes whole runs of the game as text, one file a run, one line per operation the game asks
// of its view (see recorder.h): both matches between the computers at every seconds digit, and
// a run through all the missions. Not a test: a change meant to keep what the window shows is
// checked by recording before it and after it and comparing the two folders,
//   scripts/record /tmp/before; (the change); scripts/record /tmp/after; diff -r /tmp/before
//   /tmp/after
// and a change of the game's own steps, by leaving out their lines ("schedule", "cancel") and
// the steps' phases, which say how the game runs and not what it shows.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "record/recorder.h"
#include "support/scratchfolder.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(argv[1], error);
    std::filesystem::create_directories(folder, error);
    // The runs play in a scratch folder, where any board file they saved would go; the records
    // go to the folder asked for, named before the scratch folder is entered.
    const rumona::test::ScratchFolder scratch("rumona-record");
    if (!scratch.entered()) {
        std::fprintf(stderr, "no scratch folder to work in\n");
        return 1;
    }
    for (int i = 0; i < rumona::record::runCount; ++i) {
        const rumona::record::Recorded run = rumona::record::record(i);
        std::ofstream out(folder / run.file, std::ios::binary | std::ios::trunc);
        for (const std::string& line : run.lines)
            out << line << '\n';
        if (!out) {
            std::fprintf(stderr, "could not write %s\n", (folder / run.file).c_str());
            return 1;
        }
    }
    std::printf("%d runs written to %s\n", rumona::record::runCount, folder.c_str());
    return 0;
}
