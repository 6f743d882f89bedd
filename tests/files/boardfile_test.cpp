// The board files and the reset, run in a fresh temporary working directory per test.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "files/boardfile.h"
#include "game/texts.h"
#include "support/scratchfolder.h"
#include "support/startedgame.h"

namespace rumona::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Eight rows of eight digits, each closed by CR LF: 8 * 10 = 80 bytes. Tests compare whole files
// with it, so the line ends count as much as the digits.
constexpr std::string_view startFile =
    "00000000\r\n00000000\r\n00000000\r\n00021000\r\n00012000\r\n00000000\r\n00000000\r\n"
    "00000000\r\n";

// The file of slot n in the working folder, as a user finds it on disk.
std::string slotFile(int n) {
    return "data" + std::to_string(n) + ".dat";
}

// Binary mode keeps CR, LF and NUL bytes as given. The stream closes on return, so the bytes are
// in the file before the next command opens it. A failed ASSERT leaves just this function, not the
// test that called it.
void writeFile(const fs::path& name, std::string_view bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << name;
}

// A file that cannot be opened reads as an empty string, the same as an empty file, so callers
// compare with contents that are not empty.
std::string readFile(const fs::path& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in the working directory, sorted.
std::vector<std::string> entries() {
    std::vector<std::string> names;
    // The iterator leaves out . and .. and gives the rest in no fixed order, hence the sort. A
    // link is listed under its own name, whether or not its target exists.
    for (const fs::directory_entry& e : fs::directory_iterator(".")) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string slotMessage(int slot, std::string_view rest) {
    return "データ " + std::to_string(slot) + " " + std::string(rest);
}

// What the window shows of the position: the pictures and both counts.
struct Shown {
    std::array<int, 64> pictures;
    std::string black;
    std::string white;
    friend bool operator==(const Shown&, const Shown&) = default;
};

Shown shown(const Game& g) {
    return {g.view.pictures, std::string(g.view.text(Text::BlackCount)),
            std::string(g.view.text(Text::WhiteCount))};
}

// The pictures and the counts follow the board.
void expectDrawn(const Game& g) {
    // Counts the pieces afresh from the board, so this proves that the view agrees with the board,
    // not that the board is right; expectShows adds that.
    const Counts counts = countPieces(g.board());
    for (int i = 0; i < 64; ++i) {
        const Square s = squarePos(i);
        EXPECT_EQ(g.view.pictures[i], g.board()(s.row, s.column)) << "square " << i;
    }
    EXPECT_EQ(g.view.text(Text::BlackCount), std::to_string(counts.black));
    EXPECT_EQ(g.view.text(Text::WhiteCount), std::to_string(counts.white));
}

void expectShows(const Game& g, const Rows& rows) {
    EXPECT_EQ(rowsOf(g.board()), rowsOf(rows));
    expectDrawn(g);
}

// No mirror image or transposition of this position equals it, so swapped rows or columns would
// show. It also differs from the start position, so a board that was reset cannot pass for it.
constexpr Rows mixed{"12000000", "00000000", "00122100", "00021000",
                     "00012000", "00000000", "00000002", "10000000"};

class BoardFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test saves or deletes files
        // outside the scratch folder.
        ASSERT_TRUE(directory.entered());
        g.view.setText(Text::Message2, "second line");  // must survive every command here
    }

    void expectTheLoadRefused(void (*make)());

    // Declared before the game, so the folder is made first and outlives the game, which is
    // destroyed before it.
    const ScratchFolder directory{"rumona-boardfiles"};
    Game g;
};

