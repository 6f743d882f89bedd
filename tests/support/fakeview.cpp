#include "support/fakeview.h"

#include <algorithm>
#include <cstdio>

namespace rumona::test {

namespace {

const char* textname(Text t) {
    static constexpr const char* names[] = {"message", "message2", "turn", "blackcount",
                                            "whitecount"};
    return names[static_cast<int>(t)];
}

const char* menuname(Menu m) {
    static constexpr const char* names[] = {"matches", "resetboard", "stopmatch",
                                            "save",    "load",       "designs"};
    return names[static_cast<int>(m)];
}

const char* timername(Timer t) {
    static constexpr const char* names[] = {"turn", "computer", "flip"};
    return names[static_cast<int>(t)];
}

}  // namespace

void FakeView::note(std::string entry) {
    if (logging) log.push_back(std::move(entry));
}

void FakeView::showpicture(int16_t square, int16_t slot) {
    pictures[square] = slot;
    if (logging) note("picture " + std::to_string(square) + " " + std::to_string(slot));
}

void FakeView::showhint(int16_t square, bool shown) {
    hints[square] = shown;
    if (logging && shown) note("hint " + std::to_string(square));
}

void FakeView::sethintwidth(int16_t square, int16_t pixels) {
    hintwidths[square] = pixels;
}

void FakeView::setpointer(int16_t square, Pointer pointer) {
    pointers[square] = pointer;
}

void FakeView::settext(Text label, std::string_view utf8) {
    const auto i = static_cast<std::size_t>(label);
    const std::size_t length = std::min(utf8.size(), texts[i].size());
    std::copy_n(utf8.data(), length, texts[i].data());
    textlengths[i] = length;
    if (logging) note(std::string(textname(label)) + " " + std::string(utf8));
}

std::string_view FakeView::text(Text label) const {
    const auto i = static_cast<std::size_t>(label);
    return {texts[i].data(), textlengths[i]};
}

void FakeView::setturncolours(Rgb background, Rgb text) {
    turnbackground = background;
    turntext = text;
    if (logging) note("turncolours");
}

void FakeView::showportrait(int16_t slot) {
    portrait = slot;
    if (logging) note("portrait " + std::to_string(slot));
}

void FakeView::setboardcolour(Rgb colour) {
    boardcolour = colour;
    if (logging) note("boardcolour");
}

void FakeView::setwindowcolour(Rgb colour) {
    windowcolour = colour;
    if (logging) note("windowcolour");
}

void FakeView::enablemenu(Menu item, bool enabled) {
    menus[static_cast<int>(item)] = enabled;
    if (logging) note(std::string(enabled ? "enable " : "disable ") + menuname(item));
}

void FakeView::announce(std::string_view utf8) {
    const auto i = static_cast<std::size_t>(announcements % keptannouncements);
    const std::size_t length = std::min(utf8.size(), spoken[i].size());
    std::copy_n(utf8.data(), length, spoken[i].data());
    spokenlengths[i] = length;
    ++announcements;
    if (logging) note("announce " + std::string(utf8));
}

std::string_view FakeView::announcement(std::int64_t number) const {
    if (number < 0 || number >= announcements ||
        announcements - number > static_cast<std::int64_t>(keptannouncements))
        return {};
    const auto i = static_cast<std::size_t>(number % keptannouncements);
    return {spoken[i].data(), spokenlengths[i]};
}

std::string_view FakeView::lastannouncement() const {
    return announcement(announcements - 1);
}

std::vector<std::string> FakeView::announcedsince(std::int64_t from) const {
    std::vector<std::string> said;
    const std::int64_t oldest = std::max(
        {from, announcements - static_cast<std::int64_t>(keptannouncements), std::int64_t{0}});
    for (std::int64_t n = oldest; n < announcements; ++n)
        said.emplace_back(announcement(n));
    return said;
}

void FakeView::enabletimer(Timer timer, bool enabled) {
    TimerState& t = timers[static_cast<int>(timer)];
    if (logging) note(std::string(enabled ? "start " : "stop ") + timername(timer));
    if (!enabled) {
        t.enabled = false;
        return;
    }
    if (t.enabled) return;  // enabling an enabled timer does not restart it
    t.enabled = true;
    t.due = now + std::max<int16_t>(t.interval, 1);
    t.order = ++order;
}

void FakeView::settimerinterval(Timer timer, int16_t milliseconds) {
    timers[static_cast<int>(timer)].interval = milliseconds;
    if (logging)
        note(std::string("interval ") + timername(timer) + " " + std::to_string(milliseconds));
}

bool FakeView::timerenabled(Timer timer) const {
    return timers[static_cast<int>(timer)].enabled;
}

int FakeView::enabledtimers() const {
    return static_cast<int>(
        std::count_if(timers.begin(), timers.end(), [](const TimerState& t) { return t.enabled; }));
}

int FakeView::hintsshown() const {
    return static_cast<int>(std::count(hints.begin(), hints.end(), true));
}

bool FakeView::allpointers(Pointer pointer) const {
    return std::all_of(pointers.begin(), pointers.end(),
                       [pointer](Pointer p) { return p == pointer; });
}

bool FakeView::nexttimer(Timer& timer) const {
    const TimerState* best = nullptr;
    for (int i = 0; i < timercount; ++i) {
        const TimerState& t = timers[i];
        if (!t.enabled) continue;
        if (best == nullptr || t.due < best->due || (t.due == best->due && t.order < best->order)) {
            best = &t;
            timer = static_cast<Timer>(i);
        }
    }
    return best != nullptr;
}

void FakeView::deliver(Timer timer) {
    TimerState& t = timers[static_cast<int>(timer)];
    now = std::max(now, t.due);
    const std::int64_t ticktime = now;
    ++ticks;
    if (beforetick) beforetick(timer);
    if (stage != nullptr) stage->tick(timer);
    // Still enabled and not restarted by its own handler: the next tick is one interval on,
    // with the interval as it stands now.
    if (t.enabled && t.due <= ticktime) {
        t.due = ticktime + std::max<int16_t>(t.interval, 1);
        t.order = ++order;
    }
    if (aftertick) aftertick();
}

bool FakeView::step() {
    Timer timer{};
    if (!nexttimer(timer)) return false;
    deliver(timer);
    return true;
}

void FakeView::runfor(std::int64_t milliseconds) {
    const std::int64_t end = now + milliseconds;
    Timer timer{};
    while (nexttimer(timer) && timers[static_cast<int>(timer)].due <= end)
        deliver(timer);
    now = end;
}

bool FakeView::rununtilidle(std::int64_t limit) {
    for (std::int64_t i = 0; i < limit; ++i) {
        if (!step()) return true;
    }
    return enabledtimers() == 0;
}

int16_t FakeClock::secondsdigit() {
    const auto reading = static_cast<std::size_t>(digitreads++);
    if (script.empty()) return digit;
    return script[std::min(reading, script.size() - 1)];
}

}  // namespace rumona::test
