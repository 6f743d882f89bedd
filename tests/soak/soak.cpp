/*
 * Plays the game at random against a fake view and checks its state and what the view shows
 * against rules restated here as tables and conditions. A click, a scheduled step or a command
 * that is sent first copies the state, notes itself in the log and acts, then hands the copy to
 * the check for its kind. Those checks also set the turn label, pointer and stop menu expected
 * from then on, which checkall compares, so they have to run before it. The first rule that fails
 * fills failure, and that ends the run.
 */
#include "soak/soak.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/filereference.h"
#include "game/matches.h"
#include "game/texts.h"
#include "mission/missions.h"

namespace rumona::soak {

namespace fs = std::filesystem;

namespace {

// ---- The rules, as tables --------------------------------------------------------------------

// The pieces of each mission's board, as its banner shows them in the counts.
struct MissionCounts {
    int black, white;
};
// Entry 0 belongs to mission 1, so indexing with the number of a mission just won gives the board
// of the next one: after mission 1, entry 1 asks for 4 black and 20 white.
constexpr std::array<MissionCounts, 7> missioncounts{{
    {2, 3},
    {4, 20},
    {2, 30},
    {2, 6},
    {1, 2},
    {2, 2},
    {2, 26},
}};

// The same pair as design 1. A mission run that ends or is stopped must come back to it, whatever
// design was shown before the run.
constexpr Rgb defaultboard{128, 128, 0}, defaultwindow{255, 255, 192};
constexpr Rgb setupmission{255, 255, 0}, missionwindow{0, 0, 0};
// Board colour first, window colour second. Designs are numbered from 1, so afterdesign looks them
// up at index - 1.
constexpr std::array<std::pair<Rgb, Rgb>, 5> designs{{
    {{128, 128, 0}, {255, 255, 192}},
    {{255, 255, 0}, {0, 0, 0}},
    {{0, 128, 0}, {128, 128, 128}},
    {{0, 255, 0}, {128, 128, 0}},
    {{192, 192, 192}, {128, 255, 255}},
}};

// The three texts the turn label can show. checkall also works out the label's colours from which
// of them is expected.
constexpr std::string_view blacklook = "黒", whitelook = "白", editlook = "EDIT";
constexpr std::string_view alldone = "ＡＬＬ ＭＩＳＳＩＯＮ ＣＯＭＰＬＥＴＥ。";
// Stands on the second message line, where edit mode otherwise has the edit hint, so checkall
// accepts either text there.
constexpr std::string_view alldone2 = "あなたのリバースの腕はプロ級です。";

// Whatever is not black counts as white, so it has to be given a real side.
std::string_view lookof(int side) {
    return side == black ? blacklook : whitelook;
}

struct Pick {
    Command item;
    // The slot 1..3 or the design 1..5. Zero means the command takes no number, and then none is
    // written in the log either.
    int index;
    Menu menu;
};

// Every command of the menus, each with the menu that must be enabled for a person to choose it.
constexpr std::array<Pick, 26> picks{{
    {Command::humans, 0, Menu::matches},
    {Command::ownerfirstblack, 0, Menu::matches},
    {Command::ownersecondwhite, 0, Menu::matches},
    {Command::ownerfirstwhite, 0, Menu::matches},
    {Command::ownersecondblack, 0, Menu::matches},
    {Command::dogfirstblack, 0, Menu::matches},
    {Command::dogsecondwhite, 0, Menu::matches},
    {Command::dogfirstwhite, 0, Menu::matches},
    {Command::dogsecondblack, 0, Menu::matches},
    {Command::dogvsowner, 0, Menu::matches},
    {Command::ownervsdog, 0, Menu::matches},
    {Command::missions, 0, Menu::matches},
    {Command::resetboard, 0, Menu::resetboard},
    {Command::stopmatch, 0, Menu::stopmatch},
    {Command::save, 1, Menu::save},
    {Command::save, 2, Menu::save},
    {Command::save, 3, Menu::save},
    {Command::load, 1, Menu::load},
    {Command::load, 2, Menu::load},
    {Command::load, 3, Menu::load},
    {Command::design, 1, Menu::designs},
    {Command::design, 2, Menu::designs},
    {Command::design, 3, Menu::designs},
    {Command::design, 4, Menu::designs},
    {Command::design, 5, Menu::designs},
}};

// Looked up by the numeric value of the command, so the names must stand in the order of Command,
// and a new command needs its name at the matching place.
constexpr std::array<const char*, 17> commandnames{
    "humans",        "ownerfirstblack", "ownersecondwhite", "ownerfirstwhite", "ownersecondblack",
    "dogfirstblack", "dogsecondwhite",  "dogfirstwhite",    "dogsecondblack",  "dogvsowner",
    "ownervsdog",    "missions",        "resetboard",       "stopmatch",       "save",
    "load",          "design"};
// The game's phases, by their order in Phase.
constexpr std::array<const char*, 6> phasenames{"editing",        "turnpending", "humantomove",
                                                "computertomove", "placing",     "turning"};

// Puts the whole board on one line for the failure text. The start position has 00021000 as its
// fourth row and 00012000 as its fifth.
std::string rowsof(const Cells& board) {
    std::string text;
    for (int r = 1; r <= 8; ++r) {
        text += r == 1 ? "" : "/";
        for (int c = 1; c <= 8; ++c)
            text += static_cast<char>('0' + board(r, c));
    }
    return text;
}

// A relative name, which resolves in the temporary directory that the constructor makes current.
std::string slotname(int slot) {
    return "data" + std::to_string(slot) + ".dat";
}

std::string slotmessage(int slot, std::string_view rest) {
    return "データ " + std::to_string(slot) + " " + std::string(rest);
}

// Read as binary so that carriage returns and line feeds arrive as they stand in the file. A file
// that cannot be opened gives an empty string.
std::string fileof(const fs::path& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string countof(int n) {
    return std::to_string(n);
}

// Tells whether the board has cells 3..9, which edited files can bring in and which are neither
// empty nor a piece of either side.
bool oddcells(const Cells& board) {
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            if (board(r, c) > white) return true;
        }
    }
    return false;
}

// Square numbers 0..63 in rising order. It asks the game's own islegal, so the soak checks how the
// game uses legality and not whether islegal itself is right.
std::vector<int> legalsquares(const Cells& board, int side) {
    std::vector<int> moves;
    for (int i = 0; i < 64; ++i) {
        const Square s = squarepos(i);
        if (islegal(board, s.column, s.row, side)) moves.push_back(i);
    }
    return moves;
}

// Plays the move on a copy. trymove fills in how many pieces turn in each direction, and the loop
// walks that many cells outward from the square: 2 flips to the right of column 3 turn columns 4
// and 5.
Cells played(const Cells& board, int square, int side) {
    Cells after = board;
    const Square s = squarepos(square);
    FlipCount flips;
    trymove(board, flips, s.column, s.row, side);
    after(s.row, s.column) = side;
    for (const Direction d : directions) {
        for (int k = 1; k <= flips(d.dy, d.dx); ++k) {
            after(s.row + k * d.dy, s.column + k * d.dx) = side;
        }
    }
    return after;
}

}  // namespace

