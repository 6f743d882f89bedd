#include "soak/soak.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "ai/squares.h"
#include "files/boardfile.h"
#include "game/designs.h"
#include "game/matches.h"
#include "game/texts.h"
#include "mission/missions.h"
#include "support/plainboardfile.h"
#include "support/turncolours.h"
#include "view/texts.h"

namespace rumona::soak {

namespace fs = std::filesystem;

namespace {

// ---- The rules, as tables --------------------------------------------------------------------

// The colours come from the game's table (designs_test holds it to what a user sees) and the
// turn label's from the tests' yardstick: the soak checks when each is shown, not the values.
constexpr Rgb defaultBoard = designOf(defaultDesign).board;
constexpr Rgb defaultWindow = designOf(defaultDesign).window;
constexpr Rgb setupMission = designOf(missionDesign).board;
constexpr Rgb missionWindow = designOf(missionDesign).window;

constexpr std::string_view blackLook = blackTurn.text, whiteLook = whiteTurn.text,
                           editLook = editTurn;
constexpr std::string_view allDone = allMissionsComplete;
constexpr std::string_view allDone2 = allMissionsVerdict;

std::string_view lookOf(int side) {
    return side == black ? blackLook : whiteLook;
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
    {Command::Humans, 0, Menu::Matches},
    {Command::OwnerFirstBlack, 0, Menu::Matches},
    {Command::OwnerSecondWhite, 0, Menu::Matches},
    {Command::OwnerFirstWhite, 0, Menu::Matches},
    {Command::OwnerSecondBlack, 0, Menu::Matches},
    {Command::DogFirstBlack, 0, Menu::Matches},
    {Command::DogSecondWhite, 0, Menu::Matches},
    {Command::DogFirstWhite, 0, Menu::Matches},
    {Command::DogSecondBlack, 0, Menu::Matches},
    {Command::DogVsOwner, 0, Menu::Matches},
    {Command::OwnerVsDog, 0, Menu::Matches},
    {Command::Missions, 0, Menu::Matches},
    {Command::ResetBoard, 0, Menu::ResetBoard},
    {Command::StopMatch, 0, Menu::StopMatch},
    {Command::Save, 1, Menu::Save},
    {Command::Save, 2, Menu::Save},
    {Command::Save, 3, Menu::Save},
    {Command::Load, 1, Menu::Load},
    {Command::Load, 2, Menu::Load},
    {Command::Load, 3, Menu::Load},
    {Command::Design, 1, Menu::Designs},
    {Command::Design, 2, Menu::Designs},
    {Command::Design, 3, Menu::Designs},
    {Command::Design, 4, Menu::Designs},
    {Command::Design, 5, Menu::Designs},
}};

std::string rowsOf(const Cells& board) {
    std::string text;
    for (int r = 1; r <= 8; ++r) {
        text += r == 1 ? "" : "/";
        for (int c = 1; c <= 8; ++c)
            text += static_cast<char>('0' + board(r, c));
    }
    return text;
}

std::string slotMessage(int slot, std::string_view rest) {
    return "データ " + std::to_string(slot) + " " + std::string(rest);
}

std::string fileOf(const fs::path& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string countOf(int n) {
    return std::to_string(n);
}

bool oddCells(const Cells& board) {
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            if (board(r, c) > white) return true;
        }
    }
    return false;
}

std::vector<int> legalSquares(const Cells& board, int side) {
    std::vector<int> moves;
    for (int i = 0; i < 64; ++i) {
        const Square s = squarePos(i);
        if (isLegal(board, s.column, s.row, side)) moves.push_back(i);
    }
    return moves;
}

Cells played(const Cells& board, int square, int side) {
    Cells after = board;
    const Square s = squarePos(square);
    FlipCount flips;
    tryMove(board, flips, s.column, s.row, side);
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
    events += o.events;
    ticks += o.ticks;
    clicks += o.clicks;
    commands += o.commands;
    refused += o.refused;
    fileChanges += o.fileChanges;
    matches += o.matches;
    spectator += o.spectator;
    missions += o.missions;
    moves += o.moves;
    passes += o.passes;
    results += o.results;
    stops += o.stops;
    missionsWon += o.missionsWon;
    missionsFailed += o.missionsFailed;
    allMissions += o.allMissions;
    saves += o.saves;
    loads += o.loads;
    edits += o.edits;
    return *this;
}

