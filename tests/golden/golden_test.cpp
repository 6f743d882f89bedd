// Whole runs of the game against their recordings: both matches between the computers at every
// seconds digit, and a run through all the missions. Each file holds one line per operation the
// game asked of its view, in order, with the ticks and events that caused them.
//
// When behaviour changes on purpose, rewrite the recordings and review the diff:
//   RUMONA_GOLDEN_WRITE=1 ./goldentests
// (every case then writes its file and reports itself skipped).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "golden/recorder.h"

namespace rumona::golden {
namespace {

std::string pathof(const std::string& file) {
    return std::string(RUMONA_GOLDEN_DIR) + "/" + file;
}

bool writing() {
    const char* value = std::getenv("RUMONA_GOLDEN_WRITE");
    return value != nullptr && std::string(value) == "1";
}

std::vector<std::string> readlines(const std::string& path, bool& found) {
    std::ifstream in(path, std::ios::binary);
    found = static_cast<bool>(in);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class Recording : public testing::TestWithParam<int> {};

TEST_P(Recording, MatchesTheRecordedRun) {
    const Recorded run = record(GetParam());
    const std::string path = pathof(run.file);
    if (writing()) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (const std::string& line : run.lines)
            out << line << '\n';
        ASSERT_TRUE(out.good()) << "could not write " << path;
        GTEST_SKIP() << "rewrote " << path << " (" << run.lines.size() << " lines)";
    }

    bool found = false;
    const std::vector<std::string> expected = readlines(path, found);
    ASSERT_TRUE(found) << "no recording " << path << "; RUMONA_GOLDEN_WRITE=1 writes it";

    const std::size_t common = std::min(expected.size(), run.lines.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (expected[i] == run.lines[i]) continue;
        std::string before;
        for (std::size_t k = i > 3 ? i - 3 : 0; k < i; ++k)
            before += "    " + expected[k] + "\n";
        FAIL() << run.file << " differs first at line " << i + 1 << "\n  after:\n"
               << before << "  recorded: " << expected[i] << "\n  now:      " << run.lines[i];
    }
    if (expected.size() != run.lines.size()) {
        const bool longer = run.lines.size() > expected.size();
        FAIL() << run.file << " has " << expected.size() << " lines, the run now "
               << run.lines.size() << "; first " << (longer ? "new" : "missing") << " line "
               << common + 1 << ": " << (longer ? run.lines[common] : expected[common]);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, Recording, testing::Range(0, runcount),
                         [](const testing::TestParamInfo<int>& info) {
                             std::string name;
                             for (const char c : runfile(info.param)) {
                                 if (c == '.') break;
                                 if (c != '-') name += c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace rumona::golden