// ---- Stats -----------------------------------------------------------------------------------

Stats& Stats::operator+=(const Stats& o) {
    // Each counter is added by name, so a new one needs a line here, and a place in summary, or
    // the totals leave it out.
    events += o.events;
    ticks += o.ticks;
    clicks += o.clicks;
    commands += o.commands;
    refused += o.refused;
    filechanges += o.filechanges;
    matches += o.matches;
    spectator += o.spectator;
    missions += o.missions;
    moves += o.moves;
    passes += o.passes;
    results += o.results;
    stops += o.stops;
    missionswon += o.missionswon;
    missionsfailed += o.missionsfailed;
    allmissions += o.allmissions;
    saves += o.saves;
    loads += o.loads;
    edits += o.edits;
    return *this;
}

std::string Stats::summary() const {
    // snprintf stops at the end of this array instead of writing past it, so longer wording or
    // more counters need a larger one. The casts below make each argument the type that %llu
    // reads, whatever width the counters have.
    char text[640];
    std::snprintf(
        text, sizeof text,
        "%llu events: %llu ticks, %llu clicks (%llu edits), %llu commands (%llu refused "
        "while disabled), %llu board files changed\n"
        "%llu matches (%llu spectator), %llu mission runs; %llu moves, %llu passes, "
        "%llu results, %llu stops; missions %llu won, %llu failed, %llu runs complete; "
        "%llu saves, %llu loads",
        static_cast<unsigned long long>(events), static_cast<unsigned long long>(ticks),
        static_cast<unsigned long long>(clicks), static_cast<unsigned long long>(edits),
        static_cast<unsigned long long>(commands), static_cast<unsigned long long>(refused),
        static_cast<unsigned long long>(filechanges), static_cast<unsigned long long>(matches),
        static_cast<unsigned long long>(spectator), static_cast<unsigned long long>(missions),
        static_cast<unsigned long long>(moves), static_cast<unsigned long long>(passes),
        static_cast<unsigned long long>(results), static_cast<unsigned long long>(stops),
        static_cast<unsigned long long>(missionswon),
        static_cast<unsigned long long>(missionsfailed),
        static_cast<unsigned long long>(allmissions), static_cast<unsigned long long>(saves),
        static_cast<unsigned long long>(loads));
    return text;
}

// ---- The run ---------------------------------------------------------------------------------

Soak::Soak(std::uint32_t seed) : seed(seed), rng(seed) {
    // Kept before anything can fail, since the destructor goes back to it even when no directory
    // was made.
    previous = fs::current_path();
    // mkdtemp replaces the six X characters in place and so needs a buffer it can write to. The
    // name it makes is unique, which keeps runs in separate processes off each other's board
    // files.
    std::string name = (fs::temp_directory_path() / "rumona-soak-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) {
        // With failure set here, run plays no event at all and returns false.
        failure = "soak seed " + std::to_string(seed) + ": no temporary directory";
        return;
    }
    directory = name;
    // The current directory belongs to the whole process, so two Soak objects alive at once in one
    // process would move each other's files. It is changed before start-up, so the game has its
    // own directory from the first moment.
    fs::current_path(directory);
    view.stage = &stage;
    stage.startup();
}

// Leaves the directory before removing it. The error codes are dropped because a destructor must
// not throw.
Soak::~Soak() {
    std::error_code ignored;
    fs::current_path(previous, ignored);
    // The path is still empty when the constructor could not make a directory, and then there is
    // nothing to remove.
    if (!directory.empty()) fs::remove_all(directory, ignored);
}

// Counts on from the events already played, so a second call goes on with the same game. One pass
// of the loop can note several events, as a wait runs every step that falls due, so the total may
// end somewhat above the target.
bool Soak::run(std::uint64_t events) {
    const std::uint64_t end = stats.events + events;
    while (failure.empty() && stats.events < end)
        event();
    return failure.empty();
}

// Called before the event acts, so that a failure found afterwards names this event and its
// number.
void Soak::note(std::string what) {
    ++stats.events;
    current = std::move(what);
    // recentcount keeps growing and only the remainder picks the place, so each new entry
    // overwrites the oldest once the ring is full.
    recent[recentcount++ % recent.size()] = current;
}

