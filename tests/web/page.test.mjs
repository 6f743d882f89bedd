// The browser page as a player meets it, in Debian's chromium: the window built from the face,
// the languages, a match played by clicks, the board files in the page's store, the menus and
// the dialog by the keyboard.
// Usage: RUMONA_SITE=<build>/site RUMONA_LOCALE=<build>/locale CHROMIUM=<chromium>
//        [RUMONA_PYTHON=<python with fontTools>] node --test
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {readdir, readFile} from 'node:fs/promises';
import path from 'node:path';
import {describe, test} from 'node:test';

import {choose, lastSaid, servedSite, squareNames, text} from './site.mjs';

const siteFolder = process.env.RUMONA_SITE;
const locale = process.env.RUMONA_LOCALE;
if (!locale) throw new Error('RUMONA_LOCALE must name the catalogues');

const site = servedSite();
const open = (query = '', locale = 'ja-JP', script = null) => site.open(query, {locale, script});

// Plays black by clicks, always the first square the L key names, until the match is over.
async function playToTheEnd(page) {
  for (let round = 0; round < 3000; ++round) {
    const turn = await text(page, 'turn');
    if (turn === 'EDIT') return;
    if (turn === '黒') {
      await page.keyboard.press('l');
      const legal = (await lastSaid(page)).match(/[a-h][1-8]/g);
      if (legal && (await text(page, 'turn')) === '黒') {
        const square = legal[0];
        await page.click(`#square${(Number(square[1]) - 1) * 8 + square.charCodeAt(0) - 97}`);
      }
    }
    await page.waitForTimeout(50);
  }
  throw new Error('the match did not end');
}

function countOf(names, word) {
  return names.filter((n) => n.endsWith(' ' + word)).length;
}