TEST_F(BoardFiles, SavesTheStartPositionAsEightyBytes) {
    const std::string message(g.message());
    const Shown before = shown(g);
    // The file's mode depends on the umask, which belongs to the whole process: 022 is set so that
    // 0666 gives 0644 whatever the user's shell had, and the old mask is put back for later tests.
    const mode_t mask = ::umask(022);
    g.command(Command::Save, 1);
    ::umask(mask);

    EXPECT_EQ(readFile(slotFile(1)), startFile);
    EXPECT_EQ(entries(), std::vector<std::string>{slotFile(1)});  // no temporary left behind
    struct stat status = {};
    ASSERT_EQ(::lstat(slotFile(1).c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0644u);
    // A save that works says nothing and changes nothing on the screen.
    EXPECT_EQ(g.message(), message);
    EXPECT_EQ(g.message2(), "second line");
    EXPECT_EQ(shown(g), before);
}

TEST_F(BoardFiles, EachSlotLoadsWhatWasSavedToIt) {
    const std::array<Rows, boardSlots> positions{{
        mixed,
        {"11111111", "22222222", "", "", "", "", "", "12121212"},
        {"", "", "", "00022000", "00011000", "", "", ""},
    }};
    std::array<std::array<std::string, 8>, boardSlots> saved;
    // All slots are saved before the first is loaded, so a save that wrote to another slot's file
    // would show. What is expected is read from the board after the click, not from positions.
    for (int slot = 1; slot <= boardSlots; ++slot) {
        g.set(positions[slot - 1]);
        if (slot == 1) g.click('h', 1);  // the edited board is saved, not the text it came from
        saved[slot - 1] = rowsOf(g.board());
        g.command(Command::Save, slot);
    }
    EXPECT_EQ(entries(), (std::vector<std::string>{slotFile(1), slotFile(2), slotFile(3)}));
    EXPECT_EQ(saved[0][0], "12000001");

    g.command(Command::ResetBoard);
    for (int slot = 1; slot <= boardSlots; ++slot) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        g.command(Command::Load, slot);
        EXPECT_EQ(rowsOf(g.board()), saved[slot - 1]);
        expectDrawn(g);
        EXPECT_EQ(g.message(), slotMessage(slot, "を読み込みました。"));
        EXPECT_EQ(g.message2(), "second line");
        EXPECT_EQ(g.turn(), "EDIT");
        EXPECT_EQ(g.state().phase, Phase::Editing);
    }
}

TEST_F(BoardFiles, SaveReplacesTheOldContentsCompletely) {
    // 30 lines of 10 bytes are 300, far more than the 80 of a saved board: a save that wrote over
    // the start of the file without cutting it would leave 220 old bytes behind.
    std::string old;
    for (int i = 0; i < 30; ++i)
        old += "22222222\r\n";
    writeFile(slotFile(2), old);
    g.command(Command::Save, 2);
    EXPECT_EQ(readFile(slotFile(2)), startFile);

    g.set(mixed);
    g.command(Command::Save, 2);
    EXPECT_EQ(readFile(slotFile(2)),
              "12000000\r\n00000000\r\n00122100\r\n00021000\r\n00012000\r\n00000000\r\n"
              "00000002\r\n10000000\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{slotFile(2)});
}

TEST_F(BoardFiles, DigitsThreeToNineLoadAsTheirValuesAndSaveBackUnchanged) {
    // Column c of the first row holds c + 2 for c from 1 to 7, and the last square, index 63,
    // holds 9. These digits count for neither side: both counts stay at 2, from the four pieces in
    // the middle.
    const std::string file =
        "34567890\r\n00000000\r\n00000000\r\n00021000\r\n00012000\r\n00000000\r\n00000000\r\n"
        "00000009\r\n";
    writeFile(slotFile(1), file);
    g.command(Command::Load, 1);
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(g.board()(1, c), c + 2);
        EXPECT_EQ(g.view.pictures[c - 1], c + 2);  // the square shows that slot's picture
    }
    EXPECT_EQ(g.view.pictures[63], 9);
    EXPECT_EQ(g.view.text(Text::BlackCount), "2");
    EXPECT_EQ(g.view.text(Text::WhiteCount), "2");

    // Saved to another slot than it was loaded from, so the file read back is surely one the save
    // wrote.
    g.command(Command::Save, 3);
    EXPECT_EQ(readFile(slotFile(3)), file);
}

// Whatever a file that opens holds, the load takes it line by line, eight characters a line.
struct LoadCase {
    const char* name;
    std::string bytes;
    Rows rows;
};