// Keeps the first failure only. Later calls return at once, so a check may run on after one has
// failed without replacing the message. The state in the message is read now, which is after the
// event has acted.
void Soak::expect(bool holds, std::string_view rule) {
    if (holds || !failure.empty()) return;
    failure = "soak seed " + std::to_string(seed) + ", event " + std::to_string(stats.events) +
              " (" + current + "): " + std::string(rule) + "\n  phase " +
              phasenames[static_cast<std::size_t>(stage.snapshot().phase)] + " turnside " +
              std::to_string(stage.snapshot().match.turnside) + " passed " +
              std::to_string(stage.snapshot().match.passed) + " mission " +
              std::to_string(stage.snapshot().mission.number) + " players " +
              std::string(nameof(stage.snapshot().match.blackplayer)) + "/" +
              std::string(nameof(stage.snapshot().match.whiteplayer)) + " board " +
              rowsof(stage.snapshot().board) + "\n  recent events, oldest first:";
    // Begins at the oldest entry still held. If the ring held 8 and 11 events had been noted, it
    // would read 3 to 10; with fewer events than places it begins at 0.
    const std::uint64_t first = recentcount > recent.size() ? recentcount - recent.size() : 0;
    for (std::uint64_t i = first; i < recentcount; ++i) {
        failure += "\n    " + recent[i % recent.size()];
    }
}

void Soak::event() {
    // The clock moves on between events like the time of day.
    clock.digit = static_cast<int>(rng() % 10);
    // This and every other random choice is drawn from the one generator that the constructor
    // seeds, so the seed in a failure message is what repeats a run. One draw more or less
    // anywhere changes all the events after it.
    clock.seedvalue = static_cast<std::uint32_t>(rng());
    const bool editing = stage.snapshot().phase == Phase::editing;
    const unsigned r = rng() % 1000;
    // Out of 1000 events in edit mode, 300 are clicks, 640 commands, 40 file changes and 20 waits.
    // In a match it is 480 steps, 60 waits, 360 clicks, 95 commands and 5 file changes, so that
    // matches get played out between the disturbances.
    if (editing) {
        if (r < 300) {
            click();
        } else if (r < 940) {
            command();
        } else if (r < 980) {
            changefile();
        } else {
            wait(static_cast<std::int64_t>(rng() % 1000));
        }
    } else if (r < 480) {
        // While a human is to move nothing is scheduled, and time passes instead.
        if (view.scheduled) {
            tick();
        } else {
            wait(static_cast<std::int64_t>(1 + rng() % 1000));
        }
    } else if (r < 540) {
        // Long enough to take in several steps: with pieces turning 170 ms apart, four of them can
        // fall due within 680 ms.
        wait(static_cast<std::int64_t>(rng() % 700));
    } else if (r < 900) {
        click();
    } else if (r < 995) {
        command();
    } else {
        changefile();
    }
}

// Runs the steps due up to and including the end, counting those that earlier steps schedule on
// the way. The end is fixed at the start, so the steps do not lengthen the wait.
void Soak::wait(std::int64_t milliseconds) {
    const std::int64_t end = view.now + milliseconds;
    bool any = false;
    while (failure.empty() && view.scheduled && view.due <= end) {
        tick();
        any = true;
    }
    // The time may only move forward, and it moves on to the end even when the last step fell due
    // earlier.
    view.now = std::max(view.now, end);
    // A step notes and checks itself, so a wait becomes an event of its own only when no step ran
    // in it.
    if (!any) {
        note("wait " + std::to_string(milliseconds) + " ms");
        checkall();
    }
}

// Needs a scheduled step, which both callers here test for. The phase and the due time are read
// before the step runs, because the step may replace both.
void Soak::tick() {
    const Before b = snapshot();
    note(std::string("step ") + phasenames[static_cast<std::size_t>(b.phase)] + " at " +
         std::to_string(view.due));
    ++stats.ticks;
    view.step();
    aftertick(b);
    checkall();
}

bool Soak::hasmove(int side) const {
    return !legalsquares(stage.snapshot().board, side).empty();
}

// Chooses the square a human would click, by the policy drawn when the match or mission run began.
// Random takes any legal move and dog asks dogchoice; the other two rate every legal move and keep
// the highest.
int Soak::pickmove(int side) {
    const std::vector<int> moves = legalsquares(stage.snapshot().board, side);
    // Also keeps the remainders by moves.size() below from dividing by zero.
    if (moves.empty()) return static_cast<int>(rng() % 64);
    if (policy == Policy::random) return moves[rng() % moves.size()];
    if (policy == Policy::dog) {
        // The dog's own choice, as its computer's tick would make it.
        return dogchoice(stage.snapshot().board, side, clock).square;
    }
    int best = moves[rng() % moves.size()];
    // Lower than any value the loop can reach, as a board has at most 64 replies and the penalty
    // is 20. The first move rated therefore replaces the starting one.
    int bestvalue = -1000;
    for (const int m : moves) {
        int value = 0;
        if (policy == Policy::greedy) {
            FlipCount flips;
            const Square s = squarepos(m);
            value = trymove(stage.snapshot().board, flips, s.column, s.row, side);
        } else {
            // Corners first, then as few replies as possible, away from the X-squares.
            const Cells after = played(stage.snapshot().board, m, side);
            // A move leaving 5 replies is worth -5, at a corner 95, and diagonally next to a
            // corner -25. As there are at most 64 replies, a corner is worth at least 36 and beats
            // every other square, which can reach 0 at best.
            value = -static_cast<int>(legalsquares(after, opponent(side)).size());
            if (m == 0 || m == 7 || m == 56 || m == 63) value += 100;
            if (m == 9 || m == 14 || m == 49 || m == 54) value -= 20;
        }
        // The coin is tossed only on a tie. Later moves have the better chance: of three equal
        // ones, the last is kept half the time.
        if (value > bestvalue || (value == bestvalue && rng() % 2 == 0)) {
            best = m;
            bestvalue = value;
        }
    }
    return best;
}

void Soak::click() {
    const bool humanturn = stage.snapshot().phase == Phase::humantomove;
    // Seven clicks in ten on a human's turn play a move by the policy, which brings matches to an
    // end. The others land anywhere, which also tries illegal squares and so the hints.
    const int square = humanturn && rng() % 10 < 7 ? pickmove(stage.snapshot().match.turnside)
                                                   : static_cast<int>(rng() % 64);
    const Before b = snapshot();
    note("click " + std::to_string(square));
    ++stats.clicks;
    stage.squareclicked(square);
    afterclick(square, b);
    checkall();
}