std::string Stats::summary() const {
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
        static_cast<unsigned long long>(fileChanges), static_cast<unsigned long long>(matches),
        static_cast<unsigned long long>(spectator), static_cast<unsigned long long>(missions),
        static_cast<unsigned long long>(moves), static_cast<unsigned long long>(passes),
        static_cast<unsigned long long>(results), static_cast<unsigned long long>(stops),
        static_cast<unsigned long long>(missionsWon),
        static_cast<unsigned long long>(missionsFailed),
        static_cast<unsigned long long>(allMissions), static_cast<unsigned long long>(saves),
        static_cast<unsigned long long>(loads));
    return text;
}

// ---- The run ---------------------------------------------------------------------------------

Soak::Soak(std::uint32_t seed) : seed(seed), rng(seed) {
    if (!folder.entered()) {
        failure = "soak seed " + std::to_string(seed) + ": no temporary directory";
        return;
    }
    view.stage = &stage;
    stage.startup();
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

void Soak::note(std::string what) {
    ++stats.events;
    current = std::move(what);
    recent[recentCount++ % recent.size()] = current;
}

void Soak::expect(bool holds, std::string_view rule) {
    if (holds || !failure.empty()) return;
    failure = "soak seed " + std::to_string(seed) + ", event " + std::to_string(stats.events) +
              " (" + current + "): " + std::string(rule) + "\n  phase " +
              std::string(name(stage.snapshot().phase)) + " turnside " +
              std::to_string(stage.snapshot().match.turnSide) + " passed " +
              std::to_string(stage.snapshot().match.passed) + " mission " +
              std::to_string(stage.snapshot().mission.number) + " players " +
              std::string(nameOf(stage.snapshot().match.blackPlayer)) + "/" +
              std::string(nameOf(stage.snapshot().match.whitePlayer)) + " board " +
              rowsOf(stage.snapshot().board) + "\n  recent events, oldest first:";
    const std::uint64_t first = recentCount > recent.size() ? recentCount - recent.size() : 0;
    for (std::uint64_t i = first; i < recentCount; ++i) {
        failure += "\n    " + recent[i % recent.size()];
    }
}

void Soak::event() {
    // The clock moves on between events like the time of day.
    clock.digit = static_cast<int>(rng() % 10);
    clock.seedValue = static_cast<std::uint32_t>(rng());
    const bool editing = stage.snapshot().phase == Phase::Editing;
    const unsigned r = rng() % 1000;
    if (editing) {
        if (r < 300) {
            click();
        } else if (r < 940) {
            command();
        } else if (r < 980) {
            changeFile();
        } else {
            wait(static_cast<std::int64_t>(rng() % 1000));
        }
    } else if (r < 480) {
        if (view.scheduled) {
            tick();
        } else {
            wait(static_cast<std::int64_t>(1 + rng() % 1000));
        }
    } else if (r < 540) {
        wait(static_cast<std::int64_t>(rng() % 700));
    } else if (r < 900) {
        click();
    } else if (r < 995) {
        command();
    } else {
        changeFile();
    }
}

void Soak::wait(std::int64_t milliseconds) {
    const std::int64_t end = view.now + milliseconds;
    bool any = false;
    while (failure.empty() && view.scheduled && view.due <= end) {
        tick();
        any = true;
    }
    view.now = std::max(view.now, end);
    if (!any) {
        note("wait " + std::to_string(milliseconds) + " ms");
        checkAll();
    }
}

void Soak::tick() {
    const Before b = snapshot();
    note("step " + std::string(name(b.phase)) + " at " + std::to_string(view.due));
    ++stats.ticks;
    view.step();
    afterTick(b);
    checkAll();
}

bool Soak::hasMove(int side) const {
    return !legalSquares(stage.snapshot().board, side).empty();
}

int Soak::pickMove(int side) {
    const std::vector<int> moves = legalSquares(stage.snapshot().board, side);
    if (moves.empty()) return static_cast<int>(rng() % 64);
    if (policy == Policy::Random) return moves[rng() % moves.size()];
    if (policy == Policy::Dog) {
        // The dog's own choice, as its computer's tick would make it.
        return dogChoice(stage.snapshot().board, side, clock).square;
    }
    int best = moves[rng() % moves.size()];
    int bestValue = -1000;
    for (const int m : moves) {
        int value = 0;
        if (policy == Policy::Greedy) {
            FlipCount flips;
            const Square s = squarePos(m);
            value = tryMove(stage.snapshot().board, flips, s.column, s.row, side);
        } else {
            // Corners first, then as few replies as possible, away from the X-squares.
            const Cells after = played(stage.snapshot().board, m, side);
            value = -static_cast<int>(legalSquares(after, opponent(side)).size());
            if (isCorner(m)) value += 100;
            if (xCorner(m) >= 0) value -= 20;
        }
        if (value > bestValue || (value == bestValue && rng() % 2 == 0)) {
            best = m;
            bestValue = value;
        }
    }
    return best;
}

void Soak::click() {
    const bool humanTurn = stage.snapshot().phase == Phase::HumanToMove;
    const int square = humanTurn && rng() % 10 < 7 ? pickMove(stage.snapshot().match.turnSide)
                                                   : static_cast<int>(rng() % 64);
    const Before b = snapshot();
    note("click " + std::to_string(square));
    ++stats.clicks;
    stage.squareClicked(square);
    afterClick(square, b);
    checkAll();
}

void Soak::command() {
    Pick pick{};
    if (stage.snapshot().phase == Phase::Editing) {
        // In edit mode mostly what leads on to a match worth playing.
        const unsigned r = rng() % 100;
        if (r < 30) {
            pick = picks[12];  // allclear
        } else if (r < 65) {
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
    if ((pick.item == Command::Save || pick.item == Command::Load ||
         pick.item == Command::Design) &&
        rng() % 50 == 0) {
        pick.index =
            rng() % 2 == 0 ? 0 : (pick.item == Command::Design ? designCount + 1 : boardSlots + 1);
    }
    std::string sent(name(pick.item));
    if (pick.index != 0) sent.append(" ").append(std::to_string(pick.index));
    if (!view.menu(pick.menu)) {
        // Now and then sent all the same, as a caller that skips the menus would: the game
        // refuses it as the menu does.
        if (rng() % 4 != 0) {
            note("command " + sent + " (its menu is disabled, nothing sent)");
            ++stats.refused;
            checkAll();
            return;
        }
        const Before b = snapshot();
        const std::string message(view.text(Text::Message));
        const std::int64_t said = view.announcements;
        note("command " + sent + " (its menu is disabled, sent all the same)");
        ++stats.refused;
        stage.command(pick.item, pick.index);
        expect(stage.snapshot().board == b.board && stage.snapshot().phase == b.phase &&
                   stage.snapshot().mission.number == b.mission &&
                   stage.snapshot().match.blackPlayer == b.blackPlayer &&
                   stage.snapshot().match.whitePlayer == b.whitePlayer &&
                   view.text(Text::Message) == message && view.announcements == said &&
                   !view.menu(pick.menu),
               "a command whose menu is disabled does nothing");
        checkAll();
        return;
    }
    const Before b = snapshot();
    note("command " + sent);
    ++stats.commands;
    stage.command(pick.item, pick.index);
    afterCommand(pick.item, pick.index, b);
    checkAll();
}

// Someone changes a board file behind the game's back.
void Soak::changeFile() {
    const int slot = static_cast<int>(1 + rng() % 3);
    const fs::path path = slotName(slot).path;
    std::error_code ignored;
    fs::remove_all(path, ignored);
    const unsigned kind = rng() % 10;
    std::string what;
    if (kind <= 4) {
        std::string bytes;
        if (kind <= 1) {  // a board, now and then with digits 3..9
            const bool odd = rng() % 2 == 0;
            for (int r = 0; r < 8; ++r) {
                for (int c = 0; c < 8; ++c) {
                    bytes += static_cast<char>('0' +
                                               (odd && rng() % 6 == 0 ? 3 + rng() % 7 : rng() % 3));
                }
                bytes += "\r\n";
            }
        } else {  // anything: digits, line ends of every kind, spaces, other bytes
            static constexpr std::string_view alphabet = "0001112223456789\r\n\n\r x";
            const std::size_t length = kind == 2 ? rng() % 30 : rng() % 400;
            for (std::size_t i = 0; i < length; ++i) {
                bytes += rng() % 20 == 0 ? static_cast<char>(rng() % 256)
                                         : alphabet[rng() % alphabet.size()];
            }
        }
        std::ofstream(path, std::ios::binary) << bytes;
        what = std::to_string(bytes.size()) + " bytes";
    } else if (kind == 5) {
        fs::create_directory(path, ignored);
        what = "a directory";
    } else if (kind == 6) {
        ::mkfifo(path.c_str(), 0600);
        what = "a named pipe";
    } else if (kind == 7) {
        std::ofstream("elsewhere.txt", std::ios::binary) << "12121212\r\n21212121\r\n";
        fs::create_symlink("elsewhere.txt", path, ignored);
        what = "a link to a file";
    } else {
        what = "removed";
    }
    note("board file " + path.string() + " made " + what);
    ++stats.fileChanges;
    checkAll();
}

Soak::Before Soak::snapshot() const {
    const State& s = stage.snapshot();
    Before b{s.board,
             s.phase,
             s.match.turnSide,
             s.match.passed,
             s.mission.number,
             s.match.blackPlayer,
             s.match.whitePlayer,
             false,
             std::string(view.text(Text::Message2))};
    b.hasMove = s.phase != Phase::Editing && hasMove(s.match.turnSide);
    return b;
}

// ---- What each event must do -----------------------------------------------------------------

void Soak::afterTick(const Before& b) {
    switch (b.phase) {
        case Phase::TurnPending: afterController(b); return;
        case Phase::ComputerToMove: afterComputer(b); return;
        case Phase::Placing:
        case Phase::Turning: afterFlip(b); return;
        case Phase::Editing:
        case Phase::HumanToMove: expect(false, "a step runs only where one was scheduled"); return;
    }
}

void Soak::afterController(const Before& b) {
    const auto playerOf = [&](int side) { return side == black ? b.blackPlayer : b.whitePlayer; };
    // Only a won mission brings a new board.
    expect(stage.snapshot().board == b.board || stage.snapshot().mission.number == b.mission + 1,
           "the controller changes no cell");
    if (b.hasMove) {
        // Hand-off to the side to move.
        expect(stage.snapshot().match.turnSide == b.turnSide && !stage.snapshot().match.passed,
               "a hand-off keeps the side");
        const bool computer = playerOf(b.turnSide) != Human;
        expected = {lookOf(b.turnSide), computer ? Pointer::Hourglass : Pointer::UpArrow,
                    !computer};
        expect(computer ? view.computerDue()
                        : stage.snapshot().phase == Phase::HumanToMove && !view.scheduled,
               "after a hand-off the computer's move is due, or the human's click awaited");
        return;
    }
    if (!b.passed) {
        // A pass: the other side is to move.
        ++stats.passes;
        const int next = opponent(b.turnSide);
        expect(stage.snapshot().match.turnSide == next && stage.snapshot().match.passed,
               "a pass switches the side");
        expect(view.text(Text::Message) == (b.turnSide == black ? blackPasses : whitePasses) &&
                   view.text(Text::Message2).empty(),
               "a pass is announced");
        const bool computer = playerOf(next) != Human;
        expected = {lookOf(next), computer ? Pointer::Hourglass : Pointer::UpArrow, !computer};
        expect(computer ? view.computerDue() : view.controllerDue(),
               "after a pass a computer chooses, or the controller tests the human again");
        return;
    }
    afterResult(b);
}

// Neither side can move: the result, or a mission's judgement.
void Soak::afterResult(const Before& b) {
    const Counts counts = countPieces(stage.snapshot().board);
    if (b.mission == 0) {
        ++stats.results;
        expect(stage.snapshot().phase == Phase::Editing,
               "the second side without a move ends the match");
        std::string_view result = resultWhiteWins;
        if (counts.black == counts.white) result = resultDraw;
        if (counts.black > counts.white) result = resultBlackWins;
        expect(view.text(Text::Message) == result, "the result follows the counts");
        expect(view.text(Text::Message2) == editHint, "the edit hint follows the result");
        expected = {editLook, Pointer::Crosshair, false};
        return;
    }
    const Counts judged = countPieces(b.board);
    const bool won = achieved(missions[b.mission - 1].goal, judged);
    if (won && b.mission < missionCount) {
        ++stats.missionsWon;
        // The pieces of the next mission's board, as its banner shows them in the counts.
        const Counts next = countPieces(positionOf(missions[b.mission].rows));
        expect(stage.snapshot().mission.number == b.mission + 1 &&
                   stage.snapshot().match.turnSide == black,
               "a won mission leads on to the next");
        expect(counts.black == next.black && counts.white == next.white,
               "the next mission's board is shown");
        expect(view.controllerDue(), "the next mission's controller is due");
        expected.look = blackLook;  // the pointers and the stop menu stay as they were
        return;
    }
    expect(stage.snapshot().phase == Phase::Editing && stage.snapshot().mission.number == 0,
           "the mission run ends");
    expect(view.boardColour == defaultBoard && view.windowColour == defaultWindow,
           "the run ends in the default colours");
    if (won) {
        ++stats.missionsWon;
        ++stats.allMissions;
        expect(view.text(Text::Message) == allDone && view.text(Text::Message2) == allDone2,
               "the completion is announced");
    } else {
        ++stats.missionsFailed;
        expect(view.text(Text::Message) == missionFailed && view.text(Text::Message2) == editHint,
               "a lost mission is announced");
    }
    expected = {editLook, Pointer::Crosshair, false};
}

void Soak::afterComputer(const Before& b) {
    expect(stage.snapshot().board == b.board, "the computer's step changes no cell");
    expect(
        stage.snapshot().match.turnSide == b.turnSide && stage.snapshot().match.passed == b.passed,
        "the computer's step keeps the side");
    expect(!view.computerDue(), "the computer moves once");
    if (!b.hasMove) {
        expect(view.controllerDue(), "without a move the controller runs");
        return;
    }
    const Square s{stage.snapshot().move.column, stage.snapshot().move.row};
    expect(
        view.flipDue() && stage.snapshot().phase == Phase::Placing && view.delay == delay::handOff,
        "a chosen move is animated, its piece placed at once");
    expect(s.column >= 1 && s.column <= 8 && s.row >= 1 && s.row <= 8 &&
               isLegal(b.board, s.column, s.row, b.turnSide),
           "the computer chooses a legal move");
    if (!failure.empty()) return;
    FlipCount flips;
    tryMove(b.board, flips, s.column, s.row, b.turnSide);
    expect(stage.snapshot().move.flips.count == flips.count,
           "the animation gets the chosen move's flips only");
    ++stats.moves;
}

void Soak::afterFlip(const Before& b) {
    if (b.phase == Phase::Placing) {
        expect(stage.snapshot().board(stage.snapshot().move.row, stage.snapshot().move.column) ==
                       b.turnSide &&
                   stage.snapshot().phase == Phase::Turning && view.delay == delay::flipStep &&
                   !stage.snapshot().match.passed,
               "the first step places the piece, and the pieces turn 170 ms apart");
        return;
    }
    const Counts counts = countPieces(stage.snapshot().board);
    const int before =
        b.turnSide == black ? countPieces(b.board).black : countPieces(b.board).white;
    const int now = b.turnSide == black ? counts.black : counts.white;
    if (view.flipDue()) {
        expect(now == before + 1 && stage.snapshot().match.turnSide == b.turnSide &&
                   view.delay == delay::flipStep,
               "a step turns one piece");
        return;
    }
    expect(stage.snapshot().board == b.board, "the last step turns nothing");
    expect(stage.snapshot().match.turnSide == opponent(b.turnSide) && view.controllerDue() &&
               view.delay == delay::handOff,
           "the last step passes the turn to the controller");
    // Every captured piece has turned.
    const Square s{stage.snapshot().move.column, stage.snapshot().move.row};
    for (const Direction d : directions) {
        for (int k = 1; k <= stage.snapshot().move.flips(d.dy, d.dx); ++k) {
            const int cell = stage.snapshot().board(s.row + k * d.dy, s.column + k * d.dx);
            expect(cell == b.turnSide || cell > white, "every captured piece has turned");
        }
    }
}

void Soak::afterClick(int square, const Before& b) {
    const Square s = squarePos(square);
    const bool busy = b.phase != Phase::Editing && b.phase != Phase::HumanToMove;
    if (busy) {
        expect(stage.snapshot().board == b.board && stage.snapshot().phase == b.phase &&
                   view.stepsDue() == 1,
               "a click while the game is busy or the computer is to move does nothing");
        return;
    }
    if (b.phase == Phase::Editing) {
        Cells edited = b.board;
        int& cell = edited(s.row, s.column);
        if (cell <= white) {
            cell = (cell + 1) % 3;
            ++stats.edits;
        }
        expect(stage.snapshot().board == edited && view.stepsDue() == 0,
               "an edit click cycles empty, black and white");
        return;
    }
    expect(stage.snapshot().board == b.board, "a move click changes no cell itself");
    if (isLegal(b.board, s.column, s.row, b.turnSide)) {
        expect(view.flipDue() && stage.snapshot().move.column == s.column &&
                   stage.snapshot().move.row == s.row && view.hintsShown() == 0,
               "a legal click starts the move");
        ++stats.moves;
        return;
    }
    expect(view.stepsDue() == 0 && view.hintsShown() > 0, "any other click shows the hints");
}

void Soak::afterCommand(Command item, int index, const Before& b) {
    if (const MatchRow* row = matchRow(item)) {
        afterMatch(item, *row, b);
        return;
    }
    switch (item) {
        case Command::Missions: afterMissions(); return;
        case Command::StopMatch: afterStop(b); return;
        case Command::ResetBoard: afterReset(); return;
        case Command::Save: afterSave(index, b); return;
        case Command::Load: afterLoad(index, b); return;
        case Command::Design: afterDesign(index); return;
        default: return;
    }
}

void Soak::afterMatch(Command item, const MatchRow& row, const Before& b) {
    const std::string message(view.text(Text::Message));
    const bool spectator = row.blackPlayer != Human && row.whitePlayer != Human;
    ++stats.matches;
    stats.spectator += spectator ? 1 : 0;
    policy = static_cast<Policy>(rng() % 4);
    expect(stage.snapshot().match.blackPlayer == row.blackPlayer &&
               stage.snapshot().match.whitePlayer == row.whitePlayer &&
               stage.snapshot().match.turnSide == row.firstSide,
           "the match command sets the players and the first side");
    expect(stage.snapshot().board == b.board, "a match starts from the board as it is");
    expect(message.empty() && view.text(Text::Message2).empty(), "both message lines are emptied");
    expect(view.portrait == row.portrait, "the opponent's portrait is shown");
    expect(view.stepsDue() == 1 && view.controllerDue(), "the controller is due");
    expected = {item == Command::Humans ? expected.look : blackLook, Pointer::UpArrow, !spectator};
}

void Soak::afterMissions() {
    ++stats.missions;
    policy = static_cast<Policy>(rng() % 4);
    expect(stage.snapshot().mission.number == 1 && stage.snapshot().match.turnSide == black &&
               stage.snapshot().match.blackPlayer == Human &&
               stage.snapshot().match.whitePlayer == Dog,
           "the mission command starts mission 1, the human black against the robot");
    expect(countPieces(stage.snapshot().board).black == 2 &&
               countPieces(stage.snapshot().board).white == 3,
           "mission 1's board is shown");
    expect(view.boardColour == setupMission && view.windowColour == missionWindow,
           "a mission run shows its colours");
    expect(view.controllerDue(), "the controller is due");
    expected = {blackLook, Pointer::UpArrow, true};
}

void Soak::afterStop(const Before& b) {
    const std::string message(view.text(Text::Message));
    ++stats.stops;
    expect(stage.snapshot().phase == Phase::Editing && stage.snapshot().mission.number == 0 &&
               view.stepsDue() == 0,
           "the stop returns to edit mode and ends any animation");
    expect(stage.snapshot().board == b.board, "the board keeps what was played before the stop");
    expect(message == matchStopped, "the stop is announced");
    if (b.mission > 0) {
        expect(view.boardColour == defaultBoard && view.windowColour == defaultWindow,
               "stopping a mission run restores the default colours");
    }
    expected = {editLook, Pointer::Crosshair, false};
}

void Soak::afterReset() {
    const Counts counts = countPieces(stage.snapshot().board);
    expect(counts.black == 2 && counts.white == 2 && stage.snapshot().board(4, 4) == white &&
               stage.snapshot().board(4, 5) == black && stage.snapshot().board(5, 4) == black &&
               stage.snapshot().board(5, 5) == white,
           "the reset shows the start position");
}

void Soak::afterSave(int index, const Before& b) {
    const std::string message(view.text(Text::Message));
    if (index < 1 || index > boardSlots) {
        expect(stage.snapshot().board == b.board, "a save to no slot does nothing");
        return;
    }
    ++stats.saves;
    const fs::path path = slotName(index).path;
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(path, error))) {
        expect(message == slotMessage(index, "を保存できませんでした。"), "a failed save says so");
        return;
    }
    std::string want;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c)
            want += static_cast<char>('0' + stage.snapshot().board(r, c));
        want += "\r\n";
    }
    expect(fs::is_regular_file(fs::symlink_status(path, error)) && fileOf(path) == want,
           "the save writes the board as eight lines of digits");
    for (const fs::directory_entry& e : fs::directory_iterator(".")) {
        expect(e.path().filename().string().find(".dat.") == std::string::npos,
               "a save leaves no temporary file behind");
    }
}

