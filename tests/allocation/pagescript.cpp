/*
 * Records what the page's view asks of its script in one shared PageScript, which tests read as
 * differences between two copies of the counters. Most calls made during play pass through call()
 * and, where they carry text, read(). Scheduling only sets a flag and a delay: the test's own loop
 * clears the flag and runs the step, so no timer is involved.
 */
#include "allocation/pagescript.h"

#include <cstddef>

#include "web/library.h"

namespace rumona::test {

PageScript& pageScript() {
    static PageScript script;
    return script;
}

namespace {

// Reads each byte of a text, as the script's UTF8ToString does.
void read(const char* utf8, std::size_t size) {
    // A size of 0 never touches the pointer; a zero byte inside the size is read but not counted.
    for (std::size_t i = 0; i < size; ++i)
        pageScript().textBytes += utf8[i] != '\0' ? 1 : 0;
}

void call() {
    ++pageScript().calls;
}

}  // namespace

}  // namespace rumona::test

using rumona::test::pageScript;

extern "C" {

// These leave every counter alone, calls included.
void jsPlace(const char*, int, int, int, int) {}
void jsWindow(int, int, const char*, const char*, std::size_t) {}
void jsColour(const char*, int) {}
void jsCaption(const char*, const char*, std::size_t, int) {}
void jsMenuRow(int, int, const char*, const char*, std::size_t, int, int, int) {}
void jsHelpPage(const char*) {}
void jsPicture(int, const char* const*, int) {}
void jsPointerPicture(int, const char* const*, int, int, int) {}
void jsLogoCanvas(int, int, int) {}
void jsLogoShape(int, double, double, double, double, int, int, int) {}
void jsLogoText(const char*, std::size_t, double, double, double, double, double, int, int, int) {}
void jsSplash(int, const char*, std::size_t) {}

void jsShowPicture(int, int, const char* name, std::size_t size) {
    rumona::test::call();
    ++pageScript().pictures;
    rumona::test::read(name, size);
}
// Hiding a hint, with shown 0, raises calls but not hintsShown.
void jsShowHint(int, int shown) {
    rumona::test::call();
    if (shown != 0) ++pageScript().hintsShown;
}
void jsHintWidth(int, int) {
    rumona::test::call();
}
void jsPointer(int, int) {
    rumona::test::call();
    ++pageScript().pointers;
}
void jsText(int, const char* utf8, std::size_t size, const char* name, std::size_t nameSize) {
    rumona::test::call();
    ++pageScript().texts;
    rumona::test::read(utf8, size);
    rumona::test::read(name, nameSize);
}
void jsTurnColours(int, int) {
    rumona::test::call();
}
void jsPortrait(int, const char* name, std::size_t size) {
    rumona::test::call();
    rumona::test::read(name, size);
}
void jsBoardColour(int) {
    rumona::test::call();
}
void jsWindowColour(int) {
    rumona::test::call();
}
void jsMenuEnabled(const char* name, int) {
    rumona::test::call();
    // No size comes with this name, so it must end in a null byte.
    for (const char* c = name; *c != '\0'; ++c)
        ++pageScript().textBytes;
}
void jsAnnounce(const char* utf8, std::size_t size) {
    rumona::test::call();
    ++pageScript().announced;
    rumona::test::read(utf8, size);
}
// There is one slot: scheduling again before the step has run replaces the delay and still leaves
// one step due.
void jsSchedule(int milliseconds) {
    rumona::test::call();
    pageScript().due = true;
    pageScript().milliseconds = milliseconds;
}
void jsCancel() {
    rumona::test::call();
    pageScript().due = false;
}

void jsSlotFetch(int, const char*, int) {}
void jsSlotSaved(int, const char*) {}

// The digit and the seed are constants, so they don't vary between runs.
int jsSecondsDigit() {
    return 7;
}
unsigned jsTimeSeed() {
    return 12345u;
}
}
