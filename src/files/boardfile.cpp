// The three board files.
//
// A save writes a temporary file beside the slot and renames it over the slot only once the
// whole file is on disk, so a failed save never costs the slot its earlier position, and a slot
// that is a symbolic link is replaced rather than written through. A load reads at most eight
// lines and keeps eight characters of each, whatever the file holds.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "files/boardfile.h"

namespace rumona {

namespace {

bool writeAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Streams a file line by line through a fixed buffer. A line ends at LF, at CR LF, or at a CR
// alone; the last line needs no line end.
class LineReader {
  public:
    explicit LineReader(int fd) : fd(fd) {}

    // Reads the next line, keeping its first eight characters; false at the end of the file.
    // Eight characters of UTF-8 take at most four bytes each, so the line's first 32 bytes hold
    // them whole, whatever the bytes after them.
    bool next(RowText& line) {
        char kept[4 * RowText::columns];
        int length = 0;
        bool any = false;
        for (;;) {
            const int ch = get();
            if (ch < 0) {
                if (!any) return false;
                break;
            }
            any = true;
            if (ch == '\n') break;
            if (ch == '\r') {
                if (peek() == '\n') get();
                break;
            }
            if (length < static_cast<int>(sizeof kept)) kept[length++] = static_cast<char>(ch);
        }
        line.assign(std::string_view(kept, static_cast<std::size_t>(length)));
        return true;
    }

  private:
    int get() {
        const int ch = peek();
        if (ch >= 0) ++at;
        return ch;
    }
    int peek() {
        if (at == filled && !refill()) return -1;
        return static_cast<unsigned char>(buffer[at]);
    }
    bool refill() {
        if (ended) return false;
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                ended = true;
                return false;
            }
            at = 0;
            filled = static_cast<std::size_t>(got);
            return true;
        }
    }

    int fd;
    char buffer[4096];
    std::size_t at = 0;
    std::size_t filled = 0;
    bool ended = false;
};

}  // namespace

SlotName slotName(int slot) {
    SlotName name{};
    std::snprintf(name.path, sizeof name.path, "data%d.dat", slot);
    return name;
}

SlotRows readRows(int fd) {
    LineReader reader(fd);
    SlotRows rows;
    RowText line;
    for (RowText& row : rows) {
        reader.next(line);  // past the end, the last line read stands again
        row = line;
    }
    return rows;
}

Rows textsOf(const SlotRows& rows) {
    Rows texts;
    for (std::size_t r = 0; r < rows.size(); ++r)
        texts[r] = rows[r].view();
    return texts;
}

bool saveSlot(int slot, const Cells& board) {
    if (slot < 1 || slot > boardSlots) return false;
    const SlotName name = slotName(slot);

    // Eight lines of eight digits, each ended by CR LF; a cell is written as its decimal text.
    char bytes[8 * 12];
    std::size_t size = 0;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            const int length = std::snprintf(bytes + size, sizeof bytes - size, "%d", board(r, c));
            if (length > 0) size += static_cast<std::size_t>(length);
        }
        bytes[size++] = '\r';
        bytes[size++] = '\n';
    }

    char temporary[32];
    std::snprintf(temporary, sizeof temporary, "%s.XXXXXX", name.path);
    const int fd = ::mkstemp(temporary);
    bool saved = fd >= 0;
    if (saved) {
        // A slot file gets the permissions any new file of the user would get.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        saved = ::fchmod(fd, 0666 & ~mask) == 0 && writeAll(fd, bytes, size) && ::fsync(fd) == 0;
        saved = ::close(fd) == 0 && saved;
        saved = saved && ::rename(temporary, name.path) == 0;
        if (!saved) ::unlink(temporary);
    }
    if (saved) {
        // The rename itself must reach the disk, or a crash could bring back the old slot.
        const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }
    return saved;
}

std::optional<SlotRows> loadSlot(int slot) {
    if (slot < 1 || slot > boardSlots) return std::nullopt;
    const SlotName name = slotName(slot);
    const int fd = ::open(name.path, O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    struct stat status = {};
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (fd >= 0) ::close(fd);
        return std::nullopt;
    }
    const SlotRows rows = readRows(fd);
    ::close(fd);
    return rows;
}

}  // namespace rumona