describe('the window', () => {
  const cases = [
    {query: '?lang=ja', locale: 'en-US', lang: 'ja', title: 'ルモナ', d3: 'd3 空き', menus: ['試合', '機能', 'デザイン', 'ヘルプ'], turn: '順番', splash: 'ルモナ 3.0'},
    {query: '?lang=en', locale: 'ja-JP', lang: 'en', title: 'Rumona', d3: 'd3 empty', menus: ['Game', 'Tools', 'Colours', 'Help'], turn: 'Turn', splash: 'Rumona 3.0'},
    {query: '', locale: 'en-GB', lang: 'en', title: 'Rumona', d3: 'd3 empty', menus: ['Game', 'Tools', 'Colours', 'Help'], turn: 'Turn', splash: 'Rumona 3.0'},
    {query: '', locale: 'ja-JP', lang: 'ja', title: 'ルモナ', d3: 'd3 空き', menus: ['試合', '機能', 'デザイン', 'ヘルプ'], turn: '順番', splash: 'ルモナ 3.0'},
    {query: '?lang=<b>x</b>', locale: 'fr-FR', lang: 'ja', title: 'ルモナ', d3: 'd3 空き', menus: ['試合', '機能', 'デザイン', 'ヘルプ'], turn: '順番', splash: 'ルモナ 3.0'},
  ];
  for (const c of cases) {
    test(`starts in ${c.lang} for ${c.query || 'no query'} under ${c.locale}`, async () => {
      const {page, errors, splash, hiddenBehind, close} = await open(c.query, c.locale);
      try {
        // The splash first, the window behind it hidden until it goes.
        assert.equal(splash, c.splash);
        assert.equal(hiddenBehind, true);
        assert.equal(await page.evaluate(() => document.documentElement.lang), c.lang);
        assert.equal(await page.title(), c.title);
        const names = await squareNames(page);
        assert.equal(names.length, 64);
        assert.equal(names[19], c.d3);
        assert.equal(countOf(names, names[27].split(' ')[1]), 2);  // d4 and e5 alike
        assert.deepEqual(await page.$$eval('#menubar > [role=menuitem] > span', (s) => s.map((e) => e.textContent)), c.menus);
        assert.equal(await text(page, 'turnheading'), c.turn);
        assert.equal(await text(page, 'turn'), 'EDIT');
        assert.deepEqual([await text(page, 'blackcount'), await text(page, 'whitecount')], ['2', '2']);
        // Each square at the face's place: a1 at 8 pixels, 32 pixels apart, 34 wide.
        const boxes = await page.$$eval('[role=gridcell]', (cells) => cells.map((c) => [c.offsetLeft, c.offsetTop, c.offsetWidth]));
        assert.deepEqual(boxes[0], [8, 8, 34]);
        assert.deepEqual(boxes[63], [8 + 7 * 32, 8 + 7 * 32, 34]);
        // Nothing of the URL became markup.
        assert.equal(await page.$$eval('b', (b) => b.length), 0);
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }
});

describe('play', () => {
  test('a match against the owner, played by clicks, ends with the counts the squares show', async () => {
    const {page, errors, close} = await open('?lang=ja');
    try {
      await choose(page, '試合', 'ムクルの飼い主（初心者向け）', '初めに打つ（黒）');
      await page.waitForFunction(() => document.getElementById('portrait').querySelector('img:not([hidden])'));
      assert.equal(await page.getAttribute('#portrait', 'aria-label'), '対戦者 ムクルの飼い主');
      // In a match the matches' menu is closed to the player.
      assert.equal(await page.getAttribute('#menubar > [role=menuitem]:first-child', 'aria-disabled'), 'true');
      await playToTheEnd(page);
      const names = await squareNames(page);
      assert.equal(await text(page, 'blackcount'), String(countOf(names, '黒')));
      assert.equal(await text(page, 'whitecount'), String(countOf(names, '白')));
      assert.match(await text(page, 'message'), /勝敗|引き分け/);
      assert.equal(await page.getAttribute('#menubar > [role=menuitem]:first-child', 'aria-disabled'), null);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('a match stopped in the human\'s turn makes no further move', async () => {
    const {page, close} = await open('?lang=ja');
    try {
      await choose(page, '試合', 'ムクルの飼い主（初心者向け）', '後から打つ（白）');
      // The owner moves first, with black; then it is the human's turn, which may be stopped.
      await page.waitForFunction(() => document.getElementById('turn').textContent === '白');
      await choose(page, '機能', '試合中止');
      assert.equal(await text(page, 'turn'), 'EDIT');
      const stopped = await squareNames(page);
      assert.equal(countOf(stopped, '黒') + countOf(stopped, '白'), 5);
      await page.waitForTimeout(1500);
      assert.deepEqual(await squareNames(page), stopped);
    } finally {
      await close();
    }
  });
});

describe('the board files', () => {
  test('a save stores the file the desktop writes, and a load after a reset gives the board back', async () => {
    const {page, close} = await open('?lang=ja');
    try {
      await page.click('#square0');  // edit mode: a1 takes a piece
      const saved = await squareNames(page);
      await choose(page, '機能', '盤面保存', 'Data1');
      const slotBytes = await page.evaluate(() => localStorage.getItem('rumona.data1'));
      const rows = saved.map((n) => ({'空き': '0', '黒': '1', '白': '2'})[n.split(' ')[1]]).join('').match(/.{8}/g);
      assert.equal(slotBytes, rows.map((r) => r + '\r\n').join(''));
      await choose(page, '機能', '盤面初期化');
      assert.notDeepEqual(await squareNames(page), saved);
      await choose(page, '機能', '盤面読み込み', 'Data1');
      assert.deepEqual(await squareNames(page), saved);
      assert.equal(await text(page, 'message'), 'データ 1 を読み込みました。');
    } finally {
      await close();
    }
  });

  test('a hand-written slot loads as the desktop reads it; a missing one says so', async () => {
    const {page, close} = await open('?lang=ja');
    try {
      await page.evaluate(() => localStorage.setItem('rumona.data3', '90000000\n'));
      await choose(page, '機能', '盤面読み込み', 'Data3');
      const names = await squareNames(page);
      assert.equal(names[0], 'a1 不明なコマ 9');
      assert.equal(names[1], 'b1 空き');
      assert.equal(names[56], 'a8 不明なコマ 9');  // a short file repeats its last line
      await choose(page, '機能', '盤面読み込み', 'Data2');
      assert.equal(await text(page, 'message'), 'データ 2 を読み込めませんでした。');
    } finally {
      await close();
    }
  });

  test('a store that refuses writing shows the game\'s own failure', async () => {
    const {page, close} = await open('?lang=ja');
    try {
      await page.evaluate(() => Object.defineProperty(window, 'localStorage', {
        get() { throw new DOMException('refused', 'SecurityError'); }}));
      await choose(page, '機能', '盤面保存', 'Data2');
      assert.equal(await text(page, 'message'), 'データ 2 を保存できませんでした。');
      // The failed save leaves nothing in the slot's place: a second save fails alike.
      await choose(page, '機能', '盤面保存', 'Data2');
      assert.equal(await text(page, 'message'), 'データ 2 を保存できませんでした。');
    } finally {
      await close();
    }
  });
});

describe('the keyboard', () => {
  test('the arrows stop at the edges of the board, Enter clicks, S says the status', async () => {
    const {page, close} = await open('?lang=en');
    try {
      await page.focus('#square1');
      await page.keyboard.press('ArrowLeft');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'square0');
      await page.keyboard.press('ArrowUp');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'square0');
      assert.equal(await lastSaid(page), 'edge');
      await page.keyboard.press('Enter');
      assert.equal(await page.getAttribute('#square0', 'aria-label'), 'a1 black');
      await page.keyboard.press('s');
      assert.match(await lastSaid(page), /Black 3, white 2/);
    } finally {
      await close();
    }
  });

  // The keys the page forwards as the desktop takes them, and the names of the squares black may
  // play during its turn.
  test('M, H, Shift with a column and V say play again; a playable square says so', async () => {
    const {page, errors, close} = await open('?lang=en');
    try {
      await choose(page, 'Game', 'Two Players');
      await page.waitForFunction(() => document.querySelector('#square19').getAttribute('aria-label') === 'd3 empty, playable');
      assert.equal(await page.getAttribute('#square0', 'aria-label'), 'a1 empty');
      await page.click('#square19');
      await page.waitForFunction(() => document.querySelector('#turn').textContent !== 'BLK');
      await page.waitForFunction(() => document.querySelector('#square18').getAttribute('aria-label') === 'c3 empty, playable');
      assert.equal(await page.getAttribute('#square19', 'aria-label'), 'd3 black');
      const said = [];
      for (const key of ['m', 'h', 'Shift+D', 'v', 'v']) {
        await page.keyboard.press(key);
        said.push(await lastSaid(page));
      }
      assert.deepEqual(said, [
        'Black d3, 1 turned. Black 4, white 1.',
        'Black d3.',
        'd1 to d2 empty, d3 to d5 black, d6 to d8 empty.',
        'Watching: every move spoken.',
        'Watching: every 10 moves spoken.',
      ]);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('F10 and Alt alone reach the menu bar, and Escape or the same key goes back to the square', async () => {
    const {page, close} = await open('?lang=ja');
    const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.textContent);
    try {
      for (const [key, back] of [['F10', 'Escape'], ['F10', 'F10'], ['Alt', 'Alt'], ['Alt', 'Escape']]) {
        await page.focus('#square19');
        await page.keyboard.press(key);
        assert.equal(await page.evaluate(() => document.activeElement.firstChild?.textContent), '試合', key);
        await page.keyboard.press(back);
        assert.equal(await focused(), 'square19', `${key} then ${back}`);
      }
      // Alt held with another key is that key's, not the menu bar's.
      await page.keyboard.press('Alt+s');
      assert.equal(await focused(), 'square19');
    } finally {
      await close();
    }
  });

  test('the menus open with the arrows and close with Escape; the version dialog too', async () => {
    const {page, close} = await open('?lang=ja');
    try {
      await page.focus('#menubar > [role=menuitem]');
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('ArrowDown');
      const tools = page.locator('#menubar > [role=menuitem]').nth(1);
      assert.equal(await tools.getAttribute('aria-expanded'), 'true');
      assert.equal(await page.evaluate(() => document.activeElement.textContent), '盤面初期化');
      await page.keyboard.press('Escape');
      assert.equal(await tools.getAttribute('aria-expanded'), 'false');
      assert.equal(await page.evaluate(() => document.activeElement.firstChild.textContent), '機能');
      await choose(page, 'ヘルプ', 'ﾊﾞｰｼﾞｮﾝ情報');
      assert.equal(await page.isVisible('[role=dialog]'), true);
      assert.equal(await page.evaluate(() => document.activeElement.textContent), '確認');
      assert.equal(await text(page, 'line1'), '<ﾊﾞｰｼﾞｮﾝ>  3.0');
      // The two addresses in olive, the other lines in teal, as on the desktop.
      const colours = await page.$$eval('[role=dialog] p', (lines) => lines.map((l) => getComputedStyle(l).color));
      assert.deepEqual(colours, ['rgb(0, 128, 128)', 'rgb(0, 128, 128)', 'rgb(0, 128, 128)',
                                 'rgb(128, 128, 0)', 'rgb(0, 128, 128)', 'rgb(128, 128, 0)']);
      await page.keyboard.press('Escape');
      assert.equal(await page.isVisible('[role=dialog]'), false);
    } finally {
      await close();
    }
  });
});

describe('the help', () => {
  test('the pages the page serves carry the version the splash shows, in both languages', async () => {
    const {page, splash, close} = await open('?lang=ja');
    try {
      const version = splash.split(' ').pop();
      for (const name of ['help.html', 'help_en.html']) {
        const body = await (await page.request.get(site.base + 'help/' + name)).text();
        assert.doesNotMatch(body, /@[A-Z_]+@/);
        assert.match(body, new RegExp(`(バージョン|version) ${version.replace('.', '\\.')}`));
      }
    } finally {
      await close();
    }
  });
});

// ---- the fonts ----------------------------------------------------------------------------

// Every text that a page shows or says: its title, its text, what its elements are named by and
// what its style sheets write; with the texts drawn on its canvases, which record() keeps.
function pageTexts() {
  const texts = [document.title, ...(window.drawnTexts || [])];
  const walker = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (!node.parentElement.closest('style, script')) texts.push(node.textContent);
  }
  for (const element of document.querySelectorAll('*')) {
    for (const name of ['aria-label', 'title', 'alt']) {
      if (element.hasAttribute(name)) texts.push(element.getAttribute(name));
    }
    for (const pseudo of ['::before', '::after']) {
      const content = getComputedStyle(element, pseudo).content;
      if (/^".*"$/.test(content)) texts.push(JSON.parse(content));
    }
  }
  return texts;
}

function record() {
  window.drawnTexts = [];
  const fillText = CanvasRenderingContext2D.prototype.fillText;
  CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) {
    window.drawnTexts.push(String(text));
    return fillText.call(this, text, ...rest);
  };
}

// The faces that the page's style sheets declare, each with the characters its file maps, as
// fontTools reads the file, and whether the page has it loaded.
const cmaps = new Map();
function cmapOf(file) {
  if (!cmaps.has(file)) {
    const script = 'import json, sys\nfrom fontTools.ttLib import TTFont\n' +
        'print(json.dumps(sorted(TTFont(sys.argv[1]).getBestCmap())))';
    const out = execFileSync(process.env.RUMONA_PYTHON || 'python3', ['-c', script, file]);
    cmaps.set(file, new Set(JSON.parse(out)));
  }
  return cmaps.get(file);
}
async function pageFonts(page) {
  const faces = await page.evaluate(() => Array.from(document.styleSheets).flatMap((sheet) =>
    Array.from(sheet.cssRules).filter((rule) => rule instanceof CSSFontFaceRule).map((rule) => ({
      family: rule.style.getPropertyValue('font-family').replace(/"/g, ''),
      weight: rule.style.getPropertyValue('font-weight'),
      path: new URL(/url\("?([^")]+)"?\)/.exec(rule.style.getPropertyValue('src'))[1], sheet.href).pathname,
    }))));
  const loaded = await page.evaluate(() => Array.from(document.fonts).map((f) => `${f.family.replace(/"/g, '')} ${f.weight} ${f.status}`));
  return faces.map((face) => ({...face, loaded: loaded.includes(`${face.family} ${face.weight} loaded`),
                               cmap: cmapOf(path.join(siteFolder, face.path))}));
}

// Each character of the texts that a face lacks, with the text it stands in. Controls and
// format characters draw nothing; a placeholder is filled with digits or a square's name.
function lacking(fonts, texts) {
  const lacks = [];
  for (const text of texts) {
    for (const character of text.replace(/%s/g, '')) {
      if (/\p{C}/u.test(character)) continue;
      for (const font of fonts) {
        if (!font.cmap.has(character.codePointAt(0))) {
          lacks.push(`${font.weight}: ${character} (U+${character.codePointAt(0).toString(16)}) in ${JSON.stringify(text)}`);
        }
      }
    }
  }
  return [...new Set(lacks)];
}

// The texts of a compiled catalogue (the GNU .mo format): every message id, the Japanese text,
// and every translation, without the header and the contexts.
function catalogueTexts(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const little = view.getUint32(0, true) === 0x950412de;
  assert.ok(little || view.getUint32(0, false) === 0x950412de, 'not a catalogue');
  const word = (at) => view.getUint32(at, little);
  const decoder = new TextDecoder('utf-8', {fatal: true});
  const string = (table, i) => decoder.decode(bytes.subarray(word(table + i * 8 + 4), word(table + i * 8 + 4) + word(table + i * 8)));
  const texts = [];
  for (let i = 0; i < word(8); ++i) {
    const id = string(word(12), i);
    if (id === '') continue;
    texts.push(...id.split('\x04').pop().split('\0'), ...string(word(16), i).split('\0'));
  }
  return texts;
}

describe('the fonts', () => {
  const languages = [
    {lang: 'ja', helpMenu: 'ヘルプ', help: '目次', version: 'ﾊﾞｰｼﾞｮﾝ情報', control: '機能', save: '盤面保存', slot: 'Data1'},
    {lang: 'en', helpMenu: 'Help', help: 'Contents', version: 'About Rumona', control: 'Tools', save: 'Save Board', slot: 'Slot 1'},
  ];
  for (const c of languages) {
    test(`every text the page and its help show in ${c.lang} has its glyphs in both of the page's own fonts`, async () => {
      const {page, errors, close} = await open(`?lang=${c.lang}`, 'ja-JP', record);
      try {
        const fonts = await pageFonts(page);
        assert.deepEqual(fonts.map((f) => [f.weight, f.loaded]), [['normal', true], ['bold', true]]);
        // The page's fonts come before any the machine has.
        const family = await page.evaluate(() => getComputedStyle(document.body).fontFamily);
        assert.ok(family.startsWith(`"${fonts[0].family}"`), family);
        // What the window shows at start-up, with every menu and the dialog's lines, and what
        // the keys have it say; then the dialog open, a save's message and the help.
        await page.keyboard.press('s');
        await page.keyboard.press('l');
        const texts = await page.evaluate(pageTexts);
        await choose(page, c.helpMenu, c.version);
        texts.push(...await page.evaluate(pageTexts));
        await page.keyboard.press('Escape');
        await choose(page, c.control, c.save, c.slot);
        texts.push(...await page.evaluate(pageTexts));
        // The help opens in a dialog of the page, its own page in the dialog's frame.
        await choose(page, c.helpMenu, c.help);
        await page.frameLocator('#helpframe').locator('h1').waitFor();
        texts.push(...await page.evaluate(pageTexts));
        const help = page.frames().find((frame) => /\/help\//.test(frame.url()));
        const helpTexts = await help.evaluate(pageTexts);
        assert.ok((await help.title()).includes(c.helpMenu) && helpTexts.join('').length > 2000,
                  'the help page shows its text');
        texts.push(...helpTexts);
        assert.ok(texts.includes('info@example.org') && texts.some((t) => t.startsWith('Version ')),
                  'the dialog\'s address and the logo\'s version are among the texts');
        assert.deepEqual(lacking(fonts, texts), []);
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  test('every text of the catalogues, Japanese and translated, has its glyphs in both fonts', async () => {
    const {page, close} = await open('?lang=ja');
    try {
      const fonts = await pageFonts(page);
      assert.equal(fonts.length, 2);
      const languages = await readdir(locale);
      assert.ok(languages.includes('en'), languages.join());
      for (const lang of languages) {
        const texts = catalogueTexts(await readFile(path.join(locale, lang, 'LC_MESSAGES', 'rumona.mo')));
        assert.ok(texts.length > 200, `${lang}: ${texts.length} texts`);
        assert.deepEqual(lacking(fonts, texts), [], lang);
      }
    } finally {
      await close();
    }
  });
});