// GoogleTest finds this by the argument's type and prints the name in place of the bytes, which
// run to about 8 MB in one case.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

// BoardFiles is a Test already, so WithParamInterface alone is added; TestWithParam would bring in
// a second Test base.
class BoardFileLoads : public BoardFiles, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(BoardFileLoads, ReadsTheRowsByTheRules) {
    const LoadCase& c = GetParam();
    writeFile(slotFile(3), c.bytes);
    g.command(Command::Load, 3);
    expectShows(g, c.rows);
    EXPECT_EQ(g.message(), slotMessage(3, "を読み込みました。"));
    EXPECT_EQ(g.message2(), "second line");
}

const std::string kilobytes4 = std::string(4095, '1') + "\r\n22222222\r\n";
// The three bytes of "あ" at file offsets 4094 to 4096, across the end of the first 4 KiB read.
const std::string straddling = std::string(4093, '1') + "\nあ2222222\n";
// The first line has 5,000,000 digits and the second 8 + 3,000,000. Just the first eight of each
// make a row; the rest must be passed over and not start further rows. The last line has no line
// end and fills rows 3 to 8.
const std::string megabytes =
    std::string(5'000'000, '1') + "\r\n22222222" + std::string(3'000'000, '0') + "\r\n00012000";

constexpr std::string_view e = "00000000";

