// The C++ side's calls into the page (library.h): each turns its arguments into JavaScript
// values and hands them to the page's script (page.js), which alone touches the document.
'use strict';

mergeInto(LibraryManager.library, {
  js_place: function (name, x, y, width, height) {
    Page.place(UTF8ToString(name), x, y, width, height);
  },
  js_window: function (width, height, language, title, size) {
    Page.window(width, height, UTF8ToString(language), UTF8ToString(title, size));
  },
  js_caption: function (name, text, size, address) {
    Page.caption(UTF8ToString(name), UTF8ToString(text, size), address !== 0);
  },
  js_menu_row: function (depth, kind, name, caption, size, command, index, action) {
    Page.menuRow(depth, kind, UTF8ToString(name), UTF8ToString(caption, size), command, index,
                 action);
  },
  js_picture: function (number, xpm, count) {
    const lines = [];
    for (let i = 0; i < count; ++i) lines.push(UTF8ToString(HEAPU32[(xpm >> 2) + i]));
    Page.picture(number, lines);
  },

  js_show_picture: function (square, picture, name, size) {
    Page.showPicture(square, picture, UTF8ToString(name, size));
  },
  js_show_hint: function (square, shown) {
    Page.showHint(square, shown !== 0);
  },
  js_hint_width: function (square, pixels) {
    Page.hintWidth(square, pixels);
  },
  js_pointer: function (square, pointer) {
    Page.pointer(square, pointer);
  },
  js_text: function (label, text, size, name, nameSize) {
    Page.text(label, UTF8ToString(text, size), UTF8ToString(name, nameSize));
  },
  js_turn_colours: function (background, text) {
    Page.turnColours(background, text);
  },
  js_portrait: function (picture, name, size) {
    Page.portrait(picture, UTF8ToString(name, size));
  },
  js_board_colour: function (colour) {
    Page.boardColour(colour);
  },
  js_window_colour: function (colour) {
    Page.windowColour(colour);
  },
  js_menu_enabled: function (name, enabled) {
    Page.menuEnabled(UTF8ToString(name), enabled !== 0);
  },
  js_announce: function (text, size) {
    Page.announce(UTF8ToString(text, size));
  },
  js_schedule: function (milliseconds) {
    Page.schedule(milliseconds);
  },
  js_cancel: function () {
    Page.cancel();
  },

  js_slot_fetch__deps: ['$FS'],
  js_slot_fetch: function (slot, path, forSave) {
    const file = UTF8ToString(path);
    if (FS.analyzePath(file).exists) FS.unlink(file);
    if (forSave !== 0) {
      // A folder where the file would go makes the game's save fail, with its own message.
      if (!Page.storeWritable()) FS.mkdir(file);
      return;
    }
    const bytes = Page.storedSlot(slot);
    if (bytes !== null) FS.writeFile(file, bytes);
  },
  js_slot_store__deps: ['$FS'],
  js_slot_store: function (slot, path) {
    const file = UTF8ToString(path);
    const found = FS.analyzePath(file);
    if (!found.exists) return;
    if (FS.isDir(found.object.mode)) {
      FS.rmdir(file);
      return;
    }
    Page.storeSlot(slot, FS.readFile(file));
  },

  js_seconds_digit: function () {
    return new Date().getSeconds() % 10;
  },
  js_time_seed: function () {
    const now = new Date();
    return (((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 +
            now.getMilliseconds()) >>> 0;
  },
});
