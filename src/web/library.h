// What the page's script does for the C++ side (library.js): each call draws, says or schedules
// one thing. Texts go as UTF-8 bytes and their length, so a string_view needs no NUL.
#pragma once

#include <cstddef>

extern "C" {

// ---- the window as built at start-up ---------------------------------------------------------
// A control's rectangle in the window's pixels, under its place's name.
void jsPlace(const char* name, int x, int y, int width, int height);
// The client area's size, the window's language (its lang attribute) and title.
void jsWindow(int width, int height, const char* language, const char* title, std::size_t size);
// A text that stands in a control the game never writes: the headings, the dialog's lines;
// an address shows in the colour of addresses.
void jsCaption(const char* name, const char* utf8, std::size_t size, int address);
// A colour of the face's fixed parts (face/colours.h), as 0xRRGGBB, under its name.
void jsColour(const char* name, int colour);
// One row of the menus (face/menus.h), with its caption translated.
void jsMenuRow(int depth, int kind, const char* name, const char* caption, std::size_t size,
               int command, int index, int action);
// The help page for the language, a path inside the page's folder.
void jsHelpPage(const char* path);
// A picture's XPM strings, `count` of them; the window icon is number -1.
void jsPicture(int number, const char* const* xpm, int count);
// The picture the squares show as the pointer `pointer` (View's Pointer), its hot spot at x, y.
void jsPointerPicture(int pointer, const char* const* xpm, int count, int x, int y);

// The splash: the logo drawn on a canvas of its size, shapes and texts in the logo's pixels,
// then shown for `milliseconds` over the window, under its name for screen readers.
void jsLogoCanvas(int width, int height, int background);
void jsLogoShape(int ellipse, double left, double top, double width, double height, int fill,
                 int outline, int outlineWidth);
void jsLogoText(const char* utf8, std::size_t size, double left, double top, double width,
                double height, double points, int colour, int alpha, int alignRight);
void jsSplash(int milliseconds, const char* name, std::size_t size);

// ---- the View --------------------------------------------------------------------------------
void jsShowPicture(int square, int picture, const char* name, std::size_t size);
void jsShowHint(int square, int shown);
void jsHintWidth(int square, int pixels);
void jsPointer(int square, int pointer);
void jsText(int label, const char* utf8, std::size_t size, const char* name, std::size_t nameSize);
void jsTurnColours(int background, int text);
void jsPortrait(int picture, const char* name, std::size_t size);
void jsBoardColour(int colour);
void jsWindowColour(int colour);
void jsMenuEnabled(const char* name, int enabled);
void jsAnnounce(const char* utf8, std::size_t size);
void jsSchedule(int milliseconds);
void jsCancel();

// ---- the board files ---------------------------------------------------------------------
// Slot 1..3's store is rumona.data<slot>. Puts the slot's stored bytes into the file at `path`, or
// removes the file where none are stored. Before a save, stands a folder in the file's place where
// the store refuses writing, so that the save fails as it does on a disk that refuses it; else
// the save's rename into `path` stores the bytes, and fails as a full disk does if the store
// cannot take them.
void jsSlotFetch(int slot, const char* path, int forSave);
// After a save: the renames store nothing more, and the folder of a refused one goes.
void jsSlotSaved(int slot, const char* path);

// ---- the clock ---------------------------------------------------------------------------
int jsSecondsDigit();
unsigned jsTimeSeed();
}
