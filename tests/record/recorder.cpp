#include "record/recorder.h"

#include <algorithm>
#include <array>

namespace rumona::record {

// ---- The words for the game's ids -----------------------------------------------------------
// The only place that knows the game's names for its labels, menu items, phases, pointers and
// commands. When they are renamed, only these functions change and the recorded files stay.

namespace {

std::string_view word(Text label) {
    switch (label) {
        case Text::Message: return "message";
        case Text::Message2: return "message2";
        case Text::Turn: return "turn";
        case Text::BlackCount: return "blackscore";
        case Text::WhiteCount: return "whitescore";
    }
    return "unknown-label";
}

std::string_view word(Menu item) {
    switch (item) {
        case Menu::Matches: return "game";
        case Menu::ResetBoard: return "allclear";
        case Menu::StopMatch: return "stop";
        case Menu::Save: return "save";
        case Menu::Load: return "load";
        case Menu::Designs: return "colour";
    }
    return "unknown-menu";
}

std::string_view word(Phase phase) {
    switch (phase) {
        case Phase::Editing: return "editing";
        case Phase::TurnPending: return "turnpending";
        case Phase::HumanToMove: return "humantomove";
        case Phase::ComputerToMove: return "computertomove";
        case Phase::Placing: return "placing";
        case Phase::Turning: return "turning";
    }
    return "unknown-phase";
}

std::string_view word(Pointer pointer) {
    switch (pointer) {
        case Pointer::Crosshair: return "crosshair";
        case Pointer::UpArrow: return "uparrow";
        case Pointer::Hourglass: return "hourglass";
    }
    return "unknown-pointer";
}

// The commands the runs choose, with their players.
constexpr Command dogAgainstOwner = Command::DogVsOwner;  // dog black, owner white
constexpr Command ownerAgainstDog = Command::OwnerVsDog;  // owner black, dog white
constexpr Command missions = Command::Missions;

std::string_view word(Command item) {
    if (item == dogAgainstOwner) return "dog-black-owner-white";
    if (item == ownerAgainstDog) return "owner-black-dog-white";
    if (item == missions) return "mission";
    return "unknown-command";
}

// The events a run feeds the game.
void startup(Stage& stage) {
    stage.startup();
}
void choose(Stage& stage, Command item) {
    stage.command(item);
}
void click(Stage& stage, int square) {
    stage.squareClicked(square);
}
// The steps reach the game through the fake's own Stage::proceed.

// ---- Formatting -----------------------------------------------------------------------------

std::string number(std::int64_t n) {
    return std::to_string(n);
}

std::string colour(Rgb c) {
    return number(c.r) + " " + number(c.g) + " " + number(c.b);
}

// Quoted, so that leading, trailing and empty texts show.
std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

// ---- RecordingView --------------------------------------------------------------------------

RecordingView::RecordingView() {
    beforeTick = [this] {
        note("step " + std::string(stage != nullptr ? word(stage->snapshot().phase) : "") + " at " +
             number(now));
    };
}

void RecordingView::squareOp(std::string_view op, int square, std::string argument) {
    if (op == runOp && argument == runArgument && square == runLast + 1) {
        runLast = square;
        return;
    }
    flush();
    runOp = op;
    runArgument = std::move(argument);
    runFirst = square;
    runLast = square;
}

void RecordingView::flush() {
    if (runOp.empty()) return;
    std::string line = runOp;
    if (runFirst == runLast) {
        line += " square " + number(runFirst);
    } else {
        line += " squares " + number(runFirst) + ".." + number(runLast);
    }
    lines.push_back(line + " " + runArgument);
    runOp.clear();
    runArgument.clear();
    runLast = -2;
}

void RecordingView::note(std::string line) {
    flush();
    lines.push_back(std::move(line));
}

std::vector<std::string> RecordingView::take() {
    flush();
    return std::move(lines);
}

void RecordingView::showPicture(int square, int slot) {
    squareOp("picture", square, "slot " + number(slot));
    FakeView::showPicture(square, slot);
}

void RecordingView::showHint(int square, bool shown) {
    squareOp("hint", square, shown ? "shown" : "hidden");
    FakeView::showHint(square, shown);
}

void RecordingView::setHintWidth(int square, int pixels) {
    squareOp("hintwidth", square, "pixels " + number(pixels));
    FakeView::setHintWidth(square, pixels);
}

void RecordingView::setPointer(int square, Pointer pointer) {
    squareOp("pointer", square, std::string(word(pointer)));
    FakeView::setPointer(square, pointer);
}

void RecordingView::setText(Text label, std::string_view utf8) {
    note("text " + std::string(word(label)) + " " + quoted(utf8));
    FakeView::setText(label, utf8);
}

void RecordingView::setTurnColours(Rgb background, Rgb text) {
    note("turncolours background " + colour(background) + " text " + colour(text));
    FakeView::setTurnColours(background, text);
}

void RecordingView::showPortrait(int slot) {
    note("portrait slot " + number(slot));
    FakeView::showPortrait(slot);
}

void RecordingView::setBoardColour(Rgb c) {
    note("boardcolour " + colour(c));
    FakeView::setBoardColour(c);
}

void RecordingView::setWindowColour(Rgb c) {
    note("windowcolour " + colour(c));
    FakeView::setWindowColour(c);
}

void RecordingView::showMenus(const MenuState& shown) {
    std::string line = "menus";
    for (int i = 0; i < menuCount; ++i) {
        const auto item = static_cast<Menu>(i);
        line.append(i == 0 ? " " : ", ").append(word(item));
        line.append(shown.enabled(item) ? " on" : " off");
    }
    note(line);
    FakeView::showMenus(shown);
}

void RecordingView::announce(std::string_view utf8) {
    FakeView::announce(utf8);  // kept by the fake for the tests that read it, and not written
}

void RecordingView::schedule(int milliseconds) {
    note("schedule " + number(milliseconds));
    FakeView::schedule(milliseconds);
}

void RecordingView::cancel() {
    note("cancel");
    FakeView::cancel();
}

std::uint32_t RecordingClock::seed() {
    ++reads;
    return reads * 2654435761U + static_cast<std::uint32_t>(digit);
}

// ---- Runs -----------------------------------------------------------------------------------

namespace {

// Feeds one event and lets the game run until it waits; a run that never comes to rest is
// written down as such, so the comparison fails on it.
void settle(RecordingView& view) {
    if (!view.runUntilIdle()) view.note("still running after a million ticks");
}

// The human's clicks through all seven missions against the dog, one text of squares (column
// letter, row number) a mission, found by a search over the human's moves with the dog's replies
// taken from the game itself. Before them comes a click on an occupied square, which shows the
// legal moves instead of playing.
constexpr int occupiedSquare = 0;
constexpr std::array<std::string_view, 7> missionClicks{
    "d3 b3 f5 f3 b1 c4 a2 c2 b5 a5 d2 b7 e2 f1 g2 g3 g5 h4 e6 d7 f6 h2 a8 e7 c8 e8 g8 h7 h6",
    "a4 a2 e1 d4 e4 h1 h4 h2 f6 b1 d3 a1 c6 a6 a8 h5 f8 c8 c7 h8 g7 h6 d7",
    "d3 b3 c4 f5 e6 g7 e3 f3 e2 b5 g2 g6 d6 d7 b7 e7",
    "d3 b3 f5 f3 b1 c4 a2 c2 b5 d2 b6 a5 f1 e1 a7 g5 g3 g7 h4 h2 h7 f6 e7 e6 d7 c6 c7 b8",
    "d3 b3 d6 b6 f6 d7 d8 g3 b4 f7 b7 d1 f1 g5 c1 g1 b2 h2 h4 b1 h8 h7",
    "d3 b3 f5 f3 c4 b5 f1 d2 a7 a4 b7 d8 d7 a2 c1 d1 c6 f8 f6 b8 h3",
    "d3 f5 c2 c4 f2 e2 g3 b2 b4 g2 d6 b6 b7 b5 d7 f7 a8 h8 h1",
};

int squareOf(std::string_view name) {
    return static_cast<int>((name[1] - '1') * 8 + (name[0] - 'a'));
}

}  // namespace

Recorded spectatorMatch(bool dogBlack, int digit) {
    RecordingView view;
    RecordingClock clock(digit);
    Stage stage(view, clock);
    view.stage = &stage;
    const Command item = dogBlack ? dogAgainstOwner : ownerAgainstDog;
    Recorded run;
    view.note("# " + std::string(word(item)) + ", seconds digit " + number(digit));
    view.note("event startup");
    startup(stage);
    view.note("event command " + std::string(word(item)));
    choose(stage, item);
    settle(view);
    view.note("# idle at " + number(view.now));
    run.lines = view.take();
    return run;
}

Recorded missionRun() {
    constexpr int digit = 7;
    RecordingView view;
    RecordingClock clock(digit);
    Stage stage(view, clock);
    view.stage = &stage;
    Recorded run;
    view.note("# missions against the dog, seconds digit " + number(digit));
    view.note("event startup");
    startup(stage);
    view.note("event command " + std::string(word(missions)));
    choose(stage, missions);
    settle(view);
    const auto clickOn = [&](int square) {
        view.note("event click square " + number(square));
        click(stage, square);
        settle(view);
    };
    clickOn(occupiedSquare);
    for (const std::string_view clicks : missionClicks) {
        for (std::size_t at = 0; at + 2 <= clicks.size(); at += 3)
            clickOn(squareOf(clicks.substr(at, 2)));
    }
    view.note("# idle at " + number(view.now));
    run.lines = view.take();
    return run;
}

std::string runFile(int index) {
    if (index >= 20) return "mission-run.log";
    return std::string(index < 10 ? "dog-black-owner-white" : "owner-black-dog-white") + "-digit" +
           number(index % 10) + ".log";
}

Recorded record(int index) {
    Recorded run =
        index >= 20 ? missionRun() : spectatorMatch(index < 10, static_cast<int>(index % 10));
    run.file = runFile(index);
    return run;
}

}  // namespace rumona::record