void Soak::command() {
    Pick pick{};
    if (stage.snapshot().phase == Phase::editing) {
        // In edit mode mostly what leads on to a match worth playing.
        const unsigned r = rng() % 100;
        if (r < 30) {
            pick = picks[12];  // allclear
        } else if (r < 65) {
            // Entries 0 to 10 are the matches. These branches find commands by their position in
            // picks, so reordering the table changes what they send.
            pick = picks[rng() % 11];
        } else if (r < 72) {
            pick = picks[11];  // mission
        } else {
            pick = picks[12 + rng() % 14];
        }
    } else {
        // In a match mostly what is disabled, and the stop only now and then.
        pick = rng() % 120 == 0 ? picks[13] : picks[rng() % picks.size()];
    }
    // An index out of range, as no menu sends, must change nothing either.
    if ((pick.item == Command::save || pick.item == Command::load ||
         pick.item == Command::design) &&
        rng() % 50 == 0) {
        // One below or one above the valid range: 0 or 4 for the slots 1..3, 0 or 6 for the
        // designs 1..5.
        pick.index = rng() % 2 == 0 ? 0 : static_cast<int>(pick.item == Command::design ? 6 : 4);
    }
    std::string name = commandnames[static_cast<int>(pick.item)];
    if (pick.index != 0) name.append(" ").append(std::to_string(pick.index));
    if (!view.menu(pick.menu)) {
        // Now and then sent all the same, as a caller that skips the menus would: the game
        // refuses it as the menu does.
        if (rng() % 4 != 0) {
            note("command " + name + " (its menu is disabled, nothing sent)");
            // Counted as refused although nothing was sent, so the total covers both the commands
            // held back and those sent to a disabled menu.
            ++stats.refused;
            checkall();
            return;
        }
        const Before b = snapshot();
        // The copy of the state holds only the second message line, so the first is kept here,
        // with the number of announcements. A refused command has to stay silent as well as change
        // nothing.
        const std::string message(view.text(Text::message));
        const std::int64_t said = view.announcements;
        note("command " + name + " (its menu is disabled, sent all the same)");
        ++stats.refused;
        stage.command(pick.item, pick.index);
        expect(stage.snapshot().board == b.board && stage.snapshot().phase == b.phase &&
                   stage.snapshot().mission.number == b.mission &&
                   stage.snapshot().match.blackplayer == b.blackplayer &&
                   stage.snapshot().match.whiteplayer == b.whiteplayer &&
                   view.text(Text::message) == message && view.announcements == said &&
                   !view.menu(pick.menu),
               "a command whose menu is disabled does nothing");
        checkall();
        return;
    }
    const Before b = snapshot();
    note("command " + name);
    ++stats.commands;
    stage.command(pick.item, pick.index);
    // Sets the expected label, pointer and stop menu where the command changes them, so it has to
    // come before checkall.
    aftercommand(pick.item, pick.index, b);
    checkall();
}

// Someone changes a board file behind the game's back.
void Soak::changefile() {
    const int slot = static_cast<int>(1 + rng() % 3);
    const fs::path path = slotname(slot);
    std::error_code ignored;
    // Clears whatever an earlier call left, a directory included. Otherwise opening a named pipe
    // for writing would block with no reader, and writing through a link would change its target
    // instead of the slot.
    fs::remove_all(path, ignored);
    // Kinds 0 and 1 write a well-formed board, 2 a text under 30 bytes, 3 and 4 one under 400.
    // Kinds 8 and 9 leave the slot with no file at all.
    const unsigned kind = rng() % 10;
    std::string what;
    if (kind <= 4) {
        std::string bytes;
        if (kind <= 1) {  // a board, now and then with digits 3..9
            // Drawn once for the board, so about half the boards hold only 0..2. In the others
            // about one cell in six becomes 3..9.
            const bool odd = rng() % 2 == 0;
            for (int r = 0; r < 8; ++r) {
                for (int c = 0; c < 8; ++c) {
                    bytes += static_cast<char>('0' +
                                               (odd && rng() % 6 == 0 ? 3 + rng() % 7 : rng() % 3));
                }
                bytes += "\r\n";
            }
        } else {  // anything: digits, line ends of every kind, spaces, other bytes
            // 0, 1 and 2 stand three times each, so each of them comes up three times as often as
            // any digit from 3 to 9.
            static constexpr std::string_view alphabet = "0001112223456789\r\n\n\r x";
            const std::size_t length = kind == 2 ? rng() % 30 : rng() % 400;
            for (std::size_t i = 0; i < length; ++i) {
                bytes += rng() % 20 == 0 ? static_cast<char>(rng() % 256)
                                         : alphabet[rng() % alphabet.size()];
            }
        }
        // The stream is a temporary and closes at the end of the statement, so the bytes are
        // written out before the next event can load them.
        std::ofstream(path, std::ios::binary) << bytes;
        what = std::to_string(bytes.size()) + " bytes";
    } else if (kind == 5) {
        fs::create_directory(path, ignored);
        what = "a directory";
    } else if (kind == 6) {
        ::mkfifo(path.c_str(), 0600);
        what = "a named pipe";
    } else if (kind == 7) {
        // A load follows the link and finds only these two rows. A save must put a regular file in
        // the link's place, which aftersave tests with symlink_status.
        std::ofstream("elsewhere.txt", std::ios::binary) << "12121212\r\n21212121\r\n";
        fs::create_symlink("elsewhere.txt", path, ignored);
        what = "a link to a file";
    } else {
        what = "removed";
    }
    note("board file " + path.string() + " made " + what);
    ++stats.filechanges;
    checkall();
}

