// What the page's script does for the C++ side (library.js): each call draws, says or schedules
// one thing. Texts go as UTF-8 bytes and their length, so a string_view needs no NUL.
#pragma once

#include <cstddef>

extern "C" {

// ---- the window as built at start-up ---------------------------------------------------------
// A control's rectangle in the window's pixels, under its place's name.
void js_place(const char* name, int x, int y, int width, int height);
// The client area's size, the window's language (its lang attribute) and title.
void js_window(int width, int height, const char* language, const char* title, std::size_t size);
// A text that stands in a control the game never writes: the headings, the dialog's lines;
// an address shows in the colour of addresses.
void js_caption(const char* name, const char* utf8, std::size_t size, int address);
// One row of the menus (face/menus.h), with its caption translated.
void js_menu_row(int depth, int kind, const char* name, const char* caption, std::size_t size,
                 int command, int index, int action);
// A picture's XPM strings, `count` of them; the window icon is number -1.
void js_picture(int number, const char* const* xpm, int count);

// ---- the View --------------------------------------------------------------------------------
void js_show_picture(int square, int picture, const char* name, std::size_t size);
void js_show_hint(int square, int shown);
void js_hint_width(int square, int pixels);
void js_pointer(int square, int pointer);
void js_text(int label, const char* utf8, std::size_t size, const char* name, std::size_t nameSize);
void js_turn_colours(int background, int text);
void js_portrait(int picture, const char* name, std::size_t size);
void js_board_colour(int colour);
void js_window_colour(int colour);
void js_menu_enabled(const char* name, int enabled);
void js_announce(const char* utf8, std::size_t size);
void js_schedule(int milliseconds);
void js_cancel();

// ---- the board files ---------------------------------------------------------------------
// Slot 1..3's store is rumona.data<slot>. Puts the slot's stored bytes into the file at `path`, or
// removes the file where none are stored; before a save, stands a folder in the file's place where
// the store refuses writing, so that the save fails as it does on a disk that refuses it.
void js_slot_fetch(int slot, const char* path, int forSave);
// Stores the file's bytes for the slot after a save, and removes the folder of a refused one.
void js_slot_store(int slot, const char* path);

// ---- the clock ---------------------------------------------------------------------------
int js_seconds_digit();
unsigned js_time_seed();
}
