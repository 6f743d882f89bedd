#include "fuzz/boardfilecheck.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "files/boardfile.h"
#include "support/fakeview.h"
#include "support/plainboardfile.h"
#include "support/scratchfolder.h"

namespace rumona::test {

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string checkRows(std::string_view how, const SlotRows& rows, const FileRows& want) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].view() != want.rows[i]) {
            return std::string(how) + ": row " + std::to_string(i + 1) + " is \"" +
                   std::string(rows[i].view()) + "\", the file's is \"" + want.rows[i] + "\"";
        }
    }
    const Cells board = positionOf(textsOf(rows));
    for (int r = 0; r <= 9; ++r) {
        for (int c = 0; c <= 9; ++c) {
            const bool frame = r == 0 || r == 9 || c == 0 || c == 9;
            if (frame ? board(r, c) != 0 : board(r, c) < 0 || board(r, c) > 9) {
                return std::string(how) + ": cell " + std::to_string(r) + "," + std::to_string(c) +
                       " holds " + std::to_string(board(r, c));
            }
        }
    }
    return {};
}

// A file that lives only as long as it is open.
int fileInMemory() {
#ifdef __EMSCRIPTEN__
    // emscripten's C library has no memfd_create, and its tmpfile leaves its files behind and
    // soon runs out of names: a file in the scratch folder, unlinked while open, stands in.
    char name[] = "memory-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd >= 0) ::unlink(name);
    return fd;
#else
    return ::memfd_create("boardfile", MFD_CLOEXEC);
#endif
}

std::string inMemory(std::string_view bytes, const FileRows& want) {
    const int fd = fileInMemory();
    if (fd < 0 || !writeAll(fd, bytes) || ::lseek(fd, 0, SEEK_SET) != 0) return "no file in memory";
    const SlotRows rows = readRows(fd);
    ::close(fd);
    return checkRows("a file", rows, want);
}

// The load of slot 1.
std::string throughSlot(std::string_view bytes, const FileRows& want) {
    // A folder of its own for each load, gone again at once: the fuzzer may end by _Exit, so
    // nothing may wait for the end of the process to clean up.
    const ScratchFolder place("rumona-fuzz");
    if (!place.entered()) return "no temporary directory";
    {
        std::ofstream out(slotName(1).path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return "the slot file could not be written";
    }
    static FakeView view;
    static FakeClock clock;
    static Stage stage(view, clock);
    // As the window opens it, with the board files' commands on offer.
    static const bool started = [] {
        stage.startup();
        return true;
    }();
    (void)started;
    stage.command(Command::Load, 1);
    if (view.text(Text::Message) != "データ 1 を読み込みました。") {
        return "the load says \"" + std::string(view.text(Text::Message)) + "\"";
    }
    const Cells& board = stage.snapshot().board;
    const Counts counts = countPieces(board);
    int black = 0;
    int white = 0;
    for (int i = 0; i < 64; ++i) {
        const Square s = squarePos(i);
        const int cell = board(s.row, s.column);
        const int expected = cellOf(want.rows[s.row - 1], static_cast<std::size_t>(s.column - 1));
        if (cell != expected)
            return "the slot's square " + std::to_string(i) + " holds " + std::to_string(cell);
        if (view.pictures[i] != cell)
            return "the slot's square " + std::to_string(i) + " is drawn wrong";
        black = static_cast<int>(black + (cell == rumona::black ? 1 : 0));
        white = static_cast<int>(white + (cell == rumona::white ? 1 : 0));
    }
    if (counts.black != black || counts.white != white ||
        view.text(Text::BlackCount) != std::to_string(black) ||
        view.text(Text::WhiteCount) != std::to_string(white)) {
        return "the slot's counts are wrong";
    }
    return {};
}

}  // namespace

std::string checkBoardFile(std::string_view bytes) {
    const FileRows want = readReference(bytes);
    std::string fault = inMemory(bytes, want);
    if (fault.empty()) fault = throughSlot(bytes, want);
    return fault;
}

}  // namespace rumona::test