void Soak::afterLoad(int index, const Before& b) {
    const std::string message(view.text(Text::Message));
    if (index < 1 || index > boardSlots) {
        expect(stage.snapshot().board == b.board, "a load from no slot does nothing");
        return;
    }
    ++stats.loads;
    const fs::path path = slotName(index).path;
    std::error_code error;
    if (!fs::is_regular_file(fs::status(path, error))) {
        expect(message == slotMessage(index, "を読み込めませんでした。") &&
                   stage.snapshot().board == b.board,
               "a slot that is no file loads nothing and says so");
        return;
    }
    const test::FileRows rows = test::readReference(fileOf(path));
    Cells want;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            want(r, c) = test::cellOf(rows.rows[r - 1], c - 1);
        }
    }
    expect(stage.snapshot().board == want, "the load shows the file's rows");
    expect(message == slotMessage(index, "を読み込みました。"), "the load is announced");
    for (int i = 0; i < 64; ++i) {
        const Square s = squarePos(i);
        expect(view.pictures[i] == stage.snapshot().board(s.row, s.column),
               "a load draws every square");
    }
}

void Soak::afterDesign(int index) {
    if (index >= 1 && index <= designCount) {
        expect(view.boardColour == designOf(index).board &&
                   view.windowColour == designOf(index).window,
               "a design sets its colours");
    }
}