Soak::Before Soak::snapshot() const {
    const State& s = stage.snapshot();
    // Filled by position, so the order must follow the members of Before. The false holds the
    // place of hasmove, which is set below.
    Before b{s.board,
             s.phase,
             s.match.turnside,
             s.match.passed,
             s.mission.number,
             s.match.blackplayer,
             s.match.whiteplayer,
             false,
             std::string(view.text(Text::message2))};
    // Worked out only in a match, since edit mode has no side to move.
    b.hasmove = s.phase != Phase::editing && hasmove(s.match.turnside);
    return b;
}

// ---- What each event must do -----------------------------------------------------------------

void Soak::aftertick(const Before& b) {
    // Goes by the phase from before the step, since the step may already have moved the game on to
    // another.
    switch (b.phase) {
        case Phase::turnpending: aftercontroller(b); return;
        case Phase::computertomove: aftercomputer(b); return;
        case Phase::placing:
        case Phase::turning: afterflip(b); return;
        case Phase::editing:
        case Phase::humantomove: expect(false, "a step runs only where one was scheduled"); return;
    }
}

// There are three outcomes: a side with a move is handed the turn, a side without one passes, and
// a second side without one in a row brings the result. The players come from the copy, as they
// were before the step.
void Soak::aftercontroller(const Before& b) {
    const auto playerof = [&](int side) { return side == black ? b.blackplayer : b.whiteplayer; };
    // Only a won mission brings a new board.
    expect(stage.snapshot().board == b.board || stage.snapshot().mission.number == b.mission + 1,
           "the controller changes no cell");
    if (b.hasmove) {
        // Hand-off to the side to move.
        expect(stage.snapshot().match.turnside == b.turnside && !stage.snapshot().match.passed,
               "a hand-off keeps the side");
        const bool computer = playerof(b.turnside) != human;
        // The fields are the label, the pointer and whether the stop menu is enabled. Stopping is
        // offered only while a human is to move.
        expected = {lookof(b.turnside), computer ? Pointer::hourglass : Pointer::uparrow,
                    !computer};
        expect(computer ? view.computerdue()
                        : stage.snapshot().phase == Phase::humantomove && !view.scheduled,
               "after a hand-off the computer's move is due, or the human's click awaited");
        return;
    }
    if (!b.passed) {
        // A pass: the other side is to move.
        ++stats.passes;
        const int next = opponent(b.turnside);
        expect(stage.snapshot().match.turnside == next && stage.snapshot().match.passed,
               "a pass switches the side");
        // The message names the side that could not move, not the one that is now to play.
        expect(view.text(Text::message) == (b.turnside == black ? "黒パス" : "白パス") &&
                   view.text(Text::message2).empty(),
               "a pass is announced");
        const bool computer = playerof(next) != human;
        expected = {lookof(next), computer ? Pointer::hourglass : Pointer::uparrow, !computer};
        // A computer gets its step directly, even if it has no move either; aftercomputer covers
        // that case. A human is tested by one more controller step first, so nobody is asked to
        // click without a legal move.
        expect(computer ? view.computerdue() : view.controllerdue(),
               "after a pass a computer chooses, or the controller tests the human again");
        return;
    }
    afterresult(b);
}

// Neither side can move: the result, or a mission's judgement.
void Soak::afterresult(const Before& b) {
    const Counts counts = countpieces(stage.snapshot().board);
    if (b.mission == 0) {
        ++stats.results;
        expect(stage.snapshot().phase == Phase::editing,
               "the second side without a move ends the match");
        // Begins as a win for white and is replaced on a draw or a win for black, so 33 black
        // against 31 white ends as a win for black.
        std::string_view result = "勝敗！  白の勝ち！";
        if (counts.black == counts.white) result = "勝敗！  同点！ ";
        if (counts.black > counts.white) result = "勝敗！  黒の勝ち！";
        expect(view.text(Text::message) == result, "the result follows the counts");
        expect(view.text(Text::message2) == edithint, "the edit hint follows the result");
        expected = {editlook, Pointer::crosshair, false};
        return;
    }
    // The goal is judged on the board from before the step, because a won mission has already put
    // the next mission's board in its place.
    const Counts judged = countpieces(b.board);
    const bool won = achieved(missions[b.mission - 1].goal, judged);
    // Mission 7 has no next one, so winning it goes on to the end of the run below.
    if (won && b.mission < 7) {
        ++stats.missionswon;
        const MissionCounts& next = missioncounts[b.mission];
        expect(stage.snapshot().mission.number == b.mission + 1 &&
                   stage.snapshot().match.turnside == black,
               "a won mission leads on to the next");
        expect(counts.black == next.black && counts.white == next.white,
               "the next mission's board is shown");
        expect(view.controllerdue(), "the next mission's controller is due");
        expected.look = blacklook;  // the pointers and the stop menu stay as they were
        return;
    }
    expect(stage.snapshot().phase == Phase::editing && stage.snapshot().mission.number == 0,
           "the mission run ends");
    expect(view.boardcolour == defaultboard && view.windowcolour == defaultwindow,
           "the run ends in the default colours");
    if (won) {
        ++stats.missionswon;
        ++stats.allmissions;
        expect(view.text(Text::message) == alldone && view.text(Text::message2) == alldone2,
               "the completion is announced");
    } else {
        ++stats.missionsfailed;
        expect(
            view.text(Text::message) == "ミッション失敗" && view.text(Text::message2) == edithint,
            "a lost mission is announced");
    }
    expected = {editlook, Pointer::crosshair, false};
}