// The rules the cases share: a line is cut after eight characters and filled up with 0 when
// shorter, a character that is no digit becomes 0, and the last line is repeated for the rows
// still missing. So 2222222222 and 12 give 22222222 once and 12000000 seven times. In
// BrokenSequence, two stray bytes, 1, a whole character and 2 give 0, 0, 1, 0, 2.
INSTANTIATE_TEST_SUITE_P(
    Files, BoardFileLoads,
    ::testing::Values(
        LoadCase{"ThreeLines",
                 "11111111\r\n22222222\r\n00000000\r\n",
                 {"11111111", "22222222", e, e, e, e, e, e}},
        LoadCase{"OneLineRepeats",
                 "11111111\r\n",
                 {"11111111", "11111111", "11111111", "11111111", "11111111", "11111111",
                  "11111111", "11111111"}},
        LoadCase{"TenDigitsThenTwo",
                 "2222222222\r\n12\r\n",
                 {"22222222", "12000000", "12000000", "12000000", "12000000", "12000000",
                  "12000000", "12000000"}},
        LoadCase{"LfLineEnds",
                 "11111111\n22222222\n\n00012000\n",
                 {"11111111", "22222222", e, "00012000", "00012000", "00012000", "00012000",
                  "00012000"}},
        LoadCase{"LastLineWithoutLineEnd",
                 "00000001\r\n2222",
                 {"00000001", "22220000", "22220000", "22220000", "22220000", "22220000",
                  "22220000", "22220000"}},
        LoadCase{"EmptyLineIsARow",
                 "11111111\r\n\r\n22222222\r\n",
                 {"11111111", e, "22222222", "22222222", "22222222", "22222222", "22222222",
                  "22222222"}},
        LoadCase{"NoMoreThanEightLines",
                 "1\r\n01\r\n001\r\n0001\r\n00001\r\n000001\r\n0000001\r\n00000001\r\n22222222\r\n",
                 {"10000000", "01000000", "00100000", "00010000", "00001000", "00000100",
                  "00000010", "00000001"}},
        LoadCase{"EmptyFile", "", {e, e, e, e, e, e, e, e}},
        LoadCase{"BinaryBytes",
                 "1\0\xFF"s
                 "2\xFF\0"s
                 "12\r\n"s
                 "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\r\n"s,
                 {"10020012", e, e, e, e, e, e, e}},
        // The CR ends one 4 KiB read and its LF starts the next.
        LoadCase{"LineEndAcrossAFullRead",
                 kilobytes4,
                 {"11111111", "22222222", "22222222", "22222222", "22222222", "22222222",
                  "22222222", "22222222"}},
        // A row counts characters, not bytes: "あ" and "１" are one column each.
        LoadCase{"WideCharacters",
                 "あ1111111\r\n１1\r\n",
                 {"01111111", "01000000", "01000000", "01000000", "01000000", "01000000",
                  "01000000", "01000000"}},
        // Bytes of a broken sequence are a column each; the whole one after them is one.
        LoadCase{"BrokenSequence",
                 "\xE3\x81"
                 "1\xE3\x81\x82"
                 "2\r\n"s,
                 {"00102000", "00102000", "00102000", "00102000", "00102000", "00102000",
                  "00102000", "00102000"}},
        LoadCase{"CharacterAcrossAFullRead",
                 straddling,
                 {"11111111", "02222222", "02222222", "02222222", "02222222", "02222222",
                  "02222222", "02222222"}},
        LoadCase{"MegabytesOnALine",
                 megabytes,
                 {"11111111", "22222222", "00012000", "00012000", "00012000", "00012000",
                  "00012000", "00012000"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A load of slot 2 made as `make` makes it is refused and leaves the board and the screen.
void BoardFiles::expectTheLoadRefused(void (*make)()) {
    // The table's cases share one folder, so what the last one made is removed first. remove_all
    // accepts a missing path and removes a link without touching its target.
    for (const fs::path& p : {fs::path(slotFile(2)), fs::path("elsewhere")}) {
        fs::remove_all(p);
    }
    make();
    g.set(mixed);
    g.view.setText(Text::Message, "before");
    const Shown before = shown(g);

    g.command(Command::Load, 2);
    EXPECT_EQ(rowsOf(g.board()), rowsOf(mixed));
    EXPECT_EQ(shown(g), before);
    EXPECT_EQ(g.message(), slotMessage(2, "を読み込めませんでした。"));
    EXPECT_EQ(g.message2(), "second line");
}

TEST_F(BoardFiles, ASlotThatIsNoFileLeavesTheBoard) {
    struct Slot {
        const char* name;
        void (*make)();
    };
    const Slot slots[] = {
        {"missing", [] {}},
        {"directory", [] { fs::create_directory(slotFile(2)); }},
        {"dangling link", [] { fs::create_symlink("nowhere.dat", slotFile(2)); }},
        {"link to a directory",
         [] {
             fs::create_directory("elsewhere");
             fs::create_symlink("elsewhere", slotFile(2));
         }},
    };
    for (const Slot& slot : slots) {
        SCOPED_TRACE(slot.name);
        expectTheLoadRefused(slot.make);
    }
}

TEST_F(BoardFiles, ASlotThatIsAFifoLeavesTheBoard) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "node's file system makes no FIFO: emscripten's mkfifo makes a plain file";
#endif
    // Opening a FIFO to read waits until someone opens it to write, and nobody does here: a load
    // that opened the slot in the plain way would hang the test, not fail it.
    expectTheLoadRefused([] { ASSERT_EQ(::mkfifo(slotFile(2).c_str(), 0600), 0); });
}

TEST_F(BoardFiles, ASlotThatCannotBeReplacedKeepsItsContents) {
    // A non-empty directory resists the save even for root.
    fs::create_directory(slotFile(1));
    writeFile(slotFile(1) + "/inside.txt", "old contents");
    g.set(mixed);
    const Shown before = shown(g);

    g.command(Command::Save, 1);
    EXPECT_EQ(g.message(), slotMessage(1, "を保存できませんでした。"));
    EXPECT_EQ(g.message2(), "second line");
    EXPECT_TRUE(fs::is_directory(slotFile(1)));
    EXPECT_EQ(readFile(slotFile(1) + "/inside.txt"), "old contents");
    EXPECT_EQ(entries(), std::vector<std::string>{slotFile(1)});  // the temporary is gone
    EXPECT_EQ(shown(g), before);
    EXPECT_EQ(rowsOf(g.board()), rowsOf(mixed));
}

TEST_F(BoardFiles, ALinkAsTheSlotIsReplacedNotWrittenThrough) {
    writeFile("target.txt", "old contents");
    // The first link leads to a file that exists, the second into folders that do not. A save
    // through the links would change target.txt for the first and fail for the second.
    fs::create_symlink("target.txt", slotFile(1));
    fs::create_symlink("nowhere/at/all.dat", slotFile(3));

    g.command(Command::Save, 1);
    g.command(Command::Save, 3);
    for (const std::string& slot : {slotFile(1), slotFile(3)}) {
        SCOPED_TRACE(slot);
        // symlink_status judges the name itself. Asking by the path alone would follow a link, so
        // a slot that was still a link to target.txt would pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(slot)));
        EXPECT_EQ(readFile(slot), startFile);
    }
    EXPECT_EQ(readFile("target.txt"), "old contents");
    EXPECT_EQ(entries(), (std::vector<std::string>{slotFile(1), slotFile(3), "target.txt"}));
    EXPECT_EQ(g.message2(), "second line");
}

TEST_F(BoardFiles, ResetShowsTheStartPositionAndWritesNoMessage) {
    // Loads as 10000000 and then 20000000 seven times, far from the start position, and the click
    // on d4 edits that board. The message is read after both, so the reset must leave it as they
    // left it.
    writeFile(slotFile(1), "1\r\n2\r\n");
    g.command(Command::Load, 1);
    g.click('d', 4);
    const std::string message(g.message());

    g.command(Command::ResetBoard);
    Rows start;
    std::copy(standardStart.begin(), standardStart.end(), start.begin());
    expectShows(g, start);
    EXPECT_EQ(g.view.text(Text::BlackCount), "2");
    EXPECT_EQ(g.view.text(Text::WhiteCount), "2");
    EXPECT_EQ(g.message(), message);
    EXPECT_EQ(g.message2(), "second line");
    EXPECT_EQ(g.turn(), "EDIT");
}

// Plays a whole match of any kind, clicking black's or white's first legal square whenever a
// human is to move, and checks after every event that the three board commands are out of
// reach until the match is over.
TEST(BoardCommandsDuringMatches, AreUnreachableUntilTheEnd) {
    struct Kind {
        const char* name;
        Command command;
    };
    const Kind kinds[] = {
        {"two humans", Command::Humans},
        {"human and owner", Command::OwnerFirstBlack},
        {"dog and human", Command::DogFirstWhite},
        {"dog against owner", Command::DogVsOwner},
        {"owner against dog", Command::OwnerVsDog},
        {"mission run", Command::Missions},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Game g;
        g.command(kind.command);
        int events = 0;
        int humanMoves = 0;
        // Each turn of the loop is one event: a step of the view, or a click when there was none
        // to take. The bound of 100,000 ends a match that would run forever; the phase check after
        // the loop then reports it.
        while (g.state().phase != Phase::Editing && events < 100'000) {
            ++events;
            for (const Menu m : {Menu::ResetBoard, Menu::Save, Menu::Load}) {
                ASSERT_FALSE(g.view.menu(m)) << "menu " << name(m) << " at event " << events;
            }
            if (g.view.step()) continue;
            int move = noSquare;
            // Goes up from index 0 and stops at the first legal square. isLegal takes the column
            // before the row, the board the row before the column.
            for (int i = 0; i < 64 && move == noSquare; ++i) {
                const Square s = squarePos(i);
                if (isLegal(g.board(), s.column, s.row, g.turnSide())) move = i;
            }
            ASSERT_NE(move, noSquare) << "a human to move without a move";
            g.click(move);
            ++humanMoves;
        }
        EXPECT_EQ(g.state().phase, Phase::Editing) << "the match did not end";
        // The two matches between dog and owner must end without a click; each other kind must
        // have had at least one human move.
        EXPECT_EQ(humanMoves > 0,
                  kind.command != Command::DogVsOwner && kind.command != Command::OwnerVsDog);
        for (const Menu m : {Menu::ResetBoard, Menu::Save, Menu::Load}) {
            EXPECT_TRUE(g.view.menu(m)) << "menu " << name(m);
        }
    }
}

}  // namespace
}  // namespace rumona::test
