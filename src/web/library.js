// The C++ side's calls into the page (library.h): each turns its arguments into JavaScript
// values and hands them to the page's script (page.js), which alone touches the document.
'use strict';

mergeInto(LibraryManager.library, {
  jsPlace: function (name, x, y, width, height) {
    Page.place(UTF8ToString(name), x, y, width, height);
  },
  jsWindow: function (width, height, language, title, size) {
    Page.window(width, height, UTF8ToString(language), UTF8ToString(title, size));
  },
  jsCaption: function (name, text, size, address) {
    Page.caption(UTF8ToString(name), UTF8ToString(text, size), address !== 0);
  },
  jsColour: function (name, colour) {
    Page.colour(UTF8ToString(name), colour);
  },
  jsMenuRow: function (depth, kind, name, caption, size, command, index, action) {
    Page.menuRow(depth, kind, UTF8ToString(name), UTF8ToString(caption, size), command, index,
                 action);
  },
  jsHelpPage: function (path) {
    Page.helpPage(UTF8ToString(path));
  },
  jsPicture: function (number, xpm, count) {
    const lines = [];
    for (let i = 0; i < count; ++i) lines.push(UTF8ToString(HEAPU32[(xpm >> 2) + i]));
    Page.picture(number, lines);
  },
  jsPointerPicture: function (pointer, xpm, count, x, y) {
    const lines = [];
    for (let i = 0; i < count; ++i) lines.push(UTF8ToString(HEAPU32[(xpm >> 2) + i]));
    Page.pointerPicture(pointer, lines, x, y);
  },

  jsLogoCanvas: function (width, height, background) {
    Page.logoCanvas(width, height, background);
  },
  jsLogoShape: function (ellipse, left, top, width, height, fill, outline, outlineWidth) {
    Page.logoShape(ellipse !== 0, left, top, width, height, fill, outline, outlineWidth);
  },
  jsLogoText: function (text, size, left, top, width, height, points, colour, alpha, right) {
    Page.logoText(UTF8ToString(text, size), left, top, width, height, points, colour, alpha,
                  right !== 0);
  },
  jsSplash: function (milliseconds, name, size) {
    Page.splash(milliseconds, UTF8ToString(name, size));
  },

  jsShowPicture: function (square, picture, name, size) {
    Page.showPicture(square, picture, UTF8ToString(name, size));
  },
  jsShowHint: function (square, shown) {
    Page.showHint(square, shown !== 0);
  },
  jsHintWidth: function (square, pixels) {
    Page.hintWidth(square, pixels);
  },
  jsPointer: function (square, pointer) {
    Page.pointer(square, pointer);
  },
  jsText: function (label, text, size, name, nameSize) {
    Page.text(label, UTF8ToString(text, size), UTF8ToString(name, nameSize));
  },
  jsTurnColours: function (background, text) {
    Page.turnColours(background, text);
  },
  jsPortrait: function (picture, name, size) {
    Page.portrait(picture, UTF8ToString(name, size));
  },
  jsBoardColour: function (colour) {
    Page.boardColour(colour);
  },
  jsWindowColour: function (colour) {
    Page.windowColour(colour);
  },
  jsMenuEnabled: function (name, enabled) {
    Page.menuEnabled(UTF8ToString(name), enabled !== 0);
  },
  jsAnnounce: function (text, size) {
    Page.announce(UTF8ToString(text, size));
  },
  jsSchedule: function (milliseconds) {
    Page.schedule(milliseconds);
  },
  jsCancel: function () {
    Page.cancel();
  },

  // The page's store is the slots' disk. The rename that puts a finished save in the slot's
  // place first puts its bytes in the store, and fails as on a full disk where the store
  // refuses them: the game sees its save fail, says so in its own words and keeps the board.
  $savingSlot: {slot: 0, file: ''},
  $storeOnRename__deps: ['$FS', '$PATH_FS', '$savingSlot'],
  $storeOnRename: function () {
    if (FS.rename.storesSlots) return;
    const rename = FS.rename;
    FS.rename = function (from, to) {
      const slot = savingSlot.slot;
      if (slot !== 0 && PATH_FS.resolve(to) === PATH_FS.resolve(savingSlot.file) &&
          !Page.storeSlot(slot, FS.readFile(from))) {
        throw new FS.ErrnoError({{{ cDefine('ENOSPC') }}});
      }
      rename(from, to);
    };
    FS.rename.storesSlots = true;
  },
  jsSlotFetch__deps: ['$FS', '$savingSlot', '$storeOnRename'],
  jsSlotFetch: function (slot, path, forSave) {
    const file = UTF8ToString(path);
    if (FS.analyzePath(file).exists) FS.unlink(file);
    if (forSave !== 0) {
      // A folder where the file would go makes the game's save fail, with its own message.
      if (!Page.storeWritable()) {
        FS.mkdir(file);
        return;
      }
      storeOnRename();
      savingSlot.slot = slot;
      savingSlot.file = file;
      return;
    }
    const bytes = Page.storedSlot(slot);
    if (bytes !== null) FS.writeFile(file, bytes);
  },
  jsSlotSaved__deps: ['$FS', '$savingSlot'],
  jsSlotSaved: function (slot, path) {
    savingSlot.slot = 0;
    const file = UTF8ToString(path);
    const found = FS.analyzePath(file);
    if (found.exists && FS.isDir(found.object.mode)) FS.rmdir(file);
  },

  jsSecondsDigit: function () {
    return new Date().getSeconds() % 10;
  },
  jsTimeSeed: function () {
    const now = new Date();
    return (((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 +
            now.getMilliseconds()) >>> 0;
  },
});
