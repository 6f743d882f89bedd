#include "fuzz/boardfilecheck.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "files/boardfile.h"
#include "fuzz/filereference.h"
#include "support/fakeview.h"

namespace rumona::test {

namespace {

bool writeall(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string where(std::string_view how, std::size_t consumed, const FileRows& want) {
    return std::string(how) + ": read " + std::to_string(consumed) +
           " bytes, the eighth line's text ends at " + std::to_string(want.eighttext) +
           " and its line end at " + std::to_string(want.eighthend);
}

std::string checkrows(std::string_view how, const BoardText& text, const FileRows& want) {
    for (int i = 1; i <= 8; ++i) {
        if (text[i].view() != want.rows[i - 1]) {
            return std::string(how) + ": row " + std::to_string(i) + " is \"" +
                   std::string(text[i].view()) + "\", the file's is \"" + want.rows[i - 1] + "\"";
        }
    }
    Cells board;
    textboard(text, board);
    for (int16_t r = 0; r <= 9; ++r) {
        for (int16_t c = 0; c <= 9; ++c) {
            const bool frame = r == 0 || r == 9 || c == 0 || c == 9;
            if (frame ? board(r, c) != 0 : board(r, c) < 0 || board(r, c) > 9) {
                return std::string(how) + ": cell " + std::to_string(r) + "," + std::to_string(c) +
                       " holds " + std::to_string(board(r, c));
            }
        }
    }
    return {};
}

std::string checkconsumed(std::string_view how, std::size_t consumed, std::size_t size,
                          const FileRows& want) {
    const std::size_t needed = std::min(want.eighttext + 1, size);
    if (consumed > want.eighthend)
        return where(std::string(how) + ", past the eighth line", consumed, want);
    if (consumed < needed)
        return where(std::string(how) + ", short of the eighth line's end", consumed, want);
    return {};
}

std::string inmemory(std::string_view bytes, const FileRows& want) {
    const int fd = ::memfd_create("boardfile", MFD_CLOEXEC);
    if (fd < 0 || !writeall(fd, bytes) || ::lseek(fd, 0, SEEK_SET) != 0) return "no file in memory";
    BoardText text;
    readrows(fd, text);
    const off_t consumed = ::lseek(fd, 0, SEEK_CUR);
    ::close(fd);
    std::string fault = checkrows("a file", text, want);
    if (fault.empty())
        fault = checkconsumed("a file", static_cast<std::size_t>(consumed), bytes.size(), want);
    return fault;
}

std::string throughpipe(std::string_view bytes, const FileRows& want) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return "no pipe";
    ::fcntl(ends[1], F_SETPIPE_SZ, 1 << 20);
    if (bytes.size() > static_cast<std::size_t>(::fcntl(ends[1], F_GETPIPE_SZ))) {
        ::close(ends[0]);
        ::close(ends[1]);
        return {};  // more than the pipe holds without a reader
    }
    const bool written = writeall(ends[1], bytes);
    ::close(ends[1]);
    if (!written) {
        ::close(ends[0]);
        return "the pipe took not all bytes";
    }
    BoardText text;
    readrows(ends[0], text);
    std::size_t left = 0;
    char rest[4096];
    for (ssize_t n; (n = ::read(ends[0], rest, sizeof rest)) > 0;)
        left += static_cast<std::size_t>(n);
    ::close(ends[0]);
    std::string fault = checkrows("a pipe", text, want);
    if (fault.empty()) fault = checkconsumed("a pipe", bytes.size() - left, bytes.size(), want);
    return fault;
}

// A temporary working directory for one slot load, gone again afterwards: the fuzzer may end
// by _Exit, so nothing may wait for the end of the process to clean up. The caller's working
// directory comes back at once, so its relative paths keep working.
class Place {
  public:
    Place() : previous(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        std::string name = (std::filesystem::temp_directory_path() / "rumona-fuzz-XXXXXX").string();
        if (previous >= 0 && ::mkdtemp(name.data()) != nullptr) {
            path = name;
            entered = ::chdir(name.c_str()) == 0;
        }
    }
    ~Place() {
        if (previous >= 0) {
            [[maybe_unused]] const int back = ::fchdir(previous);
            ::close(previous);
        }
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

    const int previous;
    std::filesystem::path path;
    bool entered = false;
};

// The load of slot 1.
std::string throughslot(std::string_view bytes, const FileRows& want) {
    const Place place;
    if (!place.entered) return "no temporary directory";
    {
        std::ofstream out("data1.dat", std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return "the slot file could not be written";
    }
    static FakeView view;
    static FakeClock clock;
    static Stage stage(view, clock);
    stage.command(Command::load, 1);
    if (view.text(Text::message) != "データ 1 を読み込みました。") {
        return "the load says \"" + std::string(view.text(Text::message)) + "\"";
    }
    const Counts counts = stage.countpieces();
    int16_t black = 0;
    int16_t white = 0;
    for (int16_t i = 0; i < 64; ++i) {
        const Square s = squarepos(i);
        const int16_t cell = stage.board(s.row, s.column);
        const int expected = cellof(want.rows[s.row - 1], static_cast<std::size_t>(s.column - 1));
        if (cell != expected)
            return "the slot's square " + std::to_string(i) + " holds " + std::to_string(cell);
        if (view.pictures[i] != cell)
            return "the slot's square " + std::to_string(i) + " is drawn wrong";
        black = static_cast<int16_t>(black + (cell == rumona::black ? 1 : 0));
        white = static_cast<int16_t>(white + (cell == rumona::white ? 1 : 0));
    }
    if (counts.black != black || counts.white != white ||
        view.text(Text::blackcount) != std::to_string(black) ||
        view.text(Text::whitecount) != std::to_string(white)) {
        return "the slot's counts are wrong";
    }
    return {};
}

}  // namespace

std::string checkboardfile(std::string_view bytes, bool pipe) {
    const FileRows want = readreference(bytes);
    std::string fault = inmemory(bytes, want);
    if (fault.empty() && pipe) fault = throughpipe(bytes, want);
    if (fault.empty()) fault = throughslot(bytes, want);
    return fault;
}

}  // namespace rumona::test