void Soak::aftercomputer(const Before& b) {
    expect(stage.snapshot().board == b.board, "the computer's step changes no cell");
    expect(
        stage.snapshot().match.turnside == b.turnside && stage.snapshot().match.passed == b.passed,
        "the computer's step keeps the side");
    expect(!view.computerdue(), "the computer moves once");
    // Comes up when a pass hands the turn to a computer that has no move either. The controller
    // then finds the pass already made and brings the result.
    if (!b.hasmove) {
        expect(view.controllerdue(), "without a move the controller runs");
        return;
    }
    const Square s{stage.snapshot().move.column, stage.snapshot().move.row};
    expect(view.flipdue() && stage.snapshot().phase == Phase::placing && view.delay == 1,
           "a chosen move is animated, its piece placed at once");
    expect(s.column >= 1 && s.column <= 8 && s.row >= 1 && s.row <= 8 &&
               islegal(b.board, s.column, s.row, b.turnside),
           "the computer chooses a legal move");
    // Stops here after a failed check, so that trymove is not called with a column or row just
    // found to be off the board.
    if (!failure.empty()) return;
    FlipCount flips;
    trymove(b.board, flips, s.column, s.row, b.turnside);
    expect(stage.snapshot().move.flips.count == flips.count,
           "the animation gets the chosen move's flips only");
    // Counted when the move is chosen, here for a computer and in afterclick for a human, so the
    // steps of the animation do not count it again.
    ++stats.moves;
}

void Soak::afterflip(const Before& b) {
    if (b.phase == Phase::placing) {
        expect(stage.snapshot().board(stage.snapshot().move.row, stage.snapshot().move.column) ==
                       b.turnside &&
                   stage.snapshot().phase == Phase::turning && view.delay == 170 &&
                   !stage.snapshot().match.passed,
               "the first step places the piece, and the pieces turn 170 ms apart");
        return;
    }
    const Counts counts = countpieces(stage.snapshot().board);
    const int before =
        b.turnside == black ? countpieces(b.board).black : countpieces(b.board).white;
    const int now = b.turnside == black ? counts.black : counts.white;
    // Another flip due means this step turned a piece; none due means it was the closing step. On
    // a board of ordinary cells, a move capturing 3 pieces takes 5 steps: one to place, three to
    // turn and one to pass the turn.
    if (view.flipdue()) {
        expect(
            now == before + 1 && stage.snapshot().match.turnside == b.turnside && view.delay == 170,
            "a step turns one piece");
        return;
    }
    expect(stage.snapshot().board == b.board, "the last step turns nothing");
    expect(stage.snapshot().match.turnside == opponent(b.turnside) && view.controllerdue() &&
               view.delay == 1,
           "the last step passes the turn to the controller");
    // Every captured piece has turned.
    const Square s{stage.snapshot().move.column, stage.snapshot().move.row};
    for (const Direction d : directions) {
        for (int k = 1; k <= stage.snapshot().move.flips(d.dy, d.dx); ++k) {
            const int cell = stage.snapshot().board(s.row + k * d.dy, s.column + k * d.dx);
            // A cell of 3..9 in a captured line may keep its value, so only the ordinary cells
            // have to belong to the mover.
            expect(cell == b.turnside || cell > white, "every captured piece has turned");
        }
    }
}

void Soak::afterclick(int square, const Before& b) {
    const Square s = squarepos(square);
    const bool busy = b.phase != Phase::editing && b.phase != Phase::humantomove;
    if (busy) {
        // One step is already due in each of these phases, and the click may neither drop it nor
        // add another.
        expect(stage.snapshot().board == b.board && stage.snapshot().phase == b.phase &&
                   view.stepsdue() == 1,
               "a click while the game is busy or the computer is to move does nothing");
        return;
    }
    if (b.phase == Phase::editing) {
        Cells edited = b.board;
        int& cell = edited(s.row, s.column);
        // Only 0, 1 and 2 cycle, 2 going back to 0. A cell of 3..9 has to stay as it is when
        // clicked.
        if (cell <= white) {
            cell = static_cast<int>((cell + 1) % 3);
            ++stats.edits;
        }
        expect(stage.snapshot().board == edited && view.stepsdue() == 0,
               "an edit click cycles empty, black and white");
        return;
    }
    // The piece goes down only in the step that follows, which afterflip checks.
    expect(stage.snapshot().board == b.board, "a move click changes no cell itself");
    if (islegal(b.board, s.column, s.row, b.turnside)) {
        expect(view.flipdue() && stage.snapshot().move.column == s.column &&
                   stage.snapshot().move.row == s.row && view.hintsshown() == 0,
               "a legal click starts the move");
        ++stats.moves;
        return;
    }
    // At least one hint must show, because a human is handed the move only when there is a legal
    // one.
    expect(view.stepsdue() == 0 && view.hintsshown() > 0, "any other click shows the hints");
}

void Soak::aftercommand(Command item, int index, const Before& b) {
    // matchrow gives null for a command that starts no match, and those go on to the switch below.
    if (const MatchRow* row = matchrow(item)) {
        aftermatch(item, *row, b);
        return;
    }
    switch (item) {
        case Command::missions: aftermissions(); return;
        case Command::stopmatch: afterstop(b); return;
        case Command::resetboard: afterreset(); return;
        case Command::save: aftersave(index, b); return;
        case Command::load: afterload(index, b); return;
        case Command::design: afterdesign(index); return;
        default: return;
    }
}

void Soak::aftermatch(Command item, const MatchRow& row, const Before& b) {
    const std::string message(view.text(Text::message));
    const bool spectator = row.blackplayer != human && row.whiteplayer != human;
    ++stats.matches;
    stats.spectator += spectator ? 1 : 0;
    // One of the four ways pickmove can play, kept until the next match or mission run begins.
    policy = static_cast<Policy>(rng() % 4);
    expect(stage.snapshot().match.blackplayer == row.blackplayer &&
               stage.snapshot().match.whiteplayer == row.whiteplayer &&
               stage.snapshot().match.turnside == row.firstside,
           "the match command sets the players and the first side");
    expect(stage.snapshot().board == b.board, "a match starts from the board as it is");
    expect(message.empty() && view.text(Text::message2).empty(), "both message lines are emptied");
    expect(view.portrait == row.portrait, "the opponent's portrait is shown");
    expect(view.stepsdue() == 1 && view.controllerdue(), "the controller is due");
    // The command for two humans leaves the label as it was, while the others show black at once,
    // whichever side begins. The controller's first step then sets the label for the side to move.
    // A match between two computers does not offer the stop.
    expected = {item == Command::humans ? expected.look : blacklook, Pointer::uparrow, !spectator};
}

