// The page: draws what the game's view is told (library.js hands it over) and sends the game
// what the player does. No game logic lives here; every place, caption and picture comes from
// the C++ side at start-up. Texts go in as textContent only, never as markup.
'use strict';

// The language: ?lang=ja|en, else English where the browser's first language is English, else
// Japanese.
function pageLanguage() {
  const asked = new URLSearchParams(window.location.search).get('lang');
  if (asked === 'ja' || asked === 'en') return asked;
  const first = (navigator.languages && navigator.languages[0]) || navigator.language || '';
  return first.toLowerCase().startsWith('en') ? 'en' : 'ja';
}

// The game starts once the page's fonts are in, both weights, so that the splash's logo, drawn
// once on a canvas, is drawn in them; they load meanwhile with the program. A font that fails
// to load leaves the next of the page's fonts, as anywhere else on the page.
const fontsLoaded = Promise.all(['normal', 'bold'].map(function (weight) {
  return document.fonts.load(weight + ' 12px ' + getComputedStyle(document.body).fontFamily);
})).catch(function () {});

var Module = {
  arguments: [pageLanguage()],
  preRun: [function () {
    Module.addRunDependency('fonts');
    fontsLoaded.then(function () { Module.removeRunDependency('fonts'); });
  }],
};

const Page = (function () {
  const client = document.getElementById('client');
  const menubar = document.getElementById('menubar');
  const frame = document.getElementById('window');
  const dialog = document.getElementById('versiondialog');
  const status = document.getElementById('status');
  let announcing = false;  // an announcement of this task is in the live region
  const splash = document.getElementById('splash');
  const help = document.getElementById('helpdialog');
  const helpTitle = document.getElementById('helptitle');
  const helpClose = document.getElementById('helpclose');
  const logo = document.createElement('canvas');
  splash.appendChild(logo);
  const controls = new Map();  // by the layout's names
  const menuItems = new Map();  // by the menus' names
  const pictures = [];  // data: URLs by picture number
  const squares = [];  // the buttons, 0..63
  const hints = [];
  const labels = [];  // by the view's Text
  let grid = null;
  let portraitImage = null;
  let timer = 0;
  let helpPage = '';
  // The squares' pointers by View's Pointer; the up arrow becomes the face's picture, with the
  // system's arrow where a browser takes no picture.
  const cursors = ['crosshair', 'default', 'wait'];

  // Fits the window to the browser's, as a whole, keeping its proportions, from a phone's 320
  // pixels to a large monitor's. The room is the layout viewport's, which a pinch zoom leaves
  // as it is; a phone's browser that found the window wider than itself would otherwise zoom
  // out, report a wider room, and the window would grow after it. The transform leaves the
  // text to be drawn at the scaled size, not stretched from the unscaled one.
  let scale = 1;
  function room() {
    const root = document.documentElement;
    return {width: root.clientWidth, height: root.clientHeight};
  }
  function fit() {
    const width = client.offsetWidth;
    const height = client.offsetHeight + menubar.offsetHeight;
    const browser = room();
    scale = Math.min(browser.width / width, browser.height / height);
    frame.style.transform = 'scale(' + scale + ')';
    frame.style.setProperty('--scale', String(scale));
    frame.style.left = Math.max(0, (browser.width - width * scale) / 2) + 'px';
    frame.style.top = Math.max(0, (browser.height - height * scale) / 2) + 'px';
    for (const item of openMenus) placePopup(item);
  }
  // A turned phone or a resized window refits at once; a match goes on meanwhile.
  window.addEventListener('resize', fit);

  function colour(packed) {
    return '#' + (packed >>> 0).toString(16).padStart(6, '0');
  }

  function setBox(element, x, y, width, height) {
    element.style.left = x + 'px';
    element.style.top = y + 'px';
    element.style.width = width + 'px';
    element.style.height = height + 'px';
  }

  // ---- the board -------------------------------------------------------------------------
  function boardGrid() {
    if (grid) return grid;
    grid = document.createElement('div');
    grid.id = 'board-grid';
    grid.setAttribute('role', 'grid');
    for (let row = 0; row < 8; ++row) {
      const r = document.createElement('div');
      r.setAttribute('role', 'row');
      grid.appendChild(r);
    }
    client.appendChild(grid);
    return grid;
  }

  // The arrows move the focus from square to square and stop at the edges, as on the desktop: a
  // press beyond one has the game say so, once for a key held down.
  function moveFocus(index, dx, dy, repeated) {
    const column = index % 8 + dx;
    const row = Math.floor(index / 8) + dy;
    if (column < 0 || column > 7 || row < 0 || row > 7) {
      if (!repeated) Module._pageKey('E'.charCodeAt(0));
      return;
    }
    Module._pageKey('A'.charCodeAt(0));
    const next = squares[row * 8 + column];
    for (const square of squares) square.tabIndex = -1;
    next.tabIndex = 0;
    next.focus();
  }

  function makeSquare(index) {
    const cell = document.createElement('div');
    cell.setAttribute('role', 'gridcell');
    const button = document.createElement('button');
    button.type = 'button';
    button.id = 'square' + index;
    button.tabIndex = index === 0 ? 0 : -1;
    button.addEventListener('click', function () { Module._pageClick(index); });
    button.addEventListener('keydown', function (event) {
      const moves = {ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1]};
      const move = moves[event.key];
      if (!move || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      moveFocus(index, move[0], move[1], event.repeat);
    });
    const image = document.createElement('img');
    image.alt = '';
    image.hidden = true;
    button.appendChild(image);
    cell.appendChild(button);
    boardGrid().children[Math.floor(index / 8)].appendChild(cell);
    squares[index] = button;
    return cell;
  }

  // ---- the window's controls ---------------------------------------------------------------
  const headings = ['turnheading', 'blackheading', 'whiteheading', 'portraitheading'];
  const textLabels = ['message', 'message2', 'turn', 'blackcount', 'whitecount'];

  function makeControl(name) {
    let match = /^(square|hint)(\d+)$/.exec(name);
    if (match && match[1] === 'square') return makeSquare(Number(match[2]));
    let element;
    if (match) {
      element = document.createElement('div');
      element.className = 'hint';
      element.hidden = true;
      hints[Number(match[2])] = element;
    } else if (headings.includes(name)) {
      element = document.createElement('h2');
      element.className = 'heading';
    } else {
      element = document.createElement('div');
      element.className = name.replace(/\d+$/, '');
      const label = textLabels.indexOf(name);
      if (label >= 0) labels[label] = element;
      // The turn and the counts go by the names the desktop gives them for the ear ("順番 編集中",
      // "黒コマ 2"); ARIA lets no plain element be named, so they are named pictures, as the
      // portrait is.
      if (name === 'turn' || name === 'blackcount' || name === 'whitecount') {
        element.setAttribute('role', 'img');
      }
      if (name === 'portrait') {
        element.setAttribute('role', 'img');
        portraitImage = document.createElement('img');
        portraitImage.alt = '';
        portraitImage.hidden = true;
        element.appendChild(portraitImage);
      }
    }
    element.id = name;
    client.appendChild(element);
    return element;
  }

  function dialogControl(name) {
    const element = document.createElement(name === 'okbutton' ? 'button' : 'p');
    element.id = name;
    if (name === 'okbutton') {
      element.type = 'button';
      element.addEventListener('click', closeVersion);
    }
    dialog.appendChild(element);
    return element;
  }

  function place(name, x, y, width, height) {
    if (name === 'splash') {
      splash.style.width = width + 'px';
      splash.style.height = height + 'px';
      return;
    }
    if (name === 'logo') {
      setBox(logo, x, y, width, height);
      return;
    }
    if (name === 'helpdialog') {
      help.style.width = width + 'px';
      help.style.height = height + 'px';
      return;
    }
    if (name === 'versiondialog') {
      dialog.style.width = width + 'px';
      dialog.style.height = height + 'px';
      return;
    }
    const inDialog = /^line\d$|^okbutton$/.test(name);
    let element = controls.get(name);
    if (!element) {
      element = inDialog ? dialogControl(name) : makeControl(name);
      controls.set(name, element);
    }
    setBox(element, x, y, width, height);
  }

  // ---- the splash -----------------------------------------------------------------------
  function logoContext() {
    return logo.getContext('2d');
  }
  function logoCanvas(width, height, background) {
    logo.width = width;
    logo.height = height;
    const context = logoContext();
    context.fillStyle = colour(background);
    context.fillRect(0, 0, width, height);
  }
  function logoShape(ellipse, left, top, width, height, fill, outline, outlineWidth) {
    const context = logoContext();
    context.beginPath();
    if (ellipse) {
      context.ellipse(left + width / 2, top + height / 2, width / 2, height / 2, 0, 0, 2 * Math.PI);
    } else {
      context.rect(left, top, width, height);
    }
    context.fillStyle = colour(fill);
    context.fill();
    context.lineWidth = outlineWidth;
    context.strokeStyle = colour(outline);
    context.stroke();
  }
  function logoText(text, left, top, width, height, points, packed, alpha, right) {
    const context = logoContext();
    context.font = 'bold ' + points + 'pt ' + getComputedStyle(document.body).fontFamily;
    context.fillStyle = colour(packed);
    context.globalAlpha = alpha / 255;
    context.textAlign = right ? 'right' : 'center';
    context.textBaseline = 'middle';
    context.fillText(text, right ? left + width : left + width / 2, top + height / 2);
    context.globalAlpha = 1;
  }
  function showSplash(milliseconds, name) {
    splash.setAttribute('aria-label', name);
    splash.hidden = false;
    // The window shows once the splash has gone, as the desktop's does.
    frame.classList.add('starting');
    splash.style.left = Math.round((client.offsetWidth - splash.offsetWidth) / 2) + 'px';
    splash.style.top =
        Math.round(menubar.offsetHeight + (client.offsetHeight - splash.offsetHeight) / 2) + 'px';
    setTimeout(function () {
      splash.hidden = true;
      frame.classList.remove('starting');
    }, milliseconds);
  }

  // ---- the version dialog ----------------------------------------------------------------
  let lastFocus = null;
  function openVersion() {
    lastFocus = document.activeElement;
    dialog.hidden = false;
    const width = client.offsetWidth;
    dialog.style.left = Math.round((width - dialog.offsetWidth) / 2) + 'px';
    dialog.style.top =
        Math.round(menubar.offsetHeight + (client.offsetHeight - dialog.offsetHeight) / 2) + 'px';
    controls.get('okbutton').focus();
  }
  function closeVersion() {
    dialog.hidden = true;
    if (lastFocus && lastFocus.focus) lastFocus.focus();
  }
  dialog.addEventListener('keydown', function (event) {
    if (event.key === 'Escape') {
      event.preventDefault();
      closeVersion();
    } else if (event.key === 'Tab') {
      event.preventDefault();  // the dialog's one control keeps the focus
    }
    event.stopPropagation();
  });

  // ---- the help -------------------------------------------------------------------------
  // The help page in a frame of a modal dialog, its focus first on the dialog's title. Escape
  // closes it from the frame too, whose keys the dialog never sees; the focus goes back where
  // it was, or to the menu that the help was chosen from.
  const helpParts = {helptitle: helpTitle, helpclose: helpClose};
  let helpReturn = null;
  // The frame is made at the first opening, so that a page whose help is never read holds no
  // frame at all.
  let helpFrame = null;
  function frameOfHelp() {
    if (helpFrame) return helpFrame;
    helpFrame = document.createElement('iframe');
    helpFrame.id = 'helpframe';
    helpFrame.setAttribute('sandbox', 'allow-same-origin');
    helpFrame.title = helpTitle.textContent;
    helpFrame.addEventListener('load', function () {
      const page = helpFrame.contentDocument;
      if (!page) return;
      page.addEventListener('keydown', function (event) {
        if (event.key !== 'Escape') return;
        event.preventDefault();
        closeHelp();
      });
    });
    help.appendChild(helpFrame);
    return helpFrame;
  }
  function openHelp(returnTo) {
    helpReturn = returnTo;
    const frame = frameOfHelp();
    if (frame.getAttribute('src') !== helpPage) frame.src = helpPage;
    help.showModal();
    helpTitle.focus();
  }
  function closeHelp() {
    if (!help.open) return;
    help.close();
    const to = helpReturn;
    helpReturn = null;
    if (to && to.focus) to.focus();
  }
  help.addEventListener('cancel', function (event) {
    event.preventDefault();  // closed here, so that the focus goes back at once
    closeHelp();
  });
  helpClose.addEventListener('click', closeHelp);
  help.addEventListener('keydown', function (event) { event.stopPropagation(); });

  // ---- the menus (the WAI-ARIA menubar pattern) ---------------------------------------------
  const openMenus = [];  // the menubar item first, then any submenu item, each with aria-expanded
  const menuStack = [];  // while the rows are read: the menu that each depth adds to

  function popupOf(item) {
    return item.querySelector(':scope > [role="menu"]');
  }
  function disabled(item) {
    return item.getAttribute('aria-disabled') === 'true';
  }
  function closeFrom(level) {
    while (openMenus.length > level) {
      const item = openMenus.pop();
      item.setAttribute('aria-expanded', 'false');
      popupOf(item).hidden = true;
    }
  }
  function closeAll() {
    closeFrom(0);
  }
  function itemsOf(menu) {
    return Array.from(menu.children).filter(function (c) {
      return c.getAttribute('role') === 'menuitem';
    });
  }
  function openMenu(item, level, focusFirst) {
    if (disabled(item)) return;
    closeFrom(level);
    item.setAttribute('aria-expanded', 'true');
    const popup = popupOf(item);
    popup.hidden = false;
    openMenus.push(item);
    placePopup(item);
    if (focusFirst) {
      const first = itemsOf(popup)[0];
      if (first) first.focus();
    }
  }
  // A menu opens inside the browser's room: a submenu to the right of its item where it has
  // room there, else to the left, as the desktop's menus cascade at a screen's edge. One that
  // has room on neither side is moved inward over its parent menu, under its item, so that it
  // hides neither the item nor, by coming under the pointer, takes the click meant for it.
  function placePopup(item) {
    const popup = popupOf(item);
    popup.classList.remove('leftward', 'below');
    popup.style.transform = '';
    const browser = room();
    let box = popup.getBoundingClientRect();
    if (item.parentElement !== menubar && box.right > browser.width) {
      const rightward = box;
      popup.classList.add('leftward');
      box = popup.getBoundingClientRect();
      if (box.left < 0) {
        if (-box.left > rightward.right - browser.width) popup.classList.remove('leftward');
        popup.classList.add('below');
        box = popup.getBoundingClientRect();
      }
    }
    const dx = Math.max(0, -box.left) || Math.min(0, browser.width - box.right);
    const dy = Math.max(0, -box.top) || Math.min(0, browser.height - box.bottom);
    if (dx !== 0 || dy !== 0) {
      popup.style.transform = 'translate(' + dx / scale + 'px, ' + dy / scale + 'px)';
    }
  }
  function levelOf(item) {
    return item.parentElement === menubar ? 0 : Number(item.dataset.depth);
  }

  function activate(item) {
    if (disabled(item)) return;
    if (item.getAttribute('aria-haspopup') === 'menu') {
      openMenu(item, levelOf(item), true);
      return;
    }
    const owner = openMenus[0];
    closeAll();
    const action = Number(item.dataset.action);
    if (action === 1) {
      openHelp(item.parentElement === menubar ? item : owner);
    } else if (action === 2) {
      openVersion();
    } else if (action === 0) {
      client.focus();  // the focus goes back to the window, as the desktop's menus leave it
      Module._pageCommand(Number(item.dataset.command), Number(item.dataset.index));
    }
  }

  function menuKeys(event) {
    const item = event.target.closest('[role="menuitem"]');
    if (!item) return;
    const top = item.parentElement === menubar;
    const siblings = itemsOf(item.parentElement);
    const at = siblings.indexOf(item);
    const step = function (by) {
      const next = siblings[(at + by + siblings.length) % siblings.length];
      next.focus();
      return next;
    };
    let handled = true;
    switch (event.key) {
      case 'Escape':
        if (openMenus.length > 0) {
          const owner = openMenus[openMenus.length - 1];
          closeFrom(openMenus.length - 1);
          owner.focus();
        } else {
          leaveMenubar();
        }
        break;
      case 'Enter':
      case ' ':
        activate(item);
        break;
      case 'ArrowRight':
        if (top) {
          const next = step(1);
          if (openMenus.length > 0) openMenu(next, 0, true);
        } else if (item.getAttribute('aria-haspopup') === 'menu') {
          openMenu(item, levelOf(item), true);
        } else if (openMenus.length > 0) {
          const bar = itemsOf(menubar);
          const next = bar[(bar.indexOf(openMenus[0]) + 1) % bar.length];
          next.focus();
          openMenu(next, 0, true);
        }
        break;
      case 'ArrowLeft':
        if (top) {
          const next = step(-1);
          if (openMenus.length > 0) openMenu(next, 0, true);
        } else if (openMenus.length > 1) {
          const owner = openMenus[openMenus.length - 1];
          closeFrom(openMenus.length - 1);
          owner.focus();
        } else {
          const bar = itemsOf(menubar);
          const next = bar[(bar.indexOf(openMenus[0]) - 1 + bar.length) % bar.length];
          next.focus();
          openMenu(next, 0, true);
        }
        break;
      case 'ArrowDown':
        if (top) openMenu(item, 0, true); else step(1);
        break;
      case 'ArrowUp':
        if (!top) step(-1);
        break;
      default:
        handled = false;
    }
    if (handled) {
      event.preventDefault();
      event.stopPropagation();
    }
  }
  menubar.addEventListener('keydown', menuKeys);

  // F10, or Alt pressed and let go alone, takes the focus to the menu bar and back again, as
  // the desktop's menu bar does; leaving it gives the focus back to where it was.
  let focusBeforeMenus = null;
  let altAlone = false;
  function enterMenubar() {
    focusBeforeMenus = document.activeElement;
    const bar = itemsOf(menubar);
    (bar.find(function (item) { return item.tabIndex === 0; }) || bar[0]).focus();
  }
  function leaveMenubar() {
    closeAll();
    const back = focusBeforeMenus && document.contains(focusBeforeMenus) ? focusBeforeMenus : client;
    focusBeforeMenus = null;
    back.focus();
  }
  function toggleMenubar() {
    if (!dialog.hidden || help.open) return;
    if (menubar.contains(document.activeElement)) leaveMenubar(); else enterMenubar();
  }
  document.addEventListener('keydown', function (event) {
    altAlone = event.key === 'Alt' && !event.repeat && !event.ctrlKey && !event.shiftKey &&
               !event.metaKey;
    if (event.key === 'F10' && !event.altKey && !event.ctrlKey && !event.shiftKey &&
        !event.metaKey) {
      event.preventDefault();
      event.stopPropagation();
      toggleMenubar();
    }
  }, true);
  document.addEventListener('keyup', function (event) {
    if (event.key === 'Alt' && altAlone) {
      event.preventDefault();
      toggleMenubar();
    }
    altAlone = false;
  }, true);
  menubar.addEventListener('click', function (event) {
    const item = event.target.closest('[role="menuitem"]');
    if (!item) return;
    event.stopPropagation();
    if (item.parentElement === menubar && openMenus[0] === item) {
      closeAll();
      return;
    }
    activate(item);
  });
  // A finger has no hover: a tap comes as a pointer over the item and then its click, and the
  // one would open the menu that the other then closes. A tap opens and closes by its click.
  menubar.addEventListener('pointerover', function (event) {
    if (event.pointerType === 'touch') return;
    const item = event.target.closest('[role="menuitem"]');
    if (!item || openMenus.length === 0) return;
    if (item.parentElement === menubar) {
      if (openMenus[0] !== item && !disabled(item)) openMenu(item, 0, false);
    } else if (item.getAttribute('aria-haspopup') === 'menu') {
      openMenu(item, levelOf(item), false);
    } else {
      closeFrom(levelOf(item));
    }
  });
  // A press outside the menus closes them, where a phone's browser sends no click for a tap on
  // what takes none.
  const outside = function (event) {
    if (!menubar.contains(event.target)) closeAll();
  };
  document.addEventListener('pointerdown', outside);
  document.addEventListener('click', outside);

  function menuRow(depth, kind, name, caption, command, index, action) {
    const into = depth === 0 ? menubar : menuStack[depth - 1];
    if (kind === 3) {
      const separator = document.createElement('div');
      separator.setAttribute('role', 'separator');
      into.appendChild(separator);
      return;
    }
    const item = document.createElement('div');
    item.setAttribute('role', 'menuitem');
    item.tabIndex = depth === 0 && menubar.children.length === 0 ? 0 : -1;
    item.dataset.depth = String(depth);
    const text = document.createElement('span');
    text.textContent = caption;
    item.appendChild(text);
    into.appendChild(item);
    if (kind === 0) {
      item.setAttribute('aria-haspopup', 'menu');
      item.setAttribute('aria-expanded', 'false');
      const popup = document.createElement('div');
      popup.setAttribute('role', 'menu');
      popup.setAttribute('aria-label', caption);
      popup.hidden = true;
      item.appendChild(popup);
      menuStack[depth] = popup;
      menuItems.set(name, item);
    } else {
      item.dataset.command = String(command);
      item.dataset.index = String(index);
      item.dataset.action = String(action);
      menuItems.set(kind === 2 ? name + index : name, item);
    }
  }

  // ---- the pictures ----------------------------------------------------------------------
  // An XPM picture as an image's data: URL: its palette's colours by their characters, "None"
  // clear.
  function xpmImage(lines) {
    const header = lines[0].trim().split(/\s+/).map(Number);
    const width = header[0], height = header[1], count = header[2], perPixel = header[3];
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    const palette = new Map();
    for (let i = 1; i <= count; ++i) {
      const line = lines[i];
      const key = line.substring(0, perPixel);
      const colourKey = /\bc\s+(\S+)/.exec(line.substring(perPixel));
      const value = colourKey ? colourKey[1] : 'None';
      if (value.toLowerCase() === 'none') {
        palette.set(key, null);
      } else {
        context.fillStyle = '#000';
        context.fillStyle = value;
        const parsed = context.fillStyle;  // #rrggbb whatever the spelling
        palette.set(key, [1, 3, 5].map(function (at) {
          return parseInt(parsed.substring(at, at + 2), 16);
        }));
      }
    }
    const pixels = context.createImageData(width, height);
    for (let y = 0; y < height; ++y) {
      const row = lines[1 + count + y];
      for (let x = 0; x < width; ++x) {
        const rgb = palette.get(row.substring(x * perPixel, (x + 1) * perPixel));
        if (!rgb) continue;
        const at = (y * width + x) * 4;
        pixels.data[at] = rgb[0];
        pixels.data[at + 1] = rgb[1];
        pixels.data[at + 2] = rgb[2];
        pixels.data[at + 3] = 255;
      }
    }
    context.putImageData(pixels, 0, 0);
    return canvas.toDataURL('image/png');
  }
  function picture(number, lines) {
    const url = xpmImage(lines);
    if (number >= 0) {
      pictures[number] = url;
      return;
    }
    document.getElementById('icon').href = url;
  }

  function showImage(image, number) {
    const url = pictures[number];
    image.hidden = !url;
    if (url) image.src = url;
    else image.removeAttribute('src');
  }

  // ---- the board files' store --------------------------------------------------------------
  function slotKey(slot) {
    return 'rumona.data' + slot;
  }
  // Each byte of the file as one character, so that the store keeps exactly the file's bytes;
  // a value written by hand with other characters is taken as UTF-8.
  function storedSlot(slot) {
    let value = null;
    try {
      value = window.localStorage.getItem(slotKey(slot));
    } catch (e) {
      return null;
    }
    if (value === null) return null;
    if (/[^\u0000-\u00ff]/.test(value)) return new TextEncoder().encode(value);
    const bytes = new Uint8Array(value.length);
    for (let i = 0; i < value.length; ++i) bytes[i] = value.charCodeAt(i);
    return bytes;
  }
  function storeSlot(slot, bytes) {
    let value = '';
    for (let i = 0; i < bytes.length; ++i) value += String.fromCharCode(bytes[i]);
    try {
      window.localStorage.setItem(slotKey(slot), value);
      return true;
    } catch (e) {
      return false;  // full: the slot keeps its earlier bytes
    }
  }
  function storeWritable() {
    try {
      const store = window.localStorage;
      store.setItem('rumona.probe', '');
      store.removeItem('rumona.probe');
      return true;
    } catch (e) {
      return false;
    }
  }

  // ---- the keys that ask the game: S, L, B, 1 to 8, M, H, V, Shift with a to h -------------
  document.addEventListener('keydown', function (event) {
    if (event.altKey || event.ctrlKey || event.metaKey || event.repeat) return;
    if (!dialog.hidden || help.open || openMenus.length > 0) return;
    const code = event.code;
    let key = null;
    if (event.shiftKey) {
      // A column, sent as its lower-case letter.
      if (/^Key[A-H]$/.test(code)) key = code.toLowerCase().charCodeAt(3);
    } else if (/^Key[SLBMHV]$/.test(code)) {
      key = code.charCodeAt(3);
    } else if (/^(Digit|Numpad)[1-8]$/.test(code)) {
      key = code.charCodeAt(code.length - 1);
    }
    if (key === null) return;
    event.preventDefault();
    Module._pageKey(key);
  });

  return {
    window: function (width, height, language, title) {
      client.style.width = width + 'px';
      client.style.height = height + 'px';
      document.documentElement.lang = language;
      document.title = title;
      client.setAttribute('aria-label', title);
      client.tabIndex = -1;
      requestAnimationFrame(fit);
      fit();
    },
    place: place,
    // The page's style takes each as var(--name).
    colour: function (name, packed) {
      document.documentElement.style.setProperty('--' + name, colour(packed));
    },
    caption: function (name, text, address) {
      const element = controls.get(name) || helpParts[name];
      if (!element) return;
      element.textContent = text;
      element.classList.toggle('address', address);
      if (element === helpTitle && helpFrame) helpFrame.title = text;
    },
    menuRow: menuRow,
    logoCanvas: logoCanvas,
    logoShape: logoShape,
    logoText: logoText,
    splash: showSplash,
    helpPage: function (path) { helpPage = path; },
    picture: picture,

    showPicture: function (square, number, name) {
      const button = squares[square];
      showImage(button.firstChild, number);
      button.setAttribute('aria-label', name);
    },
    showHint: function (square, shown) { hints[square].hidden = !shown; },
    hintWidth: function (square, pixels) {
      hints[square].style.borderWidth = Math.max(1, pixels) + 'px';
    },
    pointer: function (square, pointer) {
      squares[square].style.cursor = cursors[pointer] || 'default';
    },
    pointerPicture: function (pointer, lines, x, y) {
      cursors[pointer] = 'url("' + xpmImage(lines) + '") ' + x + ' ' + y + ', ' + cursors[pointer];
    },
    text: function (label, text, name) {
      const element = labels[label];
      element.textContent = text;
      if (name !== text) element.setAttribute('aria-label', name);
      else element.removeAttribute('aria-label');
    },
    turnColours: function (background, text) {
      labels[2].style.background = colour(background);
      labels[2].style.color = colour(text);
    },
    portrait: function (number, name) {
      showImage(portraitImage, number);
      controls.get('portrait').setAttribute('aria-label', name);
    },
    boardColour: function (packed) { controls.get('board').style.background = colour(packed); },
    windowColour: function (packed) { client.style.background = colour(packed); },
    menuEnabled: function (name, enabled) {
      const item = menuItems.get(name);
      if (!item) return;
      if (enabled) item.removeAttribute('aria-disabled');
      else item.setAttribute('aria-disabled', 'true');
    },
    // Each announcement replaces the one before, straight in the live region rather than in an
    // element below it: Orca 48 drops text of the page that comes within a tenth of a second of
    // other text (a label's, as a match begins) unless it comes to a live region itself, and
    // chromium tells a live region's whole text again when a line is added to it. Announcements
    // made in one task, which screen readers would be told of at once, go together.
    announce: function (text) {
      status.textContent = announcing ? status.textContent + ' ' + text : text;
      if (announcing) return;
      announcing = true;
      queueMicrotask(function () { announcing = false; });
    },
    schedule: function (milliseconds) {
      clearTimeout(timer);
      timer = setTimeout(function () {
        timer = 0;
        Module._pageProceed();
      }, milliseconds);
    },
    cancel: function () {
      clearTimeout(timer);
      timer = 0;
    },
    storedSlot: storedSlot,
    storeSlot: storeSlot,
    storeWritable: storeWritable,
  };
})();

// The worker (sw.js) keeps the site for play with no network. Browsers give workers only to
// pages from a server over a secure context (https, or this machine's own address); a page
// opened as a file plays online as before. Registered once the page is in, so that the worker's
// copies do not hold up the first start.
if ('serviceWorker' in navigator && /^https?:$/.test(window.location.protocol)) {
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('sw.js').catch(function () {});
  });
}