// ---- What holds after every event --------------------------------------------------------------

void Soak::checkAll() {
    if (!failure.empty()) return;
    const State& s = stage.snapshot();
    const bool waits = s.phase == Phase::Editing || s.phase == Phase::HumanToMove;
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
    const test::TurnColours& colours = expected.look == blackLook   ? test::blackTurnColours
                                       : expected.look == whiteLook ? test::whiteTurnColours
                                                                    : test::editTurnColours;
    expect(view.text(Text::Turn) == expected.look && view.turnBackground == colours.background &&
               view.turnText == colours.text,
           "the turn label shows the expected look");
    expect(view.allPointers(expected.pointer), "every square shows the expected pointer");
    expect(view.menu(Menu::StopMatch) == expected.gameStop, "the stop menu is as expected");

    const bool animating = view.flipDue();
    const bool editing = s.phase == Phase::Editing;
    const bool editMenus = view.menu(Menu::Matches) && view.menu(Menu::ResetBoard) &&
                           view.menu(Menu::Save) && view.menu(Menu::Load);
    const bool noMenus = !view.menu(Menu::Matches) && !view.menu(Menu::ResetBoard) &&
                         !view.menu(Menu::Save) && !view.menu(Menu::Load);
    if (editing) {
        expect(view.stepsDue() == 0, "nothing is scheduled in edit mode");
        expect(editMenus && !view.menu(Menu::StopMatch) && view.menu(Menu::Designs),
               "edit mode offers game, reset, save, load and design, and no stop");
        expect(view.allPointers(Pointer::Crosshair) && view.text(Text::Turn) == editLook,
               "edit mode shows the crosshair and the edit look");
        expect(s.mission.number == 0 && !s.match.passed && view.portrait == 0 &&
                   view.hintsShown() == 0,
               "edit mode keeps no match state");
        expect(view.text(Text::Message2) == editHint || view.text(Text::Message2) == allDone2,
               "edit mode shows the edit hint");
    } else {
        expect(s.match.turnSide == black || s.match.turnSide == white,
               "the side to move is black or white");
        expect(noMenus, "a match disables game, reset, save and load");
        expect(view.menu(Menu::Designs) == (s.mission.number == 0),
               "only a mission run locks the design");
        expect(s.mission.number >= 0 && s.mission.number <= missionCount,
               "the match state is in range");
        if (s.mission.number > 0) {
            expect(view.boardColour == setupMission && view.windowColour == missionWindow &&
                       view.portrait == RobotPortrait,
                   "a mission run shows its colours and the robot");
        }
        const bool spectator = s.match.blackPlayer != Human && s.match.whitePlayer != Human;
        if (view.computerDue()) {
            expect(view.delay == (spectator ? delay::spectatorMove : delay::handOff),
                   "only a spectator match waits before each computer move");
        }
        const bool computer = s.match.computerToMove();
        if (animating || view.computerDue()) {
            // A move being chosen or animated: the table of situations applies as it stands.
            expect(view.text(Text::Turn) == lookOf(s.match.turnSide),
                   "the turn label shows the mover");
            expect(
                view.allPointers(computer ? Pointer::Hourglass : Pointer::UpArrow) &&
                    view.menu(Menu::StopMatch) == !computer,
                "a computer's move shows the hourglass and no stop, a human's the arrow and stop");
        }
        if (view.computerDue()) {
            expect(computer, "only a computer's move is scheduled");
        }
        if (s.phase == Phase::HumanToMove) {
            expect(!computer && hasMove(s.match.turnSide),
                   "a human is handed the move only with a move");
            expect(view.text(Text::Turn) == lookOf(s.match.turnSide) &&
                       view.allPointers(Pointer::UpArrow) && view.menu(Menu::StopMatch),
                   "a human to move sees the arrow, the side and the stop");
        }
    }

    if (!animating) {
        const Counts counts = countPieces(s.board);
        expect(view.text(Text::BlackCount) == countOf(counts.black) &&
                   view.text(Text::WhiteCount) == countOf(counts.white),
               "the count labels show the board's counts");
        // Cells 3..9 in a captured line get the mover's picture from the animation, so only a
        // board of the three ordinary values must show exactly its cells.
        if (!oddCells(s.board)) {
            for (int i = 0; i < 64 && failure.empty(); ++i) {
                const Square q = squarePos(i);
                expect(view.pictures[i] == s.board(q.row, q.column), "every square shows its cell");
            }
        }
    }

    if (view.hintsShown() > 0) {
        bool same = !editing && view.stepsDue() == 0;
        for (int i = 0; i < 64 && same; ++i) {
            const Square q = squarePos(i);
            same = view.hints[i] == isLegal(s.board, q.column, q.row, s.match.turnSide);
        }
        expect(same, "hints show exactly the legal moves of a human to move");
    }
}

}  // namespace rumona::soak