void Soak::aftermissions() {
    ++stats.missions;
    policy = static_cast<Policy>(rng() % 4);
    expect(stage.snapshot().mission.number == 1 && stage.snapshot().match.turnside == black &&
               stage.snapshot().match.blackplayer == human &&
               stage.snapshot().match.whiteplayer == dog,
           "the mission command starts mission 1, the human black against the robot");
    expect(countpieces(stage.snapshot().board).black == 2 &&
               countpieces(stage.snapshot().board).white == 3,
           "mission 1's board is shown");
    expect(view.boardcolour == setupmission && view.windowcolour == missionwindow,
           "a mission run shows its colours");
    expect(view.controllerdue(), "the controller is due");
    expected = {blacklook, Pointer::uparrow, true};
}

void Soak::afterstop(const Before& b) {
    const std::string message(view.text(Text::message));
    ++stats.stops;
    expect(stage.snapshot().phase == Phase::editing && stage.snapshot().mission.number == 0 &&
               view.stepsdue() == 0,
           "the stop returns to edit mode and ends any animation");
    // Holds in the middle of an animation too: pieces that have not turned yet stay unturned.
    expect(stage.snapshot().board == b.board, "the board keeps what was played before the stop");
    expect(message == "試合を中止しました。", "the stop is announced");
    // Only a mission run sets colours of its own. After any other match the chosen design stays,
    // so there is nothing to restore.
    if (b.mission > 0) {
        expect(view.boardcolour == defaultboard && view.windowcolour == defaultwindow,
               "stopping a mission run restores the default colours");
    }
    expected = {editlook, Pointer::crosshair, false};
}

void Soak::afterreset() {
    const Counts counts = countpieces(stage.snapshot().board);
    // With two pieces of each side counted, these four cells settle where every piece stands.
    expect(counts.black == 2 && counts.white == 2 && stage.snapshot().board(4, 4) == white &&
               stage.snapshot().board(4, 5) == black && stage.snapshot().board(5, 4) == black &&
               stage.snapshot().board(5, 5) == white,
           "the reset shows the start position");
}

void Soak::aftersave(int index, const Before& b) {
    const std::string message(view.text(Text::message));
    // The command event sends such an index now and then, one below or one above the slots.
    if (index < 1 || index > 3) {
        expect(stage.snapshot().board == b.board, "a save to no slot does nothing");
        return;
    }
    ++stats.saves;
    const fs::path path = slotname(index);
    std::error_code error;
    // symlink_status does not follow links, so this is true only for a directory standing at the
    // slot's own name, which a save cannot replace.
    if (fs::is_directory(fs::symlink_status(path, error))) {
        expect(message == slotmessage(index, "を保存できませんでした。"), "a failed save says so");
        return;
    }
    // Eight digits and a line end of two bytes for each row make 80 bytes, and the file has to
    // match them exactly.
    std::string want;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c)
            want += static_cast<char>('0' + stage.snapshot().board(r, c));
        want += "\r\n";
    }
    // Looks at the entry itself and not at what a link leads to, so a link or named pipe must have
    // been replaced by a real file.
    expect(fs::is_regular_file(fs::symlink_status(path, error)) && fileof(path) == want,
           "the save writes the board as eight lines of digits");
    // The slots' own names end in .dat, so a name with something after ".dat." can only be a
    // leftover of saving.
    for (const fs::directory_entry& e : fs::directory_iterator(".")) {
        expect(e.path().filename().string().find(".dat.") == std::string::npos,
               "a save leaves no temporary file behind");
    }
}

void Soak::afterload(int index, const Before& b) {
    const std::string message(view.text(Text::message));
    if (index < 1 || index > 3) {
        expect(stage.snapshot().board == b.board, "a load from no slot does nothing");
        return;
    }
    ++stats.loads;
    const fs::path path = slotname(index);
    std::error_code error;
    // status follows links, so a link to a file counts as a file here. A directory, a named pipe
    // or a missing file has to be refused, and the board kept.
    if (!fs::is_regular_file(fs::status(path, error))) {
        expect(message == slotmessage(index, "を読み込めませんでした。") &&
                   stage.snapshot().board == b.board,
               "a slot that is no file loads nothing and says so");
        return;
    }
    // The same bytes are read by a separate reader, and its rows decide what the board must hold,
    // however odd the file is. It counts rows and columns from 0, the board from 1.
    const test::FileRows rows = test::readreference(fileof(path));
    Cells want;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            want(r, c) = static_cast<int>(test::cellof(rows.rows[r - 1], c - 1));
        }
    }
    expect(stage.snapshot().board == want, "the load shows the file's rows");
    expect(message == slotmessage(index, "を読み込みました。"), "the load is announced");
    // checkall compares pictures only on boards without cells 3..9. This loop covers those cells
    // as well, right after a load.
    for (int i = 0; i < 64; ++i) {
        const Square s = squarepos(i);
        expect(view.pictures[i] == stage.snapshot().board(s.row, s.column),
               "a load draws every square");
    }
}

void Soak::afterdesign(int index) {
    // The bounds keep an index of 0 or 6 from reading outside the table.
    if (index >= 1 && index <= 5) {
        expect(view.boardcolour == designs[index - 1].first &&
                   view.windowcolour == designs[index - 1].second,
               "a design sets its colours");
    }
}

// ---- What holds after every event --------------------------------------------------------------

