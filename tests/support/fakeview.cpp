/*
 * Stands in for the game's window: it keeps the last value told for each square and label, and can
 * log the calls as text. It also plays the timer, holding at most one pending tick in virtual
 * time, so no real waiting happens. The stage asks for a tick through schedule; a test then drives
 * step, runFor or runUntilIdle, which call back into the stage, which may schedule the next.
 * Announcements go to a ring and are read back by running number.
 */
#include "support/fakeview.h"

#include <algorithm>
#include <cstdio>

namespace rumona::test {

namespace {

const char* textName(Text t) {
    // Indexed by the enum's value, so the order here must follow the order of Text.
    static constexpr const char* names[] = {"message", "message2", "turn", "blackcount",
                                            "whitecount"};
    return names[static_cast<int>(t)];
}

}  // namespace

void FakeView::note(std::string entry) {
    if (logging) log.push_back(std::move(entry));
}

void FakeView::showPicture(int square, int picture) {
    pictures[square] = picture;
    // Testing logging here as well as in note avoids building the string when nothing is logged.
    if (logging) note("picture " + std::to_string(square) + " " + std::to_string(picture));
}

void FakeView::showHint(int square, bool shown) {
    hints[square] = shown;
    if (logging && shown) note("hint " + std::to_string(square));
}

void FakeView::setHintWidth(int square, int pixels) {
    hintWidths[square] = pixels;
}

void FakeView::setPointer(int square, Pointer pointer) {
    pointers[square] = pointer;
}

void FakeView::setPlayable(int square, bool shown) {
    // The comparison must come before the store, or every call would count as a repeat.
    if (playable[square] == shown) ++playableRepeats;
    playable[square] = shown;
    ++playableTold;
}

void FakeView::setText(Text label, std::string_view utf8) {
    const auto i = static_cast<std::size_t>(label);
    // Text longer than the buffer is cut at a byte count, while the log gets it whole.
    const std::size_t length = std::min(utf8.size(), texts[i].size());
    std::copy_n(utf8.data(), length, texts[i].data());
    textLengths[i] = length;
    if (logging) note(std::string(textName(label)) + " " + std::string(utf8));
}

std::string_view FakeView::text(Text label) const {
    const auto i = static_cast<std::size_t>(label);
    return {texts[i].data(), textLengths[i]};
}

void FakeView::setTurnColours(Rgb background, Rgb text) {
    turnBackground = background;
    turnText = text;
    if (logging) note("turncolours");
}

void FakeView::showPortrait(int picture) {
    portrait = picture;
    if (logging) note("portrait " + std::to_string(picture));
}

void FakeView::setBoardColour(Rgb colour) {
    boardColour = colour;
    if (logging) note("boardcolour");
}

void FakeView::setWindowColour(Rgb colour) {
    windowColour = colour;
    if (logging) note("windowcolour");
}

void FakeView::showMenus(const MenuState& shown) {
    menus = shown;
    if (logging) note("menus " + enabledNames(shown));
}

void FakeView::announce(std::string_view utf8) {
    const auto i = static_cast<std::size_t>(announcements % keptAnnouncements);
    const std::size_t length = std::min(utf8.size(), spoken[i].size());
    std::copy_n(utf8.data(), length, spoken[i].data());
    spokenLengths[i] = length;
    ++announcements;
    if (logging) note("announce " + std::string(utf8));
}

std::string_view FakeView::announcement(std::int64_t number) const {
    // Only the newest keptAnnouncements entries still exist; an older number's slot holds a later
    // text, so the answer is empty.
    if (number < 0 || number >= announcements ||
        announcements - number > static_cast<std::int64_t>(keptAnnouncements))
        return {};
    const auto i = static_cast<std::size_t>(number % keptAnnouncements);
    return {spoken[i].data(), spokenLengths[i]};
}

std::string_view FakeView::lastAnnouncement() const {
    // Before the first announcement this asks for number -1 and gets an empty view.
    return announcement(announcements - 1);
}

std::vector<std::string> FakeView::announcedSince(std::int64_t from) const {
    std::vector<std::string> said;
    const std::int64_t oldest = std::max(
        {from, announcements - static_cast<std::int64_t>(keptAnnouncements), std::int64_t{0}});
    for (std::int64_t n = oldest; n < announcements; ++n)
        said.emplace_back(announcement(n));
    return said;
}

void FakeView::schedule(int milliseconds) {
    if (logging) note("schedule " + std::to_string(milliseconds));
    scheduled = true;
    delay = milliseconds;
    // At least 1 ms ahead, so a stage that keeps asking for 0 still moves time on and runFor ends:
    // at 500, a delay of 0 falls due at 501.
    due = now + std::max(milliseconds, 1);
}

void FakeView::cancel() {
    if (logging) note("cancel");
    scheduled = false;
}

int FakeView::hintsShown() const {
    return static_cast<int>(std::count(hints.begin(), hints.end(), true));
}

bool FakeView::allPointers(Pointer pointer) const {
    return std::all_of(pointers.begin(), pointers.end(),
                       [pointer](Pointer p) { return p == pointer; });
}

bool FakeView::step() {
    if (!scheduled) return false;
    now = std::max(now, due);
    // Cleared before the stage runs, so that a tick it schedules from proceed survives.
    scheduled = false;
    ++ticks;
    if (beforeTick) beforeTick();
    if (stage != nullptr) stage->proceed();
    if (afterTick) afterTick();
    return true;
}

void FakeView::runFor(std::int64_t milliseconds) {
    const std::int64_t end = now + milliseconds;
    while (scheduled && due <= end)
        step();
    // Time left after the last tick passes too; a tick due later stays pending.
    now = end;
}

bool FakeView::runUntilIdle(std::int64_t limit) {
    for (std::int64_t i = 0; i < limit; ++i) {
        if (!step()) return true;
    }
    // The last allowed tick may have scheduled nothing, which also counts as idle.
    return !scheduled;
}

int FakeClock::secondsDigit() {
    const auto reading = static_cast<std::size_t>(digitReads++);
    if (script.empty()) return digit;
    // The last entry repeats once the script runs out: 3, 7 reads as 3, 7, 7.
    return script[std::min(reading, script.size() - 1)];
}

}  // namespace rumona::test