void Soak::checkall() {
    if (!failure.empty()) return;
    const State& s = stage.snapshot();
    const bool waits = s.phase == Phase::editing || s.phase == Phase::humantomove;
    // Holds in both directions: a waiting phase with a step due fails, and so does any other phase
    // without one.
    expect(view.scheduled == !waits, "a step is scheduled exactly where the phase waits for one");

    for (int r = 0; r <= 9; ++r) {
        for (int c = 0; c <= 9; ++c) {
            const int cell = s.board(r, c);
            const bool frame = r == 0 || r == 9 || c == 0 || c == 9;
            expect(frame ? cell == 0 : cell >= 0 && cell <= 9,
                   "every cell holds 0..9, the frame 0");
        }
    }

    // The turn label, the pointers and the stop menu, as the events so far make them.
    const Rgb background = expected.look == blacklook   ? Rgb{0, 0, 0}
                           : expected.look == whitelook ? Rgb{255, 255, 255}
                                                        : Rgb{192, 192, 192};
    // Black and white each get the opposite colour for their text. Any other look is the edit
    // look, dark blue on grey.
    const Rgb text = expected.look == blacklook   ? Rgb{255, 255, 255}
                     : expected.look == whitelook ? Rgb{0, 0, 0}
                                                  : Rgb{0, 0, 128};
    // The expected look carries over from one event to the next, so a label changed by an event
    // that should have left it alone is caught here.
    expect(view.text(Text::turn) == expected.look && view.turnbackground == background &&
               view.turntext == text,
           "the turn label shows the expected look");
    expect(view.allpointers(expected.pointer), "every square shows the expected pointer");
    expect(view.menu(Menu::stopmatch) == expected.gamestop, "the stop menu is as expected");

    const bool animating = view.flipdue();
    const bool editing = s.phase == Phase::editing;
    // Kept apart from nomenus because the two are not opposites. If only some of the four menus
    // are enabled both are false, and the check fails in edit mode and in a match alike.
    const bool editmenus = view.menu(Menu::matches) && view.menu(Menu::resetboard) &&
                           view.menu(Menu::save) && view.menu(Menu::load);
    const bool nomenus = !view.menu(Menu::matches) && !view.menu(Menu::resetboard) &&
                         !view.menu(Menu::save) && !view.menu(Menu::load);
    if (editing) {
        expect(view.stepsdue() == 0, "nothing is scheduled in edit mode");
        expect(editmenus && !view.menu(Menu::stopmatch) && view.menu(Menu::designs),
               "edit mode offers game, reset, save, load and design, and no stop");
        expect(view.allpointers(Pointer::crosshair) && view.text(Text::turn) == editlook,
               "edit mode shows the crosshair and the edit look");
        expect(s.mission.number == 0 && !s.match.passed && view.portrait == 0 &&
                   view.hintsshown() == 0,
               "edit mode keeps no match state");
        expect(view.text(Text::message2) == edithint || view.text(Text::message2) == alldone2,
               "edit mode shows the edit hint");
    } else {
        expect(s.match.turnside == black || s.match.turnside == white,
               "the side to move is black or white");
        expect(nomenus, "a match disables game, reset, save and load");
        expect(view.menu(Menu::designs) == (s.mission.number == 0),
               "only a mission run locks the design");
        expect(s.mission.number >= 0 && s.mission.number <= 7, "the match state is in range");
        if (s.mission.number > 0) {
            expect(view.boardcolour == setupmission && view.windowcolour == missionwindow &&
                       view.portrait == robotportrait,
                   "a mission run shows its colours and the robot");
        }
        const bool spectator = s.match.blackplayer != human && s.match.whiteplayer != human;
        if (view.computerdue()) {
            expect(view.delay == (spectator ? 300 : 1),
                   "only a spectator match waits before each computer move");
        }
        const bool computer = s.match.computertomove();
        // While only the controller is due, the label and pointers can still be those of the
        // situation before. Only the expected values tested above apply then.
        if (animating || view.computerdue()) {
            // A move being chosen or animated: the table of situations applies as it stands.
            expect(view.text(Text::turn) == lookof(s.match.turnside),
                   "the turn label shows the mover");
            expect(
                view.allpointers(computer ? Pointer::hourglass : Pointer::uparrow) &&
                    view.menu(Menu::stopmatch) == !computer,
                "a computer's move shows the hourglass and no stop, a human's the arrow and stop");
        }
        if (view.computerdue()) {
            expect(computer, "only a computer's move is scheduled");
        }
        if (s.phase == Phase::humantomove) {
            expect(!computer && hasmove(s.match.turnside),
                   "a human is handed the move only with a move");
            expect(view.text(Text::turn) == lookof(s.match.turnside) &&
                       view.allpointers(Pointer::uparrow) && view.menu(Menu::stopmatch),
                   "a human to move sees the arrow, the side and the stop");
        }
    }

    // Between the steps of an animation the labels and pictures need not match the board yet, so
    // they are compared once no flip is due.
    if (!animating) {
        const Counts counts = countpieces(s.board);
        expect(view.text(Text::blackcount) == countof(counts.black) &&
                   view.text(Text::whitecount) == countof(counts.white),
               "the count labels show the board's counts");
        // Cells 3..9 in a captured line get the mover's picture from the animation, so only a
        // board of the three ordinary values must show exactly its cells.
        if (!oddcells(s.board)) {
            for (int i = 0; i < 64 && failure.empty(); ++i) {
                const Square q = squarepos(i);
                expect(view.pictures[i] == s.board(q.row, q.column), "every square shows its cell");
            }
        }
    }

    if (view.hintsshown() > 0) {
        // Starts out false in edit mode or with a step due, so hints showing at such a time fail
        // without looking at a square.
        bool same = !editing && view.stepsdue() == 0;
        for (int i = 0; i < 64 && same; ++i) {
            const Square q = squarepos(i);
            // Compared on every square, so a missing hint fails just as one too many does.
            same = view.hints[i] == islegal(s.board, q.column, q.row, s.match.turnside);
        }
        expect(same, "hints show exactly the legal moves of a human to move");
    }
}

}  // namespace rumona::soak
